#pragma once
// The game's one event bus, keyed by EventName. Each event's payload type is fixed in
// EventPayloads.h: Dispatch<E>(payload) and AddListener<E>(handler) only compile with it.
// Scene components that name their event by text at run time (EventListener, EventDataBinder)
// listen through the untyped path and receive the payload as std::any; nothing sends untyped.
#include <any>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/events/EventName.h"
#include "core/events/EventPayloads.h"
#include "core/events/PriorityEventDispatcher.h"

// Compares and hashes event keys by their integer value.
struct EventTypeComparer {
    bool Equals(EventName x, EventName y) const { return static_cast<int>(x) == static_cast<int>(y); }
    int GetHashCode(EventName value) const { return static_cast<int>(value); }
};

using EventHandler = BusHandler<EventName, std::any>;

namespace eventbus_detail {

// Asks a method binding for the method of one exact signature.
template <class Owner, class Signature>
struct MemberTag {
    using owner = Owner;
    using pointer = Signature Owner::*;
};

template <class Sig>
struct CallArgs;
template <class R, class... A>
struct CallArgs<R(A...)> {
    using type = CallArgs;
};
template <class F>
struct CallOperator;
template <class C, class R, class... A>
struct CallOperator<R (C::*)(A...) const> {
    using type = CallArgs<R(A...)>;
};
template <class C, class R, class... A>
struct CallOperator<R (C::*)(A...)> {
    using type = CallArgs<R(A...)>;
};

// The argument list of a non-generic callable, exactly as declared.
template <class F>
using ArgsOf = typename CallOperator<decltype(&std::remove_cvref_t<F>::operator())>::type;

template <class F, class... A>
concept Declares = requires { &std::remove_cvref_t<F>::operator(); } &&
                   (std::is_same_v<ArgsOf<F>, CallArgs<void(A...)>>);

template <class T>
const T& Unpack(const std::any& data) {
    // Only Dispatch<E> fills a typed listener's payload, always with PayloadOf_t<E>.
    return *std::any_cast<T>(&data);
}

}  // namespace eventbus_detail

// A method of the calling object, not yet tied to an event: EVENT_HANDLER(Method). The event it
// is added to decides which of the method's overloads fits, and refuses it if none does.
template <class Owner, class Pick>
struct MethodBinding {
    Owner* owner;
    std::string_view name;
    Pick pick;

    template <class Signature>
    static constexpr bool Has = std::is_invocable_v<Pick, eventbus_detail::MemberTag<Owner, Signature>>;
    template <class Signature>
    auto Get() const {
        return pick(eventbus_detail::MemberTag<Owner, Signature>{});
    }

    // The untyped form, for listeners that take the payload as it comes (name-configured
    // components) or ignore it.
    operator EventHandler() const {
        if constexpr (Has<void(EventName, const std::any&)>)
            return EventHandler::Of(owner, Get<void(EventName, const std::any&)>(), name);
        else if constexpr (Has<void(const std::any&)>)
            return EventHandler::Of(owner, Get<void(const std::any&)>(), name);
        else {
            static_assert(Has<void()>, "an untyped handler takes (EventName, const std::any&) or nothing");
            return EventHandler::Of(owner, Get<void()>(), name);
        }
    }
};

template <class Owner, class Pick>
MethodBinding<Owner, Pick> MakeMethodBinding(Owner* owner, std::string_view name, Pick pick) {
    return {owner, name, pick};
}

// The handler for a method of the calling object, e.g. EVENT_HANDLER(ShowTopBar); built again
// with the same method, it is equal, so it also removes the listener. EVENT_HANDLER_AS gives the
// handler a name other than the method's.
#define EVENT_HANDLER(Method) EVENT_HANDLER_AS(Method, #Method)
#define EVENT_HANDLER_AS(Method, Name)                                                                \
    ::MakeMethodBinding(this, Name,                                                                   \
                        [](auto tag) -> decltype(static_cast<typename decltype(tag)::pointer>(        \
                                         &decltype(tag)::owner::Method)) {                            \
                            return static_cast<typename decltype(tag)::pointer>(                      \
                                &decltype(tag)::owner::Method);                                       \
                        })

// A listener of one event: a method or callable that takes the event's payload type exactly
// (by value or const reference), optionally after the event key, or nothing at all.
template <EventName E>
class EventHandlerFor {
public:
    using Payload = PayloadOf_t<E>;

    EventHandlerFor() = default;

    // Whether a method binding has an overload that may listen to E.
    template <class B>
    static constexpr bool Fits = [] {
        if constexpr (HasPayload<E>)
            return B::template Has<void(const Payload&)> || B::template Has<void(Payload)> ||
                   B::template Has<void(EventName, const Payload&)> || B::template Has<void()>;
        else
            return B::template Has<void()> || B::template Has<void(EventName)>;
    }();

    template <class Owner, class Pick>
        requires Fits<MethodBinding<Owner, Pick>>
    EventHandlerFor(const MethodBinding<Owner, Pick>& m) {  // NOLINT: a binding becomes a handler
        using B = MethodBinding<Owner, Pick>;
        Owner* owner = m.owner;
        if constexpr (HasPayload<E>) {
            if constexpr (B::template Has<void(const Payload&)>) {
                auto method = m.template Get<void(const Payload&)>();
                handler_ = Typed(owner, m.name, [owner, method](const Payload& p) { (owner->*method)(p); });
            } else if constexpr (B::template Has<void(Payload)>) {
                auto method = m.template Get<void(Payload)>();
                handler_ = Typed(owner, m.name, [owner, method](const Payload& p) { (owner->*method)(p); });
            } else if constexpr (B::template Has<void(EventName, const Payload&)>) {
                auto method = m.template Get<void(EventName, const Payload&)>();
                handler_ = EventHandler::Of(owner, m.name, [owner, method](EventName key, const std::any& data) {
                    (owner->*method)(key, eventbus_detail::Unpack<Payload>(data));
                });
            } else {
                handler_ = EventHandler::Of(owner, m.template Get<void()>(), m.name);
            }
        } else if constexpr (B::template Has<void()>) {
            handler_ = EventHandler::Of(owner, m.template Get<void()>(), m.name);
        } else {
            auto method = m.template Get<void(EventName)>();
            handler_ = EventHandler::Of(owner, m.name, [owner, method](EventName key, const std::any&) {
                (owner->*method)(key);
            });
        }
    }

