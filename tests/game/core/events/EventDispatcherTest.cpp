/*
 * Exercises the event bus: the order of calls, duplicate and repeated registration, removal,
 * pausing, failing handlers and destroyed owners. Most tests build handlers from small
 * subscribers, add them to a bus, dispatch an event and compare what was recorded. Plain
 * subscribers write to one shared list of names, which has to be emptied before each check that
 * expects a fresh sequence; scene subscribers keep their own list of payloads. Listeners added
 * without a priority are equal, so the newest runs first, and several expected orders depend on
 * that.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "support/EngineTest.h"

namespace {

// Shared by all plain subscribers, so the order of entries is the order of calls across objects.
// The fixture empties it before each test.
std::vector<std::string> calls;

// A plain (non-engine) subscriber: one object, several methods.
struct Subscriber {
    std::string name;
    void OnEvent() { calls.push_back(name); }
    void Other() { calls.push_back(name + "-other"); }
    // A template, so that one method can be registered under several events. Each call builds a
    // new handler; the bus treats two as equal when they name the same object and method.
    template <EventName E = EventName::ShowNavi>
    EventHandlerFor<E> Handler() {
        return EVENT_HANDLER(OnEvent);
    }
    EventHandlerFor<EventName::ShowNavi> OtherHandler() { return EVENT_HANDLER(Other); }
};

// A scene subscriber that reads its payload.
class SceneSubscriber : public engine::Behaviour {
public:
    std::vector<int> received;
    void OnNumber(int gate) { received.push_back(gate); }
    EventHandlerFor<EventName::UnlockGift> Handler() { return EVENT_HANDLER(OnNumber); }
};

class Bus : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
    // A fresh bus per test: every construction starts an empty table.
    EventDispatcher bus;
    static constexpr EventName Key = EventName::ShowNavi;
};

// Call order for listeners added with these priorities, in this order.
struct OrderCase {
    std::vector<int> priorities;
    std::vector<int> expectedOrder;  // indexes into priorities, in call order
};

TEST_F(Bus, CallOrderFollowsPriorityAndTheTieRule) {
    const OrderCase cases[] = {
        {{5, 1, 3}, {1, 2, 0}},     // ascending priority
        {{0, 0, 0}, {2, 1, 0}},     // equal priorities: newest first
        {{0, 5, 5}, {0, 1, 2}},     // equal to the highest, above the lowest: after the existing one
        {{0, 5, 0}, {2, 0, 1}},     // equal to the lowest: before the existing one
        {{1, 9, 4, 4, 6}, {0, 3, 2, 4, 1}},  // a middle tie goes first among its equals
    };
    // Trace of the last case: 1 and 9 give 0,1; the first 4 goes between them, 0,2,1; the second 4
    // goes ahead of its equal, 0,3,2,1; 6 goes before 9, 0,3,2,4,1.
    for (const OrderCase& c : cases) {
        EventDispatcher local;
        calls.clear();
        // Sized in full before any handler is built, because growing the vector later would move
        // subscribers that handlers already refer to.
        std::vector<Subscriber> subs(c.priorities.size());
        for (size_t i = 0; i < subs.size(); ++i) {
            subs[i].name = std::to_string(i);
            local.AddListener<Key>(subs[i].Handler(), c.priorities[i]);
        }
        local.Dispatch<Key>();
        std::vector<std::string> expected;
        for (int index : c.expectedOrder) expected.push_back(std::to_string(index));
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(Bus, DuplicateHandlerIsRefusedWithOneWarningAndKeepsItsPriority) {
    Subscriber a{"a"}, b{"b"};
    bus.AddListener<Key>(a.Handler(), 3);
    bus.AddListener<Key>(b.Handler(), 4);
    // Had this add replaced the first, a would hold priority 9 and run after b at 4. The order a,
    // b below shows that the refusal changes nothing.
    bus.AddListener<Key>(a.Handler(), 9);
    EXPECT_TRUE(Logged("PriorityEventDispatcher::AddListener : (ShowNavi, Subscriber.OnEvent) already added",
                       engine::LogLevel::Warning));
    auto listeners = bus.ListenersOf(Key);
    ASSERT_EQ(listeners.size(), 2u);
    EXPECT_EQ(listeners[0].Priority, 3);
    bus.Dispatch<Key>();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Bus, SameHandlerOnTwoKeysIsTwoListenersAndOtherMethodsAreDistinct) {
    Subscriber a{"a"};
    bus.AddListener<EventName::ShowNavi>(a.Handler());
    bus.AddListener<EventName::HideNavi>(a.Handler<EventName::HideNavi>());
    bus.AddListener<EventName::ShowNavi>(a.OtherHandler());
    // Removes the listener from HideNavi alone. The second dispatch therefore adds no entry, and
    // ShowNavi still calls both methods, newest first.
    bus.RemoveListener<EventName::HideNavi>(a.Handler<EventName::HideNavi>());
    bus.Dispatch<EventName::ShowNavi>();
    bus.Dispatch<EventName::HideNavi>();
    EXPECT_EQ(calls, (std::vector<std::string>{"a-other", "a"}));
}

TEST_F(Bus, RemovalUsesAnEqualHandlerBuiltAgain) {
    Subscriber a{"a"}, b{"b"};
    bus.AddListener<Key>(a.Handler());
    bus.AddListener<Key>(b.Handler());
    bus.RemoveListener<Key>(a.Handler());
    // The same method on another object makes a different handler, so a and b stay registered.
    bus.RemoveListener<Key>(Subscriber{"never"}.Handler());  // not registered: ignored
    bus.RemoveListener<EventName::WinLevel>(a.Handler<EventName::WinLevel>());  // key without a list: ignored
    bus.Dispatch<Key>();
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    bus.RemoveListener<Key>(b.Handler());
    // The list is now empty, so the count stays at the one call from before.
    bus.Dispatch<Key>();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Bus, ChangesMadeDuringADispatchCountFromTheNext) {
    Subscriber late{"late"}, victim{"victim"};
    struct Meddler {
        EventDispatcher* bus;
        Subscriber* late;
        Subscriber* victim;
        void OnEvent() {
            calls.push_back("meddler");
            // The victim is removed before its turn but is still called in this dispatch, while
            // the added listener is not. Both changes show in the second dispatch, where only
            // "late" is left.
            bus->RemoveListener<Key>(victim->Handler());
            bus->RemoveListener<Key>(Handler());
            bus->AddListener<Key>(late->Handler());
        }
        EventHandlerFor<Key> Handler() { return EVENT_HANDLER(OnEvent); }
    } meddler{&bus, &late, &victim};
    bus.AddListener<Key>(victim.Handler());
    bus.AddListener<Key>(meddler.Handler());  // newest: runs first
    bus.Dispatch<Key>();
    EXPECT_EQ(calls, (std::vector<std::string>{"meddler", "victim"}));
    calls.clear();
    bus.Dispatch<Key>();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(Bus, PausedBusCallsNobodyAndKeepsNothing) {
    Subscriber a{"a"};
    bus.AddListener<Key>(a.Handler());
    // Events sent while the bus is paused are dropped, not queued: lifting the pause calls nobody,
    // and only the later dispatch reaches the listener.
    bus.Paused = true;
    bus.Dispatch<Key>();
    EXPECT_TRUE(calls.empty());
    bus.Paused = false;
    EXPECT_TRUE(calls.empty());
    bus.Dispatch<Key>();
    EXPECT_EQ(calls.size(), 1u);
    bus.Dispatch<EventName::MoreGemIAP>();  // never had listeners
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Bus, ThrowingHandlerIsLoggedAndTheNextListenerStillRuns) {
    Subscriber after{"after"};
    struct Thrower {
        void OnEvent() { throw std::runtime_error("boom"); }
        EventHandlerFor<Key> Handler() { return EVENT_HANDLER(OnEvent); }
    } thrower;
    bus.AddListener<Key>(after.Handler());
    // Added last at equal priority, so it runs first. Otherwise the test couldn't show that the
    // exception leaves the next listener running.
    bus.AddListener<Key>(thrower.Handler());
    bus.Dispatch<Key>();
    EXPECT_TRUE(Logged("boom"));
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
    // Throwing doesn't cost a listener its place; both stay registered.
    EXPECT_EQ(bus.ListenersOf(Key).size(), 2u);
}

TEST_F(Bus, DestroyedSceneOwnerIsNeverCalledAndIsDropped) {
    auto* alive = Make<SceneSubscriber>("Alive");
    auto* doomed = Make<SceneSubscriber>("Doomed");
    constexpr EventName Gift = EventName::UnlockGift;
    bus.AddListener<Gift>(alive->Handler());
    bus.AddListener<Gift>(doomed->Handler());
    bus.Dispatch<Gift>(7);
    // Read before the owner is destroyed, because the component goes with its object and the
    // pointer can't be used afterwards.
    EXPECT_EQ(doomed->received, std::vector<int>{7});
    engine::DestroyImmediate(doomed->gameObject());
    bus.Dispatch<Gift>(8);
    EXPECT_EQ(alive->received, (std::vector<int>{7, 8}));
    // Two listeners were added and nobody removed one, so the bus itself dropped the entry of the
    // destroyed owner.
    EXPECT_EQ(bus.ListenersOf(Gift).size(), 1u);
}

TEST_F(Bus, ListTextAndSelfCheck) {
    PriorityList<EventDispatcher::Listener> list;
    EXPECT_EQ(list.ToString(), "");
    EXPECT_TRUE(list.CheckConsistent());
    // Added as 2 then 1, but the text lists 1 first, because the list keeps itself sorted. Each
    // entry ends with a space, the last one too.
    list.Add(EventDispatcher::Listener(EventHandler(), 2));
    list.Add(EventDispatcher::Listener(EventHandler(), 1));
    EXPECT_EQ(list.ToString(), "[Listener: Priority=1] [Listener: Priority=2] ");
    // Reports through the log rather than a return value, so the result is read from the logged
    // lines.
    EventDispatcher::Test();
    EXPECT_TRUE(Logged("Consistent ? True", engine::LogLevel::Info));
    EXPECT_FALSE(Logged("Consistent ? False", engine::LogLevel::Info));
    EXPECT_TRUE(Logged("True - [Listener: Priority=", engine::LogLevel::Info));
}

TEST(EventBusInstance, IsOneForTheWholeRun) {
    // Compares addresses: both calls must return the same object, not two equal ones.
    EXPECT_EQ(&EventDispatcher::Instance(), &EventDispatcher::Instance());
}

}  // namespace
