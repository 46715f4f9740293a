// The team chat of the social hub: its board from the server's history and pushes, the pause after
// the player's own line, the ask-heart countdown, the refused lines, the request items and the two
// panels over the chat.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/language/I18nExtension.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "effects/TextStyle.h"
#include "engine/core/GameObject.h"
#include "engine/net/SocketIo.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "social/ChatController.h"
#include "social/ChatItems.h"
#include "social/ChatStickers.h"
#include "online/EventManager.h"
#include "social/GameSocketManager.h"
#include "social/SocialDataManager.h"
#include "social/UISocialHandle.h"
#include "support/MapSceneFixture.h"

namespace {

// Plays the server's part for the team chat: tests raise the EventManager events that carry
// history, new lines, removals, refusals and allowed times, then read what the board draws or what
// a tap sets off. The fixture makes the player, 11, an ordinary member of team 7, owned by 12,
// before the map and the social hub open. Line() builds the records and In() gives times on the
// server's clock. Item() scrolls a board line into view and returns the row drawing it. Rows are
// reused, so a row should be fetched again after the board changes or scrolls. The first two tests
// need no scene.
constexpr int Me = 11;
constexpr int Mate = 12;

// Every author but the player is named "Ana", whatever the id, which is why the join request of
// user 30 reads "Ana wants to join". Fields not set here keep their defaults, and tests fill in
// expiry, helpers or sticker numbers themselves.
MessageData Line(MESSAGE_TYPE type, int author, int requestId, std::string msg = "") {
    MessageData m;
    m.request_type = static_cast<int>(type);
    m.user_id = author;
    m.request_id = requestId;
    m.msg = std::move(msg);
    m.fullname = author == Me ? "Me" : "Ana";
    m.time_request = "2026/12/27 09:59:00";
    return m;
}

// Formats a moment that many seconds from now in the slashed form the records use. A negative
// number lies in the past, so In(-1) has just expired.
std::string In(int seconds) { return TimeUtils::StableServerTime().AddSeconds(seconds).ToString("yyyy/MM/dd HH:mm:ss"); }

class TeamChat : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        // The base comes first because it prepares `data` and the scene that the lines below rely
        // on.
        MapSceneFixture::SetUp();
        DataLoginUtils::SetSyncUserId(Me);
        DataLoginUtils::SetSyncTeamId(7);
        TeamData team;
        team.id = 7;
        team.name = "Grill Gang";
        team.avatar_id = 3;
        // With another member as owner, join requests stay off the player's board. A test that
        // needs the owner's view sets the team again with owner_id changed.
        team.owner_id = Mate;
        team.join_status = 0;
        // Created only when none exists yet, and before the team is stored, as the team is kept in
        // this object.
        if (!SocialDataManager::Instance())
            engine::GameObject::Create("SocialDataManager")->AddComponent<SocialDataManager>();
        SocialDataManager::Instance()->setTeamData(team);
        // The tutorials are marked as done before the map opens, so that none of them starts over
        // the chat.
        MarkMapTutorialsDone();
        data->SetTutorial("TUTORIAL_ASKHEART", 1);
        OpenMap(1);
        ASSERT_TRUE(PopupRegistry::Open("PopupUISocial", *UIController::Instance()));
        // Opening the popup does not give a chat controller at once, so this waits up to three
        // seconds for it.
        ASSERT_TRUE(RunUntil([] { return ChatController::instance() != nullptr; }, 3));
        chat = ChatController::instance();
        Frame();
    }
    void TearDown() override {
        // Cleared while the manager may still exist, so the team does not pass to a later test.
        if (SocialDataManager* social = SocialDataManager::Instance()) social->setTeamData(std::nullopt);
        MapSceneFixture::TearDown();
    }

    // The item drawing board line `index`, brought on screen first.
    engine::GameObject* Item(int index) {
        // Only lines near the view have a row, so the list scrolls first and gets a frame to fill
        // it. A test that checks where the list stands must call ItemOf() directly, as this call
        // moves it.
        chat->ScrollToItem(index);
        Frame();
        return chat->ItemOf(index);
    }
    static std::string TextAt(engine::GameObject* item, const char* path) {
        engine::Transform* t = item ? item->transform()->Find(path) : nullptr;
        auto* label = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return label ? label->text() : "<none>";
    }
    // Looks at the object's own switch only: a child that is on under a hidden parent still counts
    // as shown.
    static bool Shown(engine::GameObject* item, const char* path) {
        engine::Transform* t = item ? item->transform()->Find(path) : nullptr;
        return t && t->gameObject()->activeSelf();
    }
    static std::string Label(TextStyle* style) { return style->gameObject()->GetComponent<engine::Text>()->text(); }
    static std::string Tr(const std::string& term, const I18nParams& params = {}) { return I18nExtension::GetTextI18n(term, params); }
    // The tips on screen now, by their text.
    static std::vector<std::string> Tips() {
        // Walks the whole canvas, as a tip can sit at any depth. Objects already marked as
        // destroyed may still hang in the tree and are left out, or a finished tip would be
        // counted.
        std::vector<std::string> texts;
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
            for (int i = 0; i < t->childCount(); ++i) {
                engine::Transform* c = t->GetChild(i);
                if (c->gameObject()->name() == "UITips" && !c->gameObject()->IsDestroyed())
                    if (auto* label = c->gameObject()->GetComponentInChildren<engine::Text>()) texts.push_back(label->text());
                walk(c);
            }
        };
        if (canvas) walk(canvas->transform());
        return texts;
    }

    ChatController* chat = nullptr;
};

