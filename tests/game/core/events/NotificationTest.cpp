/*
 * Checks how a named event travels from its sender to the code that reacts, along three separate
 * routes. NotificationCenter calls a component's registered handler method, NotificationCenter2
 * runs callables stored per observer and name, and EventDispatcher reaches what EventListener and
 * EventDataBinder registered for an EventName value. Those two components work from the text in
 * eventName once they are enabled, so the tests add them to an inactive object, fill in the fields
 * and then activate it. Refused names and payloads show up in the captured log, which is why
 * several tests read it.
 */
#include <string>
#include <vector>

#include "core/events/EventDataBinder.h"
#include "core/events/EventListener.h"
#include "core/events/NotificationCenter.h"
#include "core/events/NotificationCenter2.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

class AvatarView : public engine::Behaviour {
public:
    std::vector<std::string> received;
    void FacebookLoginSuccess(const NotificationCenter::Notification& n) { received.push_back(n.name); }
};
// Ties the notification name to the method of the same name. A post carries just the name as text,
// so a component without such an entry, like Bystander, has nothing to be called.
REGISTER_NOTIFICATION_HANDLER(AvatarView, FacebookLoginSuccess);

class Bystander : public engine::Behaviour {};

class Notifications : public testsupport::EngineTest {};

TEST_F(Notifications, ObserverAddedTwiceIsCalledOnceAndOtherComponentsIgnoreIt) {
    engine::GameObject* object = Object("Avatar");
    auto* view = object->AddComponent<AvatarView>();
    // Sits on the same object as the observer, so the post below also shows that a neighbour
    // without a handler causes no trouble.
    object->AddComponent<Bystander>();
    NotificationCenter* centre = NotificationCenter::Instance();
    centre->AddObserver(view, "FacebookLoginSuccess");
    centre->AddObserver(view, "FacebookLoginSuccess");
    EXPECT_EQ(centre->ObserverCount("FacebookLoginSuccess"), 1u);
    centre->PostNotification(nullptr, "FacebookLoginSuccess");
    EXPECT_EQ(view->received, std::vector<std::string>{"FacebookLoginSuccess"});

    auto* other = Make<Bystander>("Other");  // no handler of that name: silently ignored
    centre->AddObserver(other, "FacebookLoginSuccess");
    // The payload does not matter to AvatarView, which records the name alone. Its total goes from
    // 1 to 2, so adding a second observer did not disturb the first.
    centre->PostNotification(nullptr, "FacebookLoginSuccess", {{"type", std::string("CLOUD")}});
    EXPECT_EQ(view->received.size(), 2u);
    EXPECT_FALSE(Logged("FacebookLoginSuccess"));
}

TEST_F(Notifications, DestroyedObserverIsDroppedAndTheListStays) {
    auto* view = Make<AvatarView>("Avatar");
    NotificationCenter* centre = NotificationCenter::Instance();
    centre->AddObserver(view, "FacebookLoginSuccess");
    engine::DestroyImmediate(view->gameObject());
    // The observer is already gone when the post runs. The count is 0 afterwards but the name
    // keeps its list, whereas RemoveObserver on the last observer takes the name out as well.
    centre->PostNotification(nullptr, "FacebookLoginSuccess");
    EXPECT_TRUE(centre->HasList("FacebookLoginSuccess"));
    EXPECT_EQ(centre->ObserverCount("FacebookLoginSuccess"), 0u);
}

TEST_F(Notifications, RemovingTheLastObserverDropsTheNameAndBadNamesAreLogged) {
    auto* view = Make<AvatarView>("Avatar");
    NotificationCenter* centre = NotificationCenter::Instance();
    centre->AddObserver(view, "FacebookLoginSuccess");
    centre->RemoveObserver(view, "FacebookLoginSuccess");
    centre->RemoveObserver(view, "NeverRegistered");
    centre->PostNotification(nullptr, "FacebookLoginSuccess");
    // This message is the proof that the name went away with its last observer: a list that was
    // merely empty would not be reported as missing.
    EXPECT_TRUE(Logged("Notify list not found in PostNotification: FacebookLoginSuccess", engine::LogLevel::Info));
    centre->AddObserver(view, "");
    EXPECT_TRUE(Logged("Null name specified for notification in AddObserver.", engine::LogLevel::Info));
    centre->PostNotification(nullptr, "");
    EXPECT_TRUE(Logged("Null name sent to PostNotification.", engine::LogLevel::Info));
    EXPECT_TRUE(view->received.empty());
}

