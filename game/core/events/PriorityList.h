/*
 * Keeps a vector sorted as items arrive rather than sorting on demand. Add picks the position
 * through T's CompareTo, removals leave the order of the remaining items untouched, and lookups
 * scan linearly with T's operator== or a caller's predicate. Nothing here re-sorts, so an item
 * whose rank changes after Add stays where it is; CheckConsistent can reveal that.
 */
#pragma once
// A list kept in ascending order of CompareTo by an insertion rule that the event bus's call
// order depends on (see Add).
#include <functional>
#include <optional>
#include <string>
#include <vector>

template <class T>
class PriorityList {
public:
    PriorityList() = default;
    PriorityList(const PriorityList& other) = default;

    // Ordered insert. Equal items go first, except that an item equal to the last and above the
    // first is appended; every caller relies on that exact rule.
    void Add(const T& item) {
        if (data.empty()) {
            data.insert(data.begin(), item);
            return;
        }
        // Tested before the back, so when all stored items equal the new one it goes first.
        if (item.CompareTo(data.front()) <= 0) {
            data.insert(data.begin(), item);
            return;
        }
        if (item.CompareTo(data.back()) >= 0) {
            data.push_back(item);
            return;
        }
        int low = 0;
        int high = static_cast<int>(data.size()) - 1;
        // Here front < item < back, so there are at least two elements. The loop keeps data[low] <
        // item <= data[high] until the two are neighbours, which makes low + 1 the place before
        // the first equal element. Adding 3 to {1, 3, 3, 5}: high drops from 3 to 1 and the insert
        // lands at index 1.
        while (low < high - 1) {
            int mid = (low + high) / 2;
            if (item.CompareTo(data[mid]) > 0)
                low = mid;
            else
                high = mid;
        }
        data.insert(data.begin() + low + 1, item);
    }

    // A negative index becomes a huge size_t, so at() throws std::out_of_range for it as for one
    // past the end; RemoveAt ignores both.
    const T& operator[](int index) const { return data.at(static_cast<size_t>(index)); }
    void RemoveAt(int index) {
        if (index >= 0 && index < Count()) data.erase(data.begin() + index);
    }
    bool Remove(const T& item) {
        for (auto it = data.begin(); it != data.end(); ++it)
            if (*it == item) {
                // The erase invalidates the iterator, so the loop must end here; later equal items
                // stay.
                data.erase(it);
                return true;
            }
        return false;
    }
    int RemoveAll(const std::function<bool(const T&)>& match) {
        auto before = data.size();
        std::erase_if(data, match);
        return static_cast<int>(before - data.size());
    }
    bool Contains(const T& item) const {
        for (const T& x : data)
            if (x == item) return true;
        return false;
    }
    bool Exists(const std::function<bool(const T&)>& match) const { return Find(match).has_value(); }
    int Count() const { return static_cast<int>(data.size()); }
    std::optional<T> Find(const std::function<bool(const T&)>& match) const {
        for (const T& x : data)
            if (match(x)) return x;
        return std::nullopt;
    }
    std::optional<T> FindLast(const std::function<bool(const T&)>& match) const {
        for (auto it = data.rbegin(); it != data.rend(); ++it)
            if (match(*it)) return *it;
        return std::nullopt;
    }
    PriorityList Copy() const { return PriorityList(*this); }
    void Clear() { data.clear(); }

    bool CheckConsistent() const {
        // Written as i + 1 < size() because size() - 1 would wrap around on an empty list.
        for (size_t i = 0; i + 1 < data.size(); ++i)
            if (data[i].CompareTo(data[i + 1]) > 0) return false;
        return true;
    }

    std::string ToString() const {
        std::string text;
        for (const T& x : data) text += x.ToString() + " ";
        return text;
    }

    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

private:
    std::vector<T> data;
};