TEST(TeamChatTemplates, EachKindOfLineHasItsTemplate) {
    // There is no fixture here, and the template depends on whether the author is the signed-in
    // player, so the id has to be set first.
    DataLoginUtils::SetSyncUserId(Me);
    struct Case {
        MESSAGE_TYPE type;
        int author;
        int sticker, category;
        const char* name;
    };
    // Chat lines and requests for help have a "_guest" template for other authors, while green,
    // red and join-request lines look the same whoever wrote them. A kind with no template of its
    // own, such as 42, is drawn as a chat line.
    const Case cases[] = {
        {MESSAGE_TYPE::CHAT, Me, 0, 0, "msg_chat_item"},
        {MESSAGE_TYPE::CHAT, Mate, 0, 0, "msg_chat_item_guest"},
        {MESSAGE_TYPE::CHAT, Mate, 3, 2, "msg_sticker_item_guest"},
        {MESSAGE_TYPE::CHAT, Me, 3, 0, "msg_chat_item"},  // a sticker needs both numbers
        {MESSAGE_TYPE::HEART, Me, 0, 0, "msg_request_live"},
        {MESSAGE_TYPE::BOOST, Mate, 0, 0, "msg_request_boost_guest"},
        {MESSAGE_TYPE::GREEN_MSG, Mate, 0, 0, "msg_green_item"},
        {MESSAGE_TYPE::MEMBER_JOIN, Me, 0, 0, "msg_green_item"},
        {MESSAGE_TYPE::RED_MSG, Mate, 0, 0, "msg_red_item"},
        {MESSAGE_TYPE::MEMBER_LEFT, Mate, 0, 0, "msg_red_item"},
        {MESSAGE_TYPE::REQUEST_JOIN, Mate, 0, 0, "msg_request_join"},
        {MESSAGE_TYPE::YELLOW_MSG, Mate, 0, 0, "msg_chat_item_guest"},
        {MESSAGE_TYPE::UPGRADE_FULL, Me, 0, 0, "msg_chat_item"},
        {static_cast<MESSAGE_TYPE>(42), Mate, 0, 0, "msg_chat_item_guest"},
    };
    for (const Case& c : cases) {
        MessageData m = Line(c.type, c.author, 1);
        m.sticker_id = c.sticker;
        m.sticker_cate = c.category;
        EXPECT_EQ(ChatController::TemplateName(m), c.name) << "kind " << static_cast<int>(c.type);
    }
}

TEST(TeamChatMessage, ReadsTheSocketRecordAndItsHelpers) {
    MessageData m;
    // accepted_users is JSON text inside a JSON string, so it is parsed a second time by
    // ParseAcceptedUsers, which gives the ids as strings.
    ASSERT_TRUE(MessageData::Read(nlohmann::json::parse(
                                      R"({"msg":"hi","user_id":12,"request_id":40,"request_type":0,"accepted_users":"[\"11\",\"13\"]",
            "time_expired":"2026/12/28 10:00:00","sticker_id":0})"),
                                  m));
    EXPECT_EQ(m.msg, "hi");
    EXPECT_EQ(m.request_id, 40);
    EXPECT_TRUE(m.Is(MESSAGE_TYPE::HEART));
    EXPECT_EQ(m.ParseAcceptedUsers(), (std::vector<std::string>{"11", "13"}));
    MessageData copy = m;
    // The order of these three calls matters: the first finds no writing time and nothing cached,
    // the second parses time_expired and keeps it, and the third then returns that kept time.
    EXPECT_EQ(copy.GetExpiredTimeRequest(), engine::DateTime::MinValue) << "no writing time: nothing parsed";
    EXPECT_EQ(copy.GetExpiredTime(), engine::DateTime(2026, 12, 28, 10, 0, 0));
    EXPECT_EQ(copy.GetExpiredTimeRequest(), engine::DateTime(2026, 12, 28, 10, 0, 0)) << "both share the one cached time";
    MessageData unreadable;
    // Unreadable helpers do not make the record fail: Read still succeeds and the list of helpers
    // comes out empty.
    ASSERT_TRUE(MessageData::Read(nlohmann::json::parse(R"({"accepted_users":"not json"})"), unreadable));
    EXPECT_TRUE(unreadable.ParseAcceptedUsers().empty());
}

