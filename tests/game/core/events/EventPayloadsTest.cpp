/*
 * Checks that each event accepts its own payload type and no other. The first half does so at
 * compile time: static assertions ask whether a sender, a listener or a bound method fits an
 * event, so a wrong answer stops the build. The tests in the second half send real payloads
 * through a bus and compare what the subscriber recorded, for typed listeners and for untyped ones
 * that receive std::any. In both halves a listener may also take no argument and ignore the
 * payload.
 */
#include <any>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "support/EngineTest.h"

namespace {

// ---- senders: Dispatch<E> compiles only with E's own payload type ----

static_assert(CanDispatch<EventName::InitCoinTips, CoinTipShown>);
// Having similar fields isn't enough; the payload must be the named type itself.
static_assert(!CanDispatch<EventName::InitCoinTips, std::tuple<int, engine::Vec2, bool>>);
// Accepting std::any would put off the type check until the program runs.
static_assert(!CanDispatch<EventName::InitCoinTips, std::any>);
// Leaving the payload out is refused too, since this event has no empty form.
static_assert(!CanDispatch<EventName::InitCoinTips>);
static_assert(!CanDispatch<EventName::InitCoinTips, CoinPriceShown>);

static_assert(CanDispatch<EventName::InitCoinPrice, CoinPriceShown>);
static_assert(!CanDispatch<EventName::InitCoinPrice, std::pair<int, engine::Vec2>>);

static_assert(CanDispatch<EventName::UnlockGift, int>);
// Const and reference are ignored in the comparison, so a sender can pass a variable as well as a
// temporary.
static_assert(CanDispatch<EventName::UnlockGift, const int&>);
// Bool, float and long all convert to int silently in a normal call, so these hold only because
// the types are compared exactly.
static_assert(!CanDispatch<EventName::UnlockGift, bool>);
static_assert(!CanDispatch<EventName::UnlockGift, float>);
static_assert(!CanDispatch<EventName::UnlockGift, long>);

static_assert(CanDispatch<EventName::ShowHand, float>);
// A literal such as 2.0 is a double, so senders have to write 2.f.
static_assert(!CanDispatch<EventName::ShowHand, double>);
static_assert(!CanDispatch<EventName::ShowHand, int>);

static_assert(CanDispatch<EventName::ChangeTextNumMail, std::string>);
// A quoted literal isn't a std::string, so senders have to build one, as the untyped test below
// does.
static_assert(!CanDispatch<EventName::ChangeTextNumMail, const char*>);
static_assert(!CanDispatch<EventName::ChangeTextNumMail, int>);

static_assert(CanDispatch<EventName::ScrollMap, MapScrollRequest>);
static_assert(!CanDispatch<EventName::ScrollMap, std::pair<int, float>>);
static_assert(CanDispatch<EventName::SetHandError, HandErrorRequest>);
static_assert(!CanDispatch<EventName::SetHandError, std::tuple<int, bool, int>>);

// Events that carry nothing take no argument, not even an empty one.
static_assert(CanDispatch<EventName::ShowNavi>);
static_assert(!CanDispatch<EventName::ShowNavi, int>);
static_assert(!CanDispatch<EventName::ShowNavi, std::any>);
static_assert(!CanDispatch<EventName::clickbtnMenu, int>);

// The resort event is sent with nothing or with a request, never with the old pair.
static_assert(CanDispatch<EventName::ClickBtnResort>);
static_assert(CanDispatch<EventName::ClickBtnResort, ResortRequest>);
// The payload type is an optional, so this event accepts three forms: nothing, a bare request, or
// the optional itself.
static_assert(CanDispatch<EventName::ClickBtnResort, std::optional<ResortRequest>>);
static_assert(!CanDispatch<EventName::ClickBtnResort, std::pair<bool, int>>);

// ---- listeners: a callable must take E's payload type exactly, or nothing ----

using TakesInt = void (*)(int);
// These function objects serve only as types in the assertions below; their bodies are empty
// because none is called. The keyed ones take the event first and the payload second.
struct IntListener { void operator()(int) const {} };
struct FloatListener { void operator()(float) const {} };
struct BoolListener { void operator()(bool) const {} };
struct AnyListener { void operator()(const std::any&) const {} };
struct KeyedAnyListener { void operator()(EventName, const std::any&) const {} };
struct TipListener { void operator()(const CoinTipShown&) const {} };
struct KeyedTipListener { void operator()(EventName, const CoinTipShown&) const {} };
struct Ignores { void operator()() const {} };
// Its parameter fits any type, so it would keep compiling if the payload changed. It is refused
// for that reason, even though it could be called with an int.
struct GenericListener { void operator()(const auto&) const {} };

static_assert(CanListen<EventName::UnlockGift, IntListener>);
// A float parameter could take the int by conversion, but the listener would then read a type that
// the event doesn't carry.
static_assert(!CanListen<EventName::UnlockGift, FloatListener>);
static_assert(!CanListen<EventName::UnlockGift, BoolListener>);
static_assert(!CanListen<EventName::UnlockGift, AnyListener>);
static_assert(!CanListen<EventName::UnlockGift, GenericListener>);
static_assert(CanListen<EventName::UnlockGift, Ignores>);

static_assert(CanListen<EventName::InitCoinTips, TipListener>);
// Taking the event as well is allowed as long as the payload type is exact; the std::any version
// just below is not.
static_assert(CanListen<EventName::InitCoinTips, KeyedTipListener>);
static_assert(!CanListen<EventName::InitCoinTips, KeyedAnyListener>);
static_assert(!CanListen<EventName::InitCoinTips, IntListener>);

static_assert(CanListen<EventName::ShowNavi, Ignores>);
static_assert(!CanListen<EventName::ShowNavi, IntListener>);
static_assert(!CanListen<EventName::ShowNavi, AnyListener>);

// Methods named by EVENT_HANDLER: the event picks the overload that takes its payload.
struct Subscriber {
    // One text per call, in call order, so comparing the whole vector checks both the values and
    // the sequence.
    std::vector<std::string> seen;
    void OnGift(int gate) { seen.push_back("gift " + std::to_string(gate)); }
    void OnTip(const CoinTipShown& tip) {
        seen.push_back("tip " + std::to_string(tip.coins) + (tip.atMachine ? " machine" : ""));
    }
    // Records nothing, because only its signature is used, in the binding checks below.
    void OnAnything(EventName, const std::any&) {}
    void OnNothing() { seen.push_back("nothing"); }
    void Overloaded() { seen.push_back("overload()"); }
    void Overloaded(int gate) { seen.push_back("overload " + std::to_string(gate)); }
    void OnResort(const std::optional<ResortRequest>& r) {
        seen.push_back(r ? "resort " + std::to_string(r->set) : std::string("resort none"));
    }

