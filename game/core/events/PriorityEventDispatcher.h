/*
 * Keeps one static table from key to prioritised listeners, shared by all dispatchers with the
 * same template arguments. AddListener fills it, and Dispatch copies a key's list, calls the
 * handlers in order and then prunes those whose owner has gone. The comparer type C decides how
 * keys are hashed and compared, so keys it calls equal share a list. There is no locking, so calls
 * that touch the table must not overlap between threads.
 */
#pragma once
// A generic event bus: per event key, listeners in ascending priority (PriorityList's insertion
// rule decides ties), called with (key, payload). Dispatch walks a copy, so handlers may add,
// remove or dispatch freely; their changes count from the next dispatch.
#include <exception>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "core/events/BusHandler.h"
#include "core/events/PriorityList.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

template <class K, class T, class C>
class PriorityEventDispatcher {
public:
    using HandlerType = BusHandler<K, T>;

    class Listener {
    public:
        Listener() = default;
        Listener(HandlerType handler, int priority) : Priority(priority), handler_(std::move(handler)) {}

        int Priority = 0;
        const HandlerType& Handler() const { return handler_; }

        // Priority is left out on purpose of equality: the same handler at priorities 1 and 5
        // counts as the same listener.
        bool Equals(const Listener& other) const { return handler_ == other.handler_; }
        bool operator==(const Listener& other) const { return Equals(other); }
        std::string ToString() const { return "[Listener: Priority=" + std::to_string(Priority) + "]"; }
        // Gives -1, 0 or 1; the last comparison yields 0 or 1 as a number. Priority 5 against 9
        // gives -1, 9 against 5 gives 1, and equal priorities give 0.
        int CompareTo(const Listener& other) const { return Priority < other.Priority ? -1 : Priority > other.Priority; }

    private:
        HandlerType handler_;
    };

    // Every construction starts an empty table keyed through a fresh comparer.
    PriorityEventDispatcher() { nameToEvent = Table(16, KeyHash{C{}}, KeyEqual{C{}}); }
    virtual ~PriorityEventDispatcher() = default;

    // While set, Dispatch does nothing and keeps nothing for later.
    bool Paused = false;

    void AddListener(const K& key, const HandlerType& handler, int priority) {
        auto it = nameToEvent.find(key);
        if (it != nameToEvent.end()) {
            // A handler can be in a key's list only once, whatever its priority. Adding it at 1
            // while it is listed at 5 logs a warning and leaves it at 5; to change the priority,
            // remove it and add it again.
            if (it->second.Exists([&](const Listener& l) { return l.Handler() == handler; })) {
                engine::Log::Warning("PriorityEventDispatcher::AddListener : (" + KeyText(key) + ", " +
                                     handler.ToString() + ") already added");
                return;
            }
            it->second.Add(Listener(handler, priority));
            return;
        }
        PriorityList<Listener> list;
        list.Add(Listener(handler, priority));
        nameToEvent.emplace(key, std::move(list));
    }

    void RemoveListener(const K& key, const HandlerType& handler) {
        auto it = nameToEvent.find(key);
        if (it == nameToEvent.end()) return;
        // The list stays in the table even when this empties it, and a later AddListener for the
        // key reuses it.
        it->second.RemoveAll([&](const Listener& l) { return l.Handler() == handler; });
    }

    // Clears every key for all dispatchers that share this table, not just for the one it is
    // called on.
    void RemoveAllListeners() { nameToEvent.clear(); }

    void Dispatch(const K& key, const T& data) {
        if (Paused) return;
        auto it = nameToEvent.find(key);
        if (it == nameToEvent.end()) return;
        const PriorityList<Listener> listeners = it->second.Copy();
        bool ownerGone = false;
        for (const Listener& listener : listeners) {
            const HandlerType& handler = listener.Handler();
            // Listeners with a dead owner are only noted here and removed after the walk, so
            // owners need not unregister before they go, though their entries stay until the key
            // is next dispatched.
            if (handler.OwnerGone()) {
                ownerGone = true;
                continue;
            }
            // A failing listener must not silence the ones after it.
            try {
                handler(key, data);
            } catch (const std::exception& e) {
                engine::Log::Error("PriorityEventDispatcher::Dispatch : (" + KeyText(key) + ", " + handler.ToString() +
                                   ") failed: " + e.what());
            } catch (...) {
                engine::Log::Error("PriorityEventDispatcher::Dispatch : (" + KeyText(key) + ", " + handler.ToString() +
                                   ") failed");
            }
        }
        if (ownerGone) {
            // A fresh lookup is needed because handlers may have cleared the table or added keys
            // since the first one, and either can invalidate the old iterator.
            auto live = nameToEvent.find(key);
            // Owners are tested again on the live list, which also catches those that died while
            // the handlers ran.
            if (live != nameToEvent.end())
                live->second.RemoveAll([](const Listener& l) { return l.Handler().OwnerGone(); });
        }
    }

    // Self-check of the ordered insert with random priorities, reported to the log.
    static void Test() {
        // Works on a local list with empty handlers that are never called, so the shared table is
        // untouched. The order is checked after each of the 100 inserts, and the final line tells
        // whether all of them passed.
        PriorityList<Listener> list;
        bool allConsistent = true;
        for (int i = 0; i < 100; ++i) {
            list.Add(Listener(HandlerType(), engine::Random::Range(0, 200)));
            bool consistent = list.CheckConsistent();
            allConsistent = allConsistent && consistent;
            engine::Log::Info(std::string("Consistent ? ") + (consistent ? "True" : "False"));
        }
        engine::Log::Info(std::string(allConsistent ? "True" : "False") + " - " + list.ToString());
    }

    // The listeners of a key in call order (empty for a key without a list).
    std::vector<Listener> ListenersOf(const K& key) const {
        auto it = nameToEvent.find(key);
        if (it == nameToEvent.end()) return {};
        return std::vector<Listener>(it->second.begin(), it->second.end());
    }

protected:
    static std::string KeyText(const K& key) {
        // Used only if an EnumName overload accepts the key type, which is decided at compile
        // time. An empty name falls through to the number, so a nameless enum value 7 is logged as
        // "7".
        if constexpr (requires { EnumName(key); }) {
            std::string name(EnumName(key));
            if (!name.empty()) return name;
        }
        // The branches must be constexpr, since std::to_string or the string conversion would not
        // compile for key types that lack them.
        if constexpr (std::is_enum_v<K>)
            return std::to_string(static_cast<long long>(key));
        else if constexpr (std::is_arithmetic_v<K>)
            return std::to_string(key);
        else if constexpr (std::is_convertible_v<K, std::string>)
            return std::string(key);
        else
            return "?";
    }

private:
    // Adapts the comparer to what unordered_map expects. Keys that Equals treats as the same must
    // return the same GetHashCode, or a lookup can miss an existing list.
    struct KeyHash {
        C comparer;
        size_t operator()(const K& key) const { return static_cast<size_t>(comparer.GetHashCode(key)); }
    };
    struct KeyEqual {
        C comparer;
        bool operator()(const K& x, const K& y) const { return comparer.Equals(x, y); }
    };
    using Table = std::unordered_map<K, PriorityList<Listener>, KeyHash, KeyEqual>;

    // Given working hash and equality objects from the start, so the table is usable even before a
    // dispatcher is constructed. The 16 is only the minimum initial bucket count; the table grows
    // as keys are added.
    static inline Table nameToEvent{16, KeyHash{C{}}, KeyEqual{C{}}};
};