TEST_F(TeamChat, HistoryShowsInOrderAndHidesJoinRequestsFromMembers) {
    std::vector<MessageData> history = {Line(MESSAGE_TYPE::CHAT, Mate, 1, "first"), Line(MESSAGE_TYPE::REQUEST_JOIN, 30, 2),
                                        Line(MESSAGE_TYPE::CHAT, Me, 3, "second"), Line(MESSAGE_TYPE::MEMBER_JOIN, Mate, 4, "Bo joined"),
                                        Line(MESSAGE_TYPE::CHAT, Mate, 5, "third")};
    EventManager::onGetChatCurrentMsgEvent.Raise(history);
    ASSERT_EQ(chat->messageDatas.size(), 4u) << "the join request is the owner's alone";
    EXPECT_EQ(TextAt(Item(0), "TxtMsg"), "first");
    EXPECT_EQ(TextAt(Item(1), "TxtMsg"), "second");
    EXPECT_NE(Item(1)->GetComponent<ItemChat>(), nullptr);
    EXPECT_NE(Item(2)->GetComponent<ItemMsgJoinTeam>(), nullptr);
    EXPECT_EQ(TextAt(Item(2), "TxtMsg"), "Bo joined");
    EXPECT_EQ(TextAt(Item(3), "TxtMsg"), "third");
    EXPECT_EQ(TextAt(Item(3), "TxtName"), "Ana");

    EventManager::RaiseNewMsgRecieveEvent(Line(MESSAGE_TYPE::REQUEST_JOIN, 31, 6));
    EXPECT_EQ(chat->messageDatas.size(), 4u) << "nor as a new line";

    TeamData owned = *SocialDataManager::MyTeam();
    owned.owner_id = Me;
    SocialDataManager::Instance()->setTeamData(owned);
    // Requests dropped earlier were not kept in messageDatas, so the history has to be raised
    // again for the new owner to see them.
    EventManager::onGetChatCurrentMsgEvent.Raise(history);
    ASSERT_EQ(chat->messageDatas.size(), 5u);
    engine::GameObject* join = Item(1);
    ASSERT_NE(join, nullptr);
    EXPECT_NE(join->GetComponent<ItemMsgAcceptTeam>(), nullptr);
    EXPECT_EQ(TextAt(join, "TxtMsg"), "Ana wants to join the team. Accepts?");
    EXPECT_EQ(TextAt(Item(2), "TxtMsg"), "second") << "a reused item draws its new line";
}

TEST_F(TeamChat, AChangedRequestReplacesItsLineAndARemovalTakesItOff) {
    EventManager::onGetChatCurrentMsgEvent.Raise(std::vector<MessageData>{Line(MESSAGE_TYPE::CHAT, Mate, 1, "hello"), Line(MESSAGE_TYPE::HEART, Mate, 2)});
    ASSERT_EQ(TextAt(Item(1), "TxtNumHeart"), "0/3");
    MessageData helped = Line(MESSAGE_TYPE::HEART, Mate, 2);
    helped.accepted_number = 2;
    // The kind and the request id both match the line on the board, so the count goes from 0/3 to
    // 2/3 and the board stays at two lines.
    EventManager::RaiseNewMsgRecieveEvent(helped);
    ASSERT_EQ(chat->messageDatas.size(), 2u) << "replaced in place";
    EXPECT_EQ(TextAt(Item(1), "TxtNumHeart"), "2/3");

    EventManager::RaiseNewMsgRecieveEvent(Line(MESSAGE_TYPE::HEART, Me, 3));
    // A chat line is not matched by id, so this one joins the board although id 1 is already
    // there. With the heart request above, the board grows from two lines to four.
    EventManager::RaiseNewMsgRecieveEvent(Line(MESSAGE_TYPE::CHAT, Mate, 1, "same id, but a chat line"));
    ASSERT_EQ(chat->messageDatas.size(), 4u) << "a new request and every chat line are appended";

    EventManager::RaiseTeamHasRemoveEvent({2, 99});
    ASSERT_EQ(chat->messageDatas.size(), 3u);
    EXPECT_EQ(chat->messageDatas[0].msg, "hello");
    EXPECT_EQ(chat->messageDatas[1].request_id, 3);
    EXPECT_NE(Item(1)->GetComponent<ItemMsgHeart>(), nullptr);
}

TEST_F(TeamChat, ThePlayersOwnTextLinePausesTheChatButtonForFourSeconds) {
    engine::Button* button = chat->btnChat.get();
    ASSERT_TRUE(button->interactable);
    MessageData sticker = Line(MESSAGE_TYPE::CHAT, Me, 1, "2");
    // Both numbers have to be set, otherwise the record counts as a text line and would start the
    // pause.
    sticker.sticker_id = 2;
    sticker.sticker_cate = 1;
    EventManager::RaiseNewMsgRecieveEvent(sticker);
    Frame();
    EXPECT_TRUE(button->interactable) << "a sticker starts no pause";
    EventManager::RaiseNewMsgRecieveEvent(Line(MESSAGE_TYPE::CHAT, Mate, 2, "theirs"));
    Frame();
    EXPECT_TRUE(button->interactable) << "nor does another member's line";

    EventManager::RaiseNewMsgRecieveEvent(Line(MESSAGE_TYPE::CHAT, Me, 3, "mine"));
    Frame();
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(Label(chat->txtChat.get()), Tr("Social/CHAT_TIME", {{"TIME", "4"}})) << "no time has passed yet";
    RunFor(1.0);
    EXPECT_EQ(Label(chat->txtChat.get()), Tr("Social/CHAT_TIME", {{"TIME", "3"}})) << "whole seconds, cut down";
    RunFor(1.0);
    EXPECT_EQ(Label(chat->txtChat.get()), Tr("Social/CHAT_TIME", {{"TIME", "2"}}));
    EXPECT_FALSE(button->interactable);
    // With the two seconds above this makes 4.5 in all, past the four of the pause.
    RunFor(2.5);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(Label(chat->txtChat.get()), Tr("Social/CHAT_BTN"));
}

