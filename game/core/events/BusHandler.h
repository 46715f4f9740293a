#pragma once
// A bus callback with an identity: the same method on the same object makes an equal handler, so
// a subscriber removes its listener by building the handler again. A handler whose engine owner
// was destroyed reports it and is never called.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/events/TypeName.h"
#include "engine/core/Object.h"

template <class K, class T>
class BusHandler {
public:
    using Callback = std::function<void(K, const T&)>;

    BusHandler() = default;

    // A method of `owner`, named by `member` (the method's name) for identity and log lines.
    template <class C>
    static BusHandler Of(C* owner, void (C::*method)(K, const T&), std::string_view member) {
        return Make(owner, member, [owner, method](K key, const T& data) { (owner->*method)(key, data); });
    }
    template <class C>
    static BusHandler Of(C* owner, void (C::*method)(const T&), std::string_view member) {
        return Make(owner, member, [owner, method](K, const T& data) { (owner->*method)(data); });
    }
    template <class C>
    static BusHandler Of(C* owner, void (C::*method)(), std::string_view member) {
        return Make(owner, member, [owner, method](K, const T&) { (owner->*method)(); });
    }
    // Any callable owned by `owner` (an engine object or not) under a member name of its own.
    template <class C>
    static BusHandler Of(C* owner, std::string_view member, Callback fn) {
        return Make(owner, member, std::move(fn));
    }

    bool operator==(const BusHandler& other) const {
        return ownerId_ == other.ownerId_ && plainOwner_ == other.plainOwner_ && member_ == other.member_;
    }

    // The owner was an engine object that has since been destroyed.
    bool OwnerGone() const { return engineOwner_.WasSet() && !engineOwner_; }
    bool HasCallback() const { return static_cast<bool>(call_); }
    void operator()(K key, const T& data) const {
        if (call_ && !OwnerGone()) call_(key, data);
    }
    const std::string& ToString() const { return member_; }

private:
    template <class C>
    static BusHandler Make(C* owner, std::string_view member, Callback fn) {
        BusHandler h;
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            h.engineOwner_ = engine::Handle<engine::Object>(static_cast<engine::Object*>(owner));
            h.ownerId_ = h.engineOwner_.id();
        } else {
            h.plainOwner_ = owner;
        }
        h.member_ = TypeNameOf<C>() + "." + std::string(member);
        h.call_ = std::move(fn);
        return h;
    }

    engine::Handle<engine::Object> engineOwner_;
    int ownerId_ = 0;
    const void* plainOwner_ = nullptr;
    std::string member_;
    Callback call_;
};
