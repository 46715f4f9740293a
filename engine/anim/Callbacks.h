#pragma once
// A list of callbacks that anim and audio components fire (completion, events); each call is
// guarded, so a throwing listener is logged and the others still run.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

void GuardCallback(const std::string& origin, const std::function<void()>& fn);

template <class... Args>
class CallbackList {
public:
    using Fn = std::function<void(Args...)>;

    // Returns an id for Remove.
    int Add(Fn fn) {
        entries_.push_back({++nextId_, std::move(fn)});
        return nextId_;
    }
    CallbackList& operator+=(Fn fn) {
        Add(std::move(fn));
        return *this;
    }
    void Remove(int id) { std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }); }
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

    // A listener may add or remove listeners while being called; the copy keeps the walk safe.
    void Invoke(const std::string& origin, Args... args) const {
        auto copy = entries_;
        for (auto& e : copy)
            if (e.fn) GuardCallback(origin, [&] { e.fn(args...); });
    }
    // Stops calling the rest once `alive` turns false (the owner ended or was destroyed).
    template <class Pred>
    void InvokeWhile(const std::string& origin, const Pred& alive, Args... args) const {
        auto copy = entries_;
        for (auto& e : copy) {
            if (!alive()) return;
            if (e.fn) GuardCallback(origin, [&] { e.fn(args...); });
        }
    }

private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> entries_;
    int nextId_ = 0;
};

}  // namespace engine