// The pause is measured on the server's clock: a device clock an hour ahead of it must not hold the
// chat button grey when the chat shows.
TEST_F(TeamChat, ADeviceClockAheadOfTheServersStartsNoPause) {
    // A handle and not a plain pointer, because closing destroys the hub and Gone() still has to
    // ask about it afterwards.
    engine::Handle<engine::GameObject> hub(UISocialHandle::instance->gameObject());
    UISocialHandle::instance->OnClickCloseButton();
    ASSERT_TRUE(Gone(hub));
    // Puts the server an hour behind the device while no chat is open, so the chat opened next
    // starts with the two clocks already apart.
    TimeUtils::SyncServerTime(engine::Clock::UtcNow().AddHours(-1));
    ASSERT_TRUE(PopupRegistry::Open("PopupUISocial", *UIController::Instance()));
    ASSERT_TRUE(RunUntil([] { return ChatController::instance() != nullptr; }, 3));
    Frame();
    // The earlier controller went with the closed hub, so the fixture's pointer has to be taken
    // again before it is used.
    chat = ChatController::instance();
    EXPECT_TRUE(chat->btnChat->interactable);
    EXPECT_EQ(Label(chat->txtChat.get()), Tr("Social/CHAT_BTN"));
}

TEST_F(TeamChat, TheAskHeartButtonCountsDownToTheServersNextAllowedTime) {
    engine::Button* button = chat->btnAskHeart->GetComponent<engine::Button>();
    const engine::DateTime now = TimeUtils::StableServerTime();
    // The second time is when asking is allowed again and the third is the server's present time;
    // the wait is the difference, here 3600 seconds.
    EventManager::RaiseGetTimeRequestEvent(now, now.AddSeconds(3600), now);
    Frame();
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(Label(chat->txtAskHeart.get()), Tr("Social/ASK_HEART_TIME", {{"TIME", "01h:00m"}}));
    RunFor(1.0);
    // From a full hour up the label shows hours and minutes, below it minutes and seconds: 3600
    // seconds read "01h:00m", and one second later 3599 read "59m:59s".
    EXPECT_EQ(Label(chat->txtAskHeart.get()), Tr("Social/ASK_HEART_TIME", {{"TIME", "59m:59s"}}));

    const engine::DateTime later = TimeUtils::StableServerTime();
    EventManager::RaiseGetTimeRequestEvent(later, later.AddSeconds(59.5), later);
    Frame();
    // Under a minute only seconds are left, with the fraction dropped: 59.5 reads "59s".
    EXPECT_EQ(Label(chat->txtAskHeart.get()), Tr("Social/ASK_HEART_TIME", {{"TIME", "59s"}}));
    RunFor(60.5);
    EXPECT_TRUE(button->interactable) << "the countdown ends by itself";
    EXPECT_EQ(Label(chat->txtAskHeart.get()), Tr("Social/ASK_HEART"));

    // `later` is over a minute old by now, so measured by the running clock about 539 of the 600
    // seconds would remain. The event's own server time equals the allowed time, so the wait is
    // zero.
    EventManager::RaiseGetTimeRequestEvent(later, later.AddSeconds(600), later.AddSeconds(600));
    Frame();
    EXPECT_TRUE(button->interactable) << "the server's time at the allowed time: enabled at once";
}