TEST_F(Notifications, SecondCentreKeepsTheFirstHandlerAndWarnsOnUnknownRemoval) {
    NotificationCenter2& centre = NotificationCenter2::DefaultInstance();
    // Just the address of this local is used, as the identity under which handlers are added and
    // removed.
    int observer = 0;
    std::vector<std::string> calls;
    centre.AddObserver(&observer, "TEAM_DATA_LOAD", NotificationHandler0([&] { calls.push_back("first"); }));
    // Same observer and same name as the line above, so this handler is dropped rather than
    // replacing the first: one post yields "first" alone and the count stays 1.
    centre.AddObserver(&observer, "TEAM_DATA_LOAD", NotificationHandler0([&] { calls.push_back("second"); }));
    centre.PostNotification("TEAM_DATA_LOAD");
    centre.PostNotification("MEMBER_DATA_LOAD");  // nobody: silent
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    centre.RemoveObserver(&observer, "NeverRegistered");
    EXPECT_TRUE(Logged("No need to remove notification not exist", engine::LogLevel::Warning));
    EXPECT_EQ(centre.ObserverCount("TEAM_DATA_LOAD"), 1u);
    // The stored handler captures the local calls by reference, so it must not stay registered
    // beyond this test.
    centre.RemoveObserver(&observer, "TEAM_DATA_LOAD");
    EXPECT_EQ(centre.ObserverCount("TEAM_DATA_LOAD"), 0u);
}

TEST_F(Notifications, EventListenerNamesItsEventExactly) {
    auto* exact = Object("Exact");
    exact->SetActive(false);
    auto* listener = exact->AddComponent<EventListener>();
    listener->eventName = "clickbtnMenu";
    // The two listeners add 1 and 100, so the total tells which of them ran: 1 means the exact
    // name alone, 101 would mean both.
    int calls = 0;
    listener->handler.push_back([&] { ++calls; });
    exact->SetActive(true);

    auto* wrongCase = Object("WrongCase");
    wrongCase->SetActive(false);
    auto* other = wrongCase->AddComponent<EventListener>();
    // Differs from the real event name in letter case only. The lookup is case-sensitive, so the
    // listener ends up with EventName::NONE and the dispatch below passes it by.
    other->eventName = "ClickBtnmenu";
    other->handler.push_back([&] { calls += 100; });
    wrongCase->SetActive(true);
    EXPECT_EQ(other->eventType, EventName::NONE);

    EventDispatcher::Instance().Dispatch<EventName::clickbtnMenu>();
    EXPECT_EQ(calls, 1);
    exact->SetActive(false);
    // The listener's object is inactive by now, so this second dispatch must leave the total at 1.
    EventDispatcher::Instance().Dispatch<EventName::clickbtnMenu>();
    EXPECT_EQ(calls, 1);
}

TEST_F(Notifications, DataBinderWritesTheFormattedOrPlainPayloadIntoALabel) {
    auto* label = Make<engine::Text>("Label");
    auto* binderObject = Object("Binder");
    binderObject->SetActive(false);
    auto* binder = binderObject->AddComponent<EventDataBinder>();
    binder->eventName = "ChangeTextNumMail";
    binder->component = engine::Handle<engine::Component>(label);
    binder->field = "text";
    binder->formatter = std::make_shared<EventDataBinder::StringFilter>();
    // Two different members are called format: this one is the template text, where {0} takes the
    // payload, and the one on the binder is the switch that turns the template on. With "7" the
    // label reads "Mail: 7!".
    binder->formatter->format = "Mail: {0}!";
    binder->format = true;
    binderObject->SetActive(true);
    ASSERT_EQ(static_cast<int>(binder->EventName_), 44);

    EventDispatcher::Instance().Dispatch<EventName::ChangeTextNumMail>(std::string("7"));
    EXPECT_EQ(label->text(), "Mail: 7!");
    // Changed while the binder is active, and it counts from the next dispatch on: "12" arrives
    // without the template.
    binder->format = false;
    EventDispatcher::Instance().Dispatch<EventName::ChangeTextNumMail>(std::string("12"));
    EXPECT_EQ(label->text(), "12");
    // Bound by name to an event that carries a bool, the text cannot take it: refused, logged.
    binderObject->SetActive(false);
    binder->eventName = "ChangeActiveObjectnumMail";
    // Switching the object off and on again makes the binder take up its new eventName.
    binderObject->SetActive(true);
    EventDispatcher::Instance().Dispatch<EventName::ChangeActiveObjectnumMail>(true);
    EXPECT_EQ(label->text(), "12");
    EXPECT_TRUE(Logged("cannot be stored in text"));
}

TEST_F(Notifications, DataBinderWithAnUnknownMemberRegistersNothing) {
    auto* label = Make<engine::Text>("Label");
    auto* binderObject = Object("Binder");
    binderObject->SetActive(false);
    auto* binder = binderObject->AddComponent<EventDataBinder>();
    binder->eventName = "ChangeTextNumMail";
    binder->component = engine::Handle<engine::Component>(label);
    binder->field = "caption";
    binderObject->SetActive(true);
    EXPECT_TRUE(Logged("Cannot find member: Cannot find field or property named \"caption\" of type Text",
                       engine::LogLevel::Info));
    // The event name and the component are valid here; the unknown member alone is enough to keep
    // the binder from registering.
    EXPECT_TRUE(EventDispatcher::Instance().ListenersOf(EventName::ChangeTextNumMail).empty());

    binderObject->SetActive(false);
    binder->field = "";
    binderObject->SetActive(true);
    EXPECT_TRUE(Logged("Either event type, component or target field is not valid", engine::LogLevel::Info));
}

}  // namespace