    // The binding isn't tied to an event yet. It becomes a handler when it is converted for the
    // event it is added to, which is why these methods return auto.
    auto Gift() { return EVENT_HANDLER(OnGift); }
    auto Tip() { return EVENT_HANDLER(OnTip); }
    auto Anything() { return EVENT_HANDLER(OnAnything); }
    auto Nothing() { return EVENT_HANDLER(OnNothing); }
    // The name alone is ambiguous here. The overload is settled at that conversion, from the
    // payload of the event.
    auto Both() { return EVENT_HANDLER(Overloaded); }
    auto Resort() { return EVENT_HANDLER(OnResort); }
};
// Asks whether a binding converts to the handler type of E, the same step that adding it to a bus
// needs.
template <EventName E, class Binding>
concept Binds = std::is_convertible_v<Binding, EventHandlerFor<E>>;
using GiftBinding = decltype(std::declval<Subscriber&>().Gift());
using TipBinding = decltype(std::declval<Subscriber&>().Tip());
using AnythingBinding = decltype(std::declval<Subscriber&>().Anything());

static_assert(Binds<EventName::UnlockGift, GiftBinding>);
// ShowHand carries a float, and the method takes an int, so the binding is refused although the
// value could be converted.
static_assert(!Binds<EventName::ShowHand, GiftBinding>);
// An event without a payload has nothing to give a method that needs one.
static_assert(!Binds<EventName::ShowNavi, GiftBinding>);
static_assert(!Binds<EventName::InitCoinPrice, TipBinding>);
static_assert(!Binds<EventName::InitCoinTips, AnythingBinding>);
static_assert(!Binds<EventName::ShowNavi, AnythingBinding>);

class TypedEvents : public testsupport::EngineTest {
protected:
    EventDispatcher bus;
    Subscriber sub;
};

// What the sender packs is what the listener reads, field by field.
TEST_F(TypedEvents, ListenersReceiveTheSendersPayloadTyped) {
    bus.AddListener<EventName::InitCoinTips>(sub.Tip());
    bus.AddListener<EventName::UnlockGift>(sub.Gift());
    // Added after Tip at equal priority, so it runs first; that is why "nothing" comes before
    // "tip" in the result.
    bus.AddListener<EventName::InitCoinTips>(sub.Nothing());  // a listener may ignore the payload
    bus.Dispatch<EventName::InitCoinTips>(CoinTipShown{12, {1.5f, -2.f}, true});
    bus.Dispatch<EventName::UnlockGift>(30);
    EXPECT_EQ(sub.seen, (std::vector<std::string>{"nothing", "tip 12 machine", "gift 30"}));
}

// One method name with two overloads: each event reaches the overload of its own payload.
TEST_F(TypedEvents, TheEventChoosesTheOverload) {
    bus.AddListener<EventName::ShowNavi>(sub.Both());
    bus.AddListener<EventName::DestroyGift>(sub.Both());
    bus.Dispatch<EventName::DestroyGift>(4);
    bus.Dispatch<EventName::ShowNavi>();
    EXPECT_EQ(sub.seen, (std::vector<std::string>{"overload 4", "overload()"}));
    // Calls Both() again instead of keeping the first binding, and the bus still finds the
    // listener. The payload 5 then reaches nobody and the count stays at two.
    bus.RemoveListener<EventName::DestroyGift>(sub.Both());
    bus.Dispatch<EventName::DestroyGift>(5);
    EXPECT_EQ(sub.seen.size(), 2u);
}

// The back button sends nothing, the resort button a request; the listener tells them apart.
TEST_F(TypedEvents, AnOptionalPayloadArrivesEmptyWhenSentWithNothing) {
    bus.AddListener<EventName::ClickBtnResort>(sub.Resort());
    // Sent without an argument, the payload still reaches the method, as an empty optional.
    bus.Dispatch<EventName::ClickBtnResort>();
    bus.Dispatch<EventName::ClickBtnResort>(ResortRequest{true, 2});
    EXPECT_EQ(sub.seen, (std::vector<std::string>{"resort none", "resort 2"}));
}

// Components that name their event by text take the same payload untyped, and nothing as empty.
TEST_F(TypedEvents, UntypedListenersSeeThePayloadOfTheEventsType) {
    std::vector<std::any> received;
    // The handler is kept in a variable so the same one can be added under two events and later
    // removed from one. The lambda writes to a local vector, so it must not be called after the
    // test ends.
    auto record = EventHandler::Of(&sub, "record", [&](EventName, const std::any& p) { received.push_back(p); });
    bus.AddUntypedListener(EventName::ChangeTextNumMail, record, 0);
    bus.AddUntypedListener(EventName::HideNavi, record, 0);
    bus.Dispatch<EventName::ChangeTextNumMail>(std::string("3"));
    bus.Dispatch<EventName::HideNavi>();
    // Fatal, because the next lines index both entries.
    ASSERT_EQ(received.size(), 2u);
    ASSERT_EQ(received[0].type(), typeid(std::string));
    // any_cast needs the exact type and throws otherwise, so the type is checked first.
    EXPECT_EQ(std::any_cast<std::string>(received[0]), "3");
    EXPECT_FALSE(received[1].has_value());
    bus.RemoveUntypedListener(EventName::HideNavi, record);
    bus.Dispatch<EventName::HideNavi>();
    EXPECT_EQ(received.size(), 2u);
}

// A typed and an untyped handler of one method are the same listener: the second add is refused.
TEST_F(TypedEvents, HandlerIdentityIsTheMethodWhateverItsForm) {
    bus.AddListener<EventName::ShowNavi>(sub.Nothing());
    // The method is the same and so is the object, so converting the binding to an untyped handler
    // doesn't make a second listener, and the method would still be called once per event.
    bus.AddUntypedListener(EventName::ShowNavi, sub.Nothing(), 0);
    EXPECT_TRUE(Logged("already added", engine::LogLevel::Warning));
    EXPECT_EQ(bus.ListenersOf(EventName::ShowNavi).size(), 1u);
}

}  // namespace