// On the desktop the player sees the field they type into: it shows along the bottom of the chat
// page while they type, with what they typed and a caret, and goes once Return sends the line.
TEST_F(TeamChat, TheTextFieldShowsWhatIsTypedWithACaretWhileThePlayerTypes) {
    engine::InputField* field = chat->inputChat.get();
    ASSERT_NE(field, nullptr);
    // The field is hidden by a scale of zero and its object is not switched off, so the tests read
    // the scale to tell whether it can be seen.
    EXPECT_EQ(field->transform()->localScale().x, 0.f) << "out of sight before the chat button";
    chat->btnChat->onClick.Invoke();
    Frame();
    ASSERT_TRUE(field->isFocused());
    engine::RectTransform* rect = field->gameObject()->rectTransform();
    const engine::Rect shown = rect->WorldRect();
    const engine::Rect page = chat->tabChat->rectTransform()->WorldRect();
    EXPECT_EQ(field->transform()->localScale().x, 1.f);
    EXPECT_GT(shown.width, page.width * 0.8f) << "wide enough to read a line";
    EXPECT_GE(shown.height, 60.f);
    EXPECT_GE(shown.y, page.y - 0.5f) << "within the page, at its bottom";
    // Over the row of chat buttons and below the lines, so what is typed hides none of them,
    // whatever height the window leaves the page.
    const engine::Rect button = chat->btnChat->gameObject()->rectTransform()->WorldRect();
    const engine::Rect lines = chat->scrollMsg->gameObject()->rectTransform()->WorldRect();
    // A rectangle's y is its lower edge and yMax its upper one. The field must start no higher
    // than the buttons, reach their top and end below the list, each within half a unit.
    EXPECT_LE(shown.y, button.y + 0.5f);
    EXPECT_GE(shown.yMax(), button.yMax() - 0.5f);
    EXPECT_LE(shown.yMax(), lines.y + 0.5f);
    // Typed text goes to the field that has the focus, which is why the focus is asserted first.
    engine::Input::InjectText("hello");
    Frame();
    const std::string drawn = field->GetComponentInChildren<engine::Text>()->text();
    // Checks only that the label starts with "hello", because the caret may or may not be drawn in
    // this frame.
    EXPECT_EQ(drawn.rfind("hello", 0), 0u) << drawn;
    bool caretSeen = drawn == "hello|";
    // The caret blinks, so the label is looked at every 0.05 seconds, up to 40 times, which gives
    // it two seconds to appear.
    for (int i = 0; i < 40 && !caretSeen; ++i) {
        RunFor(0.05);
        caretSeen = field->GetComponentInChildren<engine::Text>()->text() == "hello|";
    }
    EXPECT_TRUE(caretSeen) << "a caret follows the text";
    EXPECT_EQ(field->text(), "hello") << "the caret is drawn, not typed";
    // Press and release go into separate frames, so the field sees the key go down before it comes
    // up again.
    engine::Input::InjectKey(engine::KeyCode::Return, true);
    Frame();
    engine::Input::InjectKey(engine::KeyCode::Return, false);
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->transform()->localScale().x, 0.f) << "the field goes once the line is sent";
    // The scale of zero also shrinks the world rectangle to nothing, which is what keeps the
    // hidden field from catching taps.
    EXPECT_EQ(rect->WorldRect().width, 0.f) << "and takes no tap meant for the buttons it covered";
    EXPECT_EQ(field->GetComponentInChildren<engine::Text>()->text(), "hello") << "no caret left behind";
}

TEST_F(TeamChat, EmptyAndOverlongLinesAreRefusedWithATip) {
    struct Case {
        std::string text;
        const char* tip;  // null: sent
    };
    std::string accented;
    for (int i = 0; i < 299; ++i) accented += "\xC3\xA9";  // one UTF-16 unit, two bytes
    // The limit counts UTF-16 units: 299 are sent and 300 are refused. The accented line is 598
    // bytes but 299 units, so it goes through; the last character adds two units, which makes 301.
    const Case cases[] = {
        {"", "Social/TipText_Chat_Msg_Input"},
        {std::string(299, 'a'), nullptr},
        {std::string(300, 'a'), "Social/TipText_Chat_Msg_Long"},
        {accented, nullptr},
        {accented + "\xF0\x9F\x8D\x94", "Social/TipText_Chat_Msg_Long"},  // a pair of units
    };
    for (const Case& c : cases) {
        // Hands the line straight to the submit step, so the length check is tested without the
        // field taking part.
        chat->OnKeyBoardSubmit(c.text);
        Frame();
        const std::vector<std::string> tips = Tips();
        if (c.tip) EXPECT_EQ(tips, std::vector<std::string>{Tr(c.tip)}) << c.text.size() << " bytes";
        else EXPECT_TRUE(tips.empty()) << c.text.size() << " bytes";
        // The tip has to be gone before the next case, or that case would find two tips in its
        // list.
        RunFor(1.2);
        EXPECT_TRUE(Tips().empty()) << "a tip goes by itself";
    }
}

TEST_F(TeamChat, ARefusedHelpShowsTheServersWordsOverTheList) {
    EventManager::onGetChatCurrentMsgEvent.Raise(std::vector<MessageData>{Line(MESSAGE_TYPE::HEART, Mate, 8)});
    Frame();
    MessageData refused = Line(MESSAGE_TYPE::HEART, Mate, 8, "Already full");
    // A non-zero msg_error marks the answer as a refusal, and msg then holds the words to show.
    // They are shown as they came, not looked up as a term.
    refused.msg_error = 1;
    EventManager::RaiseAcceptItemEvent(refused);
    Frame();
    EXPECT_EQ(Tips(), std::vector<std::string>{"Already full"});
    refused.request_id = 9;
    // Waits until the first tip has left, otherwise the check for no tips would still see it.
    RunFor(1.2);
    EventManager::RaiseAcceptItemEvent(refused);
    Frame();
    EXPECT_TRUE(Tips().empty()) << "no tip for a request not on the board";
}