    template <class F>
    static constexpr bool Accepts = [] {
        if constexpr (HasPayload<E>)
            return eventbus_detail::Declares<F, const Payload&> || eventbus_detail::Declares<F, Payload> ||
                   eventbus_detail::Declares<F, EventName, const Payload&> || eventbus_detail::Declares<F>;
        else
            return eventbus_detail::Declares<F> || eventbus_detail::Declares<F, EventName>;
    }();

    // A callable owned by `owner` under a member name of its own (for identity and log lines).
    template <class Owner, class F>
        requires Accepts<F>
    static EventHandlerFor Of(Owner* owner, std::string_view member, F fn) {
        EventHandlerFor h;
        if constexpr (HasPayload<E>) {
            if constexpr (eventbus_detail::Declares<F, const Payload&> || eventbus_detail::Declares<F, Payload>) {
                h.handler_ = Typed(owner, member, std::move(fn));
            } else if constexpr (eventbus_detail::Declares<F, EventName, const Payload&>) {
                h.handler_ = EventHandler::Of(owner, member, [fn = std::move(fn)](EventName key, const std::any& data) mutable {
                    fn(key, eventbus_detail::Unpack<Payload>(data));
                });
            } else {
                h.handler_ = EventHandler::Of(owner, member, [fn = std::move(fn)](EventName, const std::any&) mutable { fn(); });
            }
        } else if constexpr (eventbus_detail::Declares<F, EventName>) {
            h.handler_ = EventHandler::Of(owner, member, [fn = std::move(fn)](EventName key, const std::any&) mutable { fn(key); });
        } else {
            h.handler_ = EventHandler::Of(owner, member, [fn = std::move(fn)](EventName, const std::any&) mutable { fn(); });
        }
        return h;
    }

    const EventHandler& Untyped() const { return handler_; }
    bool operator==(const EventHandlerFor& other) const { return handler_ == other.handler_; }

private:
    template <class Owner, class F>
    static EventHandler Typed(Owner* owner, std::string_view member, F fn) {
        return EventHandler::Of(owner, member, [fn = std::move(fn)](EventName, const std::any& data) mutable {
            fn(eventbus_detail::Unpack<Payload>(data));
        });
    }

    EventHandler handler_;
};

class EventDispatcher : private PriorityEventDispatcher<EventName, std::any, EventTypeComparer> {
    using Base = PriorityEventDispatcher<EventName, std::any, EventTypeComparer>;

public:
    static EventDispatcher& Instance();

    using Base::HandlerType;
    using Base::ListenersOf;
    using Base::Listener;
    using Base::Paused;
    using Base::RemoveAllListeners;
    using Base::Test;

    // Sends E with its payload; an event that carries nothing (or an optional payload) is sent
    // with no argument.
    template <EventName E, class A>
        requires HasPayload<E> && (std::same_as<std::remove_cvref_t<A>, PayloadOf_t<E>> ||
                                   (IsOptionalPayload<PayloadOf_t<E>>::value &&
                                    std::same_as<std::remove_cvref_t<A>,
                                                 typename IsOptionalPayload<PayloadOf_t<E>>::value_type>))
    void Dispatch(A&& payload) {
        Base::Dispatch(E, std::any(PayloadOf_t<E>(std::forward<A>(payload))));
    }
    template <EventName E>
        requires MaySendNothing<E>
    void Dispatch() {
        if constexpr (HasPayload<E>)
            Base::Dispatch(E, std::any(PayloadOf_t<E>{}));
        else
            Base::Dispatch(E, std::any{});
    }

    template <EventName E>
    void AddListener(const EventHandlerFor<E>& handler, int priority = 0) {
        Base::AddListener(E, handler.Untyped(), priority);
    }
    template <EventName E>
    void RemoveListener(const EventHandlerFor<E>& handler) {
        Base::RemoveListener(E, handler.Untyped());
    }
    // Adds or removes, for components that switch all their listeners at once.
    template <EventName E>
    void SetListening(bool on, const EventHandlerFor<E>& handler) {
        if (on) AddListener<E>(handler);
        else RemoveListener<E>(handler);
    }

    // For components that name their event by text in a template: they learn the event only at
    // run time, so they take the payload untyped (empty for nothing).
    void AddUntypedListener(EventName key, const EventHandler& handler, int priority) {
        Base::AddListener(key, handler, priority);
    }
    void RemoveUntypedListener(EventName key, const EventHandler& handler) { Base::RemoveListener(key, handler); }
};

// Whether Dispatch<E> accepts these arguments; a sender of another type does not compile.
template <EventName E, class... A>
concept CanDispatch = requires(EventDispatcher& bus, A&&... a) { bus.template Dispatch<E>(std::forward<A>(a)...); };

// Whether a callable of this shape may listen to E.
template <EventName E, class F>
concept CanListen = EventHandlerFor<E>::template Accepts<F>;