TEST_F(TeamChat, RequestItemsOfferHelpOnlyWhenThePlayerStillCan) {
    struct Case {
        const char* what;
        MESSAGE_TYPE type;
        int author, accepted;
        std::string helpers, expires;
        std::string count;
        bool help;
    };
    // Help is offered only while all of these hold: places are left, the request has not expired,
    // and the player, 11, is not among the helpers. The second case has room at 1/3 but lists
    // "11". An empty expiry counts as expired.
    const Case cases[] = {
        {"a mate's request two helped", MESSAGE_TYPE::HEART, Mate, 2, R"(["13","14"])", In(3600), "2/3", true},
        {"a mate's request the player helped", MESSAGE_TYPE::HEART, Mate, 1, R"(["11"])", In(3600), "1/3", false},
        {"a full request", MESSAGE_TYPE::HEART, Mate, 3, R"(["13","14","15"])", In(3600), "3/3", false},
        {"an expired request", MESSAGE_TYPE::HEART, Mate, 0, "", In(-1), "0/3", false},
        {"a request without expiry", MESSAGE_TYPE::HEART, Mate, 0, "", "", "0/3", false},
        {"a mate's booster request", MESSAGE_TYPE::BOOST, Mate, 0, "", In(3600), "0/1", true},
        {"a booster request answered", MESSAGE_TYPE::BOOST, Mate, 1, R"(["13"])", In(3600), "1/1", false},
    };
    std::vector<MessageData> board;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        MessageData m = Line(cases[i].type, cases[i].author, 100 + i);
        m.accepted_number = cases[i].accepted;
        m.accepted_users = cases[i].helpers;
        m.time_expired = cases[i].expires;
        // Picks the booster's picture, so 5 has to come back as the sprite "boost_5" below.
        m.object_type = 5;
        board.push_back(m);
    }
    EventManager::onGetChatCurrentMsgEvent.Raise(board);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        engine::GameObject* item = Item(i);
        ASSERT_NE(item, nullptr) << c.what;
        const bool heart = c.type == MESSAGE_TYPE::HEART;
        EXPECT_EQ(TextAt(item, heart ? "TxtNumHeart" : "TxtNumBoost"), c.count) << c.what;
        EXPECT_EQ(Shown(item, "BtnHelp"), c.help) << c.what;
        auto* fill = item->transform()->Find("HelpProgress/Fill")->gameObject()->GetComponent<engine::Image>();
        // The bar fills by helpers over helpers needed, three for a heart and one for a booster:
        // two of three give about 0.667, one of one gives 1.
        EXPECT_NEAR(fill->fillAmount(), static_cast<float>(c.accepted) / (heart ? 3 : 1), 1e-4) << c.what;
        if (!heart) {
            auto* icon = item->transform()->Find("ImgBoost")->gameObject()->GetComponent<engine::Image>();
            EXPECT_EQ(icon->sprite(), "UI2020/ShopBoost/boost_5");
        }
    }
}

// A tap on an ask's help button sends that ask's request id, also from a row the board reused for
// another ask after scrolling.
TEST_F(TeamChat, TheHelpButtonSendsTheAskItsRowShowsNow) {
    if (!GameSocketManager::Instance()) engine::GameObject::Create("GameSocketManager")->AddComponent<GameSocketManager>();
    GameSocketManager* sockets = GameSocketManager::Instance();
    // A client that never connects keeps what is emitted.
    engine::SocketIoOptions options;
    options.url = "ws://127.0.0.1:9/socket.io/";
    options.autoConnect = false;
    options.reconnection = false;
    std::vector<MessageData> board;
    for (int i = 0; i < 12; ++i) {
        MessageData ask = Line(MESSAGE_TYPE::HEART, Mate, 200 + i);
        ask.time_expired = In(3600);
        board.push_back(ask);
    }
    EventManager::onGetChatCurrentMsgEvent.Raise(board);
    // Goes from the first ask to the last and back to the second, so rows are filled again for
    // other asks between taps. The ids sent must be 200, 211 and 201.
    for (int index : {0, 11, 1}) {
        SCOPED_TRACE(index);
        engine::GameObject* item = Item(index);
        ASSERT_NE(item, nullptr);
        engine::Transform* help = item->transform()->Find("BtnHelp");
        ASSERT_TRUE(help && help->gameObject()->activeInHierarchy());
        // A new socket for each round starts with an empty buffer, so the single message found
        // below belongs to this tap.
        sockets->socialSocket = std::make_unique<engine::SocketIo>(options);
        ASSERT_TRUE(driver->Tap(help->gameObject()));
        Frame();
        const std::vector<std::string>& sent = sockets->socialSocket->Buffered();
        ASSERT_EQ(sent.size(), 1u);
        // A Socket.IO event starts with two type digits before its JSON array of event name and
        // argument, so those are cut off before parsing.
        const nlohmann::json packet = nlohmann::json::parse(sent[0].substr(2));
        EXPECT_EQ(packet[0], "team_accept_request_heart");
        // The argument is itself JSON text in a string and needs a parse of its own.
        EXPECT_EQ(nlohmann::json::parse(packet[1].get<std::string>()), (nlohmann::json{{"team_id", 7}, {"request_id", 200 + index}}));
    }
}

TEST_F(TeamChat, ThePlayersOwnHeartRequestLeadsToTheMail) {
    MessageData mine = Line(MESSAGE_TYPE::HEART, Me, 5);
    mine.time_expired = In(3600);
    EventManager::onGetChatCurrentMsgEvent.Raise(std::vector<MessageData>{mine});
    engine::GameObject* item = Item(0);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(Shown(item, "BtnHelp"));
    EXPECT_FALSE(Shown(item, "BtnGo")) << "nobody helped yet";
    mine.accepted_number = 1;
    EventManager::RaiseNewMsgRecieveEvent(mine);
    item = Item(0);
    ASSERT_TRUE(Shown(item, "BtnGo"));
    ASSERT_TRUE(driver->Tap(item->transform()->Find("BtnGo")->gameObject()));
    Frame();
    EXPECT_TRUE(chat->tabMail->activeSelf());
    EXPECT_FALSE(chat->tabChat->activeSelf());
    EXPECT_FALSE(chat->btnTabMail->interactable) << "the shown page's tab takes no taps";
    EXPECT_TRUE(chat->btnTabChat->interactable);
}

TEST_F(TeamChat, StickersAreNumberedByPlaceAndTheEarnedOnesShowWhenOwned) {
    ASSERT_TRUE(driver->Tap(chat->btnSticker->gameObject()));
    Frame();
    StickerController* panel = StickerController::Instane.get();
    ASSERT_NE(panel, nullptr);
    // The list counts from zero, so index 3 is the fourth tab.
    EXPECT_FALSE(panel->categories[3]->activeSelf()) << "no earned emoji, no fourth tab";
    ASSERT_TRUE(driver->Tap(panel->categories[1].get()));
    Frame();
    EXPECT_TRUE(panel->pages[1]->activeSelf());
    EXPECT_FALSE(panel->pages[0]->activeSelf());
    // Both numbers count from one while the lists count from zero: child 3 of page 1 is sticker 4
    // of category 2.
    auto* fourth = panel->contents[1]->transform()->GetChild(3)->gameObject()->GetComponent<ItemSticker>();
    EXPECT_EQ(fourth->sticker_id, 4);
    EXPECT_EQ(fourth->_category, 2);
    ASSERT_TRUE(driver->Tap(fourth->gameObject()));
    Frame();
    // The panel is only switched off when it closes, not destroyed, so the same pointer serves for
    // the second opening below.
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "sending closes the panel";
    EXPECT_TRUE(chat->btnChat->interactable) << "a sticker starts no pause";

    // Gives the player the second of the earned emojis. That is enough to bring up the fourth tab,
    // and within it only emojis[1] shows.
    data->m_DataCurrency().SetEmoji_pawlet_2("owned");
    ASSERT_TRUE(driver->Tap(chat->btnSticker->gameObject()));
    Frame();
    EXPECT_TRUE(panel->pages[0]->activeSelf()) << "each opening starts on the first page";
    EXPECT_TRUE(panel->categories[3]->activeSelf());
    EXPECT_FALSE(panel->emojis[0]->activeSelf());
    EXPECT_TRUE(panel->emojis[1]->activeSelf());
    EXPECT_FALSE(panel->emojis[2]->activeSelf());
}

TEST_F(TeamChat, TheBoosterRequestKeepsOnlyTheLastChoice) {
    ASSERT_TRUE(driver->Tap(chat->btnAskBoost->gameObject()));
    Frame();
    AskBoostController* panel = AskBoostController::Instance.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_GE(panel->lstItemBoost.size(), 2u);
    ItemSelectBoost* a = panel->lstItemBoost[0].get();
    ItemSelectBoost* b = panel->lstItemBoost[1].get();
    ASSERT_TRUE(driver->Tap(a->gameObject()));
    ASSERT_TRUE(driver->Tap(b->gameObject()));
    // The choice is a static field holding one id, so the second tap overwrites the first and the
    // first item has to lose its check mark.
    EXPECT_EQ(AskBoostController::id_boost_select, b->idBoost);
    EXPECT_FALSE(a->objCheck->activeSelf());
    EXPECT_TRUE(b->objCheck->activeSelf());
    ASSERT_TRUE(driver->Tap(panel->transform()->Find("BtnAsk")->gameObject()));
    Frame();
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    ASSERT_TRUE(driver->Tap(chat->btnAskBoost->gameObject()));
    Frame();
    // Zero stands for no choice. Being static, the id would outlive the closed panel, so opening
    // has to reset it along with the check marks.
    EXPECT_EQ(AskBoostController::id_boost_select, 0) << "each opening starts without a choice";
    EXPECT_FALSE(b->objCheck->activeSelf());
}

// A line from another member: shown at once to a player reading the newest lines; counted on the
// newest-message button for one who scrolled up, until they come back down.
TEST_F(TeamChat, ANewLineShowsAtOnceAtTheBottomAndIsCountedForAPlayerScrolledUp) {
    std::vector<MessageData> history;
    for (int i = 1; i <= 20; ++i) history.push_back(Line(MESSAGE_TYPE::CHAT, Mate, i, "line " + std::to_string(i)));
    EventManager::onGetChatCurrentMsgEvent.Raise(history);
    Frame();
    engine::GameObject* button = chat->btnNewMsg->gameObject();
    EXPECT_FALSE(button->activeSelf()) << "nothing unseen";

    EventManager::RaiseNewMsgRecieveEvent(Line(MESSAGE_TYPE::CHAT, Mate, 21, "fresh"));
    Frame();
    // Uses ItemOf() and not Item(), because Item() would scroll to the line itself and hide
    // whether the list had moved there alone.
    EXPECT_EQ(TextAt(chat->ItemOf(20), "TxtMsg"), "fresh") << "on screen without a tap";
    EXPECT_TRUE(chat->scrollMsg->ShowsEnd());
    EXPECT_FALSE(button->activeSelf());

    // Leaves the end of the list, which decides whether the next lines are shown at once or
    // counted.
    chat->ScrollToItem(0);
    Frame();
    EventManager::RaiseNewMsgRecieveEvent(Line(MESSAGE_TYPE::CHAT, Mate, 22, "while away"));
    EventManager::RaiseNewMsgRecieveEvent(Line(MESSAGE_TYPE::CHAT, Mate, 23, "and again"));
    Frame();
    EXPECT_EQ(chat->scrollMsg->firstVisibleIndex(), 0) << "a player reading older lines is not moved";
    ASSERT_TRUE(button->activeInHierarchy());
    EXPECT_EQ(chat->unseenLines(), 2);
    EXPECT_EQ(TextAt(button, "Unseen/Count"), "2");
    ASSERT_TRUE(driver->Tap(button));
    Frame();
    EXPECT_EQ(TextAt(chat->ItemOf(22), "TxtMsg"), "and again");
    EXPECT_FALSE(button->activeSelf());

    // Scrolling down by hand clears the count too.
    chat->ScrollToItem(0);
    Frame();
    EventManager::RaiseNewMsgRecieveEvent(Line(MESSAGE_TYPE::CHAT, Mate, 24, "one more"));
    Frame();
    ASSERT_TRUE(button->activeSelf());
    chat->ScrollToItem(23);
    Frame();
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(chat->unseenLines(), 0);
}

TEST_F(TeamChat, TheMouseWheelScrollsTheList) {
    std::vector<MessageData> history;
    for (int i = 1; i <= 20; ++i) history.push_back(Line(MESSAGE_TYPE::CHAT, Mate, i, "line " + std::to_string(i)));
    EventManager::onGetChatCurrentMsgEvent.Raise(history);
    Frame();
    // The list stands at its end here, so this is the top line in view while the newest is
    // showing, not the index of the newest line.
    const int last = chat->scrollMsg->firstVisibleIndex();
    engine::Vec2 over;
    ASSERT_TRUE(engine::HeadlessDriver::ScreenPointOf(chat->ItemOf(19), over));
    // The wheel acts on what is under the pointer, so the pointer is first put over the newest
    // row, which is on screen.
    engine::Input::InjectPointerMove(0, over);
    Frame();
    for (int notch = 0; notch < 7; ++notch) {
        engine::Input::InjectWheel({0, 1});
        Frame();
    }
    // Gives the scrolling time to settle before the position is read.
    RunFor(0.5);
    EXPECT_LE(chat->scrollMsg->firstVisibleIndex(), last - 1) << "seven notches up show older lines";
    EXPECT_FALSE(chat->scrollMsg->ShowsEnd());
    // Twenty notches down are well over the seven up, so the list has to stop at its end.
    for (int notch = 0; notch < 20; ++notch) {
        engine::Input::InjectWheel({0, -1});
        Frame();
    }
    RunFor(0.5);
    EXPECT_TRUE(chat->scrollMsg->ShowsEnd()) << "and back down to the newest";
}

// How long ago a line was said keeps counting while the chat is open.
TEST_F(TeamChat, ALinesAgoTextMovesOnWhileItIsShown) {
    MessageData line = Line(MESSAGE_TYPE::CHAT, Mate, 1, "hi");
    line.time_request = In(-90);
    EventManager::onGetChatCurrentMsgEvent.Raise(std::vector<MessageData>{line});
    engine::GameObject* item = Item(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(TextAt(item, "TxtTime"), "a minute ago");
    // The line is 90 seconds old at first and about 151 after this, which crosses the two-minute
    // mark. Whole minutes are shown, so the text goes from one to two with no new event raised.
    RunFor(61.5);
    EXPECT_EQ(TextAt(chat->ItemOf(0), "TxtTime"), "2 minutes ago");
}

// A sticker sits by the avatar of whoever sent it, on either side.
TEST_F(TeamChat, AStickerSitsByItsSendersAvatar) {
    MessageData mine = Line(MESSAGE_TYPE::CHAT, Me, 1);
    MessageData theirs = Line(MESSAGE_TYPE::CHAT, Mate, 2);
    for (MessageData* m : {&mine, &theirs}) {
        m->sticker_cate = 1;
        m->sticker_id = 1;
    }
    EventManager::onGetChatCurrentMsgEvent.Raise(std::vector<MessageData>{mine, theirs});
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        engine::GameObject* item = Item(index);
        ASSERT_NE(item, nullptr);
        engine::Transform* sticker = item->transform()->Find("ImgSticker");
        engine::Transform* frame = item->transform()->Find("ImgFrame");
        ASSERT_TRUE(sticker && frame);
        const engine::Rect s = sticker->gameObject()->rectTransform()->WorldRect();
        const engine::Rect f = frame->gameObject()->rectTransform()->WorldRect();
        // Measures from whichever side the sticker is on. With the frame from 100 to 160, a
        // sticker from 170 to 270 and one from 0 to 90 both give a gap of 10. One from 150 to 250
        // overlaps and gives 100 - 250 = -150, which fails the first check.
        const float gap = s.x >= f.xMax() ? s.x - f.xMax() : f.x - s.xMax();
        EXPECT_GE(gap, 0.f) << "beside the avatar, not over it";
        EXPECT_LE(gap, 30.f) << "and close to it";
    }
}

}  // namespace
