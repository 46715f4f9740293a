// The social screens as a player sees them in the default and the small window: the team editor,
// the friends popup and a member's chat and mail tabs hold their texts and buttons on the screen and
// in their panels, none over another, and say what each control does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "data/store/DataLoginUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "social/ChatController.h"
#include "online/EventManager.h"
#include "social/UISocialHandle.h"
#include "social/friends/MyFriends.h"
#include "social/team/TeamScreens.h"
#include "support/MapSceneFixture.h"
#include "support/ScreenFit.h"

namespace {

// Opens the social screens on a running map, once for each window size in
// testsupport::CheckedWindows, and checks texts, visibility and rectangles. SetUp sizes the window
// and stores the player before the map opens; the tests then open a popup through PopupRegistry,
// or a prefab under the social hub, and let time run until its controller can be reached. Child
// and TextOf look into the object tree, and ExpectFits gathers the layout faults of a whole
// screen. What a screen shows depends on state set beforehand, such as the team id, the connection
// and the raised events, so the order inside each test matters.
class SocialScreensFit : public testsupport::MapSceneFixture, public ::testing::WithParamInterface<testsupport::WindowSize> {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        // The size is set before OpenMap, so the map and every popup above it are laid out in the
        // window under test.
        testsupport::SetWindow(GetParam());
        // User 11 is the player in all these tests; the chat board test gives the same id to its
        // odd lines.
        DataLoginUtils::SetSyncUserId(11);
        MarkMapTutorialsDone();
        data->SetTutorial("TUTORIAL_ASKHEART", 1);
        OpenMap(1);
    }
    // The checks here are EXPECT and not ASSERT because a fatal gtest check can't stand in a
    // function that returns a value. After a failure the result may be null, so callers assert on
    // it before they use it.
    UISocialHandle* OpenHub() {
        EXPECT_TRUE(PopupRegistry::Open("PopupUISocial", *UIController::Instance()));
        EXPECT_TRUE(RunUntil([] { return UISocialHandle::instance.get() != nullptr; }, 3));
        // The instance may be set before the hub has settled, so one more second passes before
        // anything is measured.
        RunFor(1);
        return UISocialHandle::instance.get();
    }
    // A null root or a path that isn't there gives null instead of a crash, so the result can go
    // straight into TextOf. Callers that dereference it need the path to exist.
    static engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static std::string TextOf(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }
    // The fatal checks leave only this helper, not the test that called it. The corner names are
    // handed on to ScreenFaults as they come.
    void ExpectFits(engine::GameObject* root, engine::GameObject* panel, std::initializer_list<const char*> corners) {
        ASSERT_NE(root, nullptr);
        ASSERT_NE(panel, nullptr);
        const std::vector<std::string> faults = testsupport::ScreenFaults(root, testsupport::CanvasOf(root), panel, corners);
        // All faults are collected first and printed together, so one run shows everything wrong
        // with the screen at that size.
        EXPECT_TRUE(faults.empty()) << testsupport::Listed(faults);
    }
};

std::string WindowName(const ::testing::TestParamInfo<testsupport::WindowSize>& info) {
    // gtest takes only letters, digits and underscores in a parameter name, hence the "x": a
    // window of 1280 by 720 becomes "1280x720".
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// The editor saves with "Save", names its two rows and draws an arrow on each stepper button.
TEST_P(SocialScreensFit, TheTeamEditorSaysWhatItsControlsDo) {
    ASSERT_NE(OpenHub(), nullptr);
    // OpenTemplate returns the opened object itself, which the test needs to fill the editor,
    // while Open is only asked whether it succeeded.
    engine::GameObject* go = PopupRegistry::OpenTemplate("UIEditTeam", *UIController::Instance());
    ASSERT_NE(go, nullptr);
    TeamData team;
    team.id = 5;
    team.name = "Hot Pans";
    team.type = 1;
    team.require_star = 12;
    // The editor is filled by hand with a known team, so the 12 required stars must come back as
    // the text "12" below.
    go->GetComponent<EditTeamInfo>()->ShowInfoTeam(team);
    RunFor(1);
    EXPECT_EQ(TextOf(Child(go, "Main/BtnSave/Label")), "Save");
    EXPECT_EQ(TextOf(Child(go, "Main/Stars")), "12");
    EXPECT_FALSE(TextOf(Child(go, "Main/TypeCaption")).empty());
    EXPECT_FALSE(TextOf(Child(go, "Main/StarCaption")).empty());
    for (const char* button : {"BtnPrevType", "BtnNextType", "BtnPrevStar", "BtnNextStar"}) {
        // Each name becomes a path such as "Main/BtnPrevType/Arrow"; the button is added to the
        // message because the loop runs over four of them.
        engine::GameObject* arrow = Child(go, std::string("Main/") + button + "/Arrow");
        ASSERT_NE(arrow, nullptr) << button;
        const engine::Image* picture = arrow->GetComponent<engine::Image>();
        ASSERT_TRUE(arrow->activeInHierarchy() && picture) << button << " is a bare square";
        // The direction comes from the name: BtnPrevStar contains "Prev" and expects arrow_left,
        // BtnNextType doesn't and expects arrow_right.
        const std::string way = std::string(button).find("Prev") != std::string::npos ? "left" : "right";
        EXPECT_EQ(picture->sprite(), "UI2020/Social/arrow_" + way) << button;
    }
    ExpectFits(go, Child(go, "Main"), {"BtnClose"});
}

// The friends popup fits, its loading line gives way to the ranking, and an empty list says so.
TEST_P(SocialScreensFit, TheFriendsPopupLoadsAndSaysWhenNoFriendIsThere) {
    ASSERT_TRUE(PopupRegistry::Open("MyFriends", *UIController::Instance()));
    // Opening doesn't promise that the instance is set at once, so the test waits up to 3 seconds
    // for it.
    ASSERT_TRUE(RunUntil([] { return MyFriends::Instance.get() != nullptr; }, 3));
    // Loading gets two seconds to end; the loading line and the rows are read only after that.
    RunFor(2);
    MyFriends* friends = MyFriends::Instance.get();
    ASSERT_NE(friends, nullptr);
    engine::GameObject* root = friends->gameObject();
    EXPECT_FALSE(Child(root, "Frame/Loading")->activeSelf()) << "the loading line never ends";
    EXPECT_EQ(friends->lstFriends.size(), 2u) << "the player and the top chef";
    engine::GameObject* empty = Child(root, "Frame/ListSendAsk/Empty");
    ASSERT_NE(empty, nullptr);
    // activeInHierarchy also needs every parent to be active, so this proves the list around the
    // line is shown, not just the line.
    EXPECT_TRUE(empty->activeInHierarchy());
    EXPECT_EQ(TextOf(empty), "No friends yet");
    ExpectFits(root, Child(root, "Frame"), {"BtnClose"});

    // A second showing keeps the rows it built.
    friends->gameObject()->SetActive(false);
    friends->gameObject()->SetActive(true);
    RunFor(2);
    // Rows built anew on top of the old ones would make 4 here.
    EXPECT_EQ(friends->lstFriends.size(), 2u);
}

// A member's chat and mail pages start below their tabs, and "Ask hearts" is read whole beside its
// heart.
TEST_P(SocialScreensFit, TheChatAndMailPagesKeepClearOfTheirTabs) {
    // The team id is stored before the hub opens, so the hub comes up for a team member and the
    // chat can appear.
    DataLoginUtils::SetSyncTeamId(7);
    UISocialHandle* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(RunUntil([] { return ChatController::instance() != nullptr; }, 2));
    engine::GameObject* chat = ChatController::instance()->gameObject();
    const engine::Rect tabs = Child(chat, "Tabs/BtnTabChat")->rectTransform()->WorldRect();
    for (const char* page : {"TabChat/Scroll", "TabMail"}) {
        const engine::Rect area = Child(chat, page)->rectTransform()->WorldRect();
        // y grows upwards, so the page's top edge may reach the tabs' bottom edge with one unit to
        // spare. With the tabs at y 500 a page top of 501 passes and 502 fails.
        EXPECT_LE(area.yMax(), tabs.y + 1) << page << " " << testsupport::Describe(area) << " runs under the tabs "
                                           << testsupport::Describe(tabs);
    }
    engine::GameObject* ask = Child(chat, "TabChat/BtnAskHeart");
    ASSERT_TRUE(ask && ask->activeInHierarchy());
    EXPECT_FALSE(testsupport::Overlap(Child(ask, "Label")->rectTransform()->WorldRect(), Child(ask, "Icon")->rectTransform()->WorldRect()))
        << "the heart covers the label";
    // The chat is both the screen and the panel here, so its parts are held to its own rectangle,
    // with no corner names given.
    ExpectFits(chat, chat, {});
}

// A member's board fills its page: several whole lines in view between the tabs and the buttons,
// and the field a line is typed in opens over the buttons, on the screen and in the page.
TEST_P(SocialScreensFit, TheChatBoardShowsSeveralLinesAndItsField) {
    DataLoginUtils::SetSyncTeamId(7);
    ASSERT_NE(OpenHub(), nullptr);
    ASSERT_TRUE(RunUntil([] { return ChatController::instance() != nullptr; }, 2));
    ChatController* chat = ChatController::instance();
    std::vector<MessageData> board;
    for (int i = 1; i <= 8; ++i) {
        MessageData line;
        line.request_type = static_cast<int>(MESSAGE_TYPE::CHAT);
        // Odd lines come from the player, 11, and even ones from user 12, so the board mixes own
        // and foreign messages.
        line.user_id = i % 2 ? 11 : 12;
        line.request_id = i;
        line.fullname = "Chef " + std::to_string(i);
        line.msg = "line " + std::to_string(i);
        line.time_request = "2026/12/27 09:59:00";
        board.push_back(line);
    }
    // The board is handed over through the event the chat listens to, so the test chooses exactly
    // which lines it gets.
    EventManager::onGetChatCurrentMsgEvent.Raise(board);
    RunFor(1);
    engine::GameObject* root = chat->gameObject();
    const engine::Rect view = Child(root, "TabChat/Scroll/Viewport")->rectTransform()->WorldRect();
    int whole = 0;
    // A line may have no item, or an inactive one, and is then skipped. Only a bubble wholly
    // inside the viewport counts, so a line cut by the edge adds nothing.
    for (int i = 0; i < static_cast<int>(board.size()); ++i)
        if (engine::GameObject* item = chat->ItemOf(i); item && item->activeInHierarchy())
            for (engine::Image* bubble : item->GetComponentsInChildren<engine::Image>())
                if (bubble->gameObject()->name() == "Bubble" && testsupport::Inside(bubble->rectTransform()->WorldRect(), view)) ++whole;
    EXPECT_GE(whole, 3) << "lines wholly in view on the board " << testsupport::Describe(view);

    // The field is opened by a real tap on the chat button, then given a frame before it is
    // measured.
    ASSERT_TRUE(driver->Tap(chat->btnChat->gameObject()));
    Frame();
    engine::GameObject* field = chat->inputChat->gameObject();
    const engine::Rect typed = testsupport::SeenRect(field);
    // The width tells an opened field from one that is hidden or collapsed, which the checks for
    // staying inside could not do.
    EXPECT_GT(typed.width, 100.f) << "the field is shown";
    EXPECT_TRUE(testsupport::Inside(typed, root->rectTransform()->WorldRect())) << testsupport::Describe(typed) << " leaves the page";
    // The page and the screen are checked apart, since being inside the page proves nothing about
    // the screen if the page itself runs over.
    EXPECT_TRUE(testsupport::Inside(typed, testsupport::CanvasOf(root)->rectTransform()->WorldRect())) << "the field leaves the screen";
    EXPECT_FALSE(testsupport::Overlap(typed, view)) << "the field covers the board";
}

// A member's rank, a medal's number or a plain one, stays on its medal beside the name.
TEST_P(SocialScreensFit, AMembersRankStaysOffTheirName) {
    UISocialHandle* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    engine::GameObject* team = engine::Prefabs::Instantiate("Prefabs/Social/MyTeam", hub->transform());
    ASSERT_NE(team, nullptr);
    engine::GameObject* row = Child(team, "MemberRow");
    // The row is switched on and filled directly, so the test needs no loaded member list.
    row->SetActive(true);
    ItemMember* member = row->GetComponent<ItemMember>();
    ASSERT_NE(member, nullptr);
    // The same row is refilled for each rank; 12 adds a number of two digits, which takes more
    // room than the others.
    for (int rank : {1, 3, 4, 12}) {
        // This local hides the fixture's data member inside the loop.
        MemberData data;
        data.id = 40 + rank;
        data.name = "Chef Ana";
        member->ShowMemberTeam(rank, data);
        Frame();
        const engine::Rect number = Child(row, "RankLabel")->rectTransform()->WorldRect();
        const engine::Rect medal = Child(row, "Rank")->rectTransform()->WorldRect();
        const engine::Rect name = Child(row, "Name")->rectTransform()->WorldRect();
        EXPECT_FALSE(testsupport::Overlap(number, name)) << "rank " << rank << " " << testsupport::Describe(number)
                                                         << " over the name " << testsupport::Describe(name);
        // The middle of the number must lie on the medal: a number at x 10 with width 20 is tested
        // at x 20.
        EXPECT_TRUE(medal.Contains({number.x + number.width / 2, number.y + number.height / 2})) << "rank " << rank;
    }
}

// Offline no friend can come: the popup stops loading at once and says why its lists are empty,
// that alone, with no ranking above it.
TEST_P(SocialScreensFit, OfflineTheFriendsPopupSaysSoAndStopsLoading) {
    // The connection goes before the popup opens, so its first attempt to load already finds the
    // player offline.
    internet.Set(false);
    ASSERT_TRUE(PopupRegistry::Open("MyFriends", *UIController::Instance()));
    ASSERT_TRUE(RunUntil([] { return MyFriends::Instance.get() != nullptr; }, 3));
    // One frame is enough here, where the online test waits two seconds: offline, the loading line
    // must go at once.
    Frame();
    engine::GameObject* root = MyFriends::Instance.get()->gameObject();
    EXPECT_FALSE(Child(root, "Frame/Loading")->activeSelf()) << "nothing is being loaded";
    engine::GameObject* empty = Child(root, "Frame/ListSendAsk/Empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->activeInHierarchy());
    EXPECT_EQ(TextOf(empty), "Friends could not be loaded: you are offline");
    EXPECT_FALSE(Child(root, "Frame/Ranking")->activeInHierarchy()) << "no rows under the line that says none could load";
    // Switching tabs must keep the offline reason and must not bring the ranking back.
    MyFriends::Instance.get()->ShowInbox();
    EXPECT_EQ(TextOf(Child(root, "Frame/ListInbox/Empty")), "Friends could not be loaded: you are offline");
    EXPECT_FALSE(Child(root, "Frame/Ranking")->activeInHierarchy());
    MyFriends::Instance.get()->ShowWave();
    EXPECT_TRUE(Child(root, "Frame/Ranking")->activeInHierarchy()) << "a tab with no list shows the ranking";
    RunFor(1);
    ExpectFits(root, Child(root, "Frame"), {"BtnClose"});
}

// A team list with nothing in it says so; before a search the results say what to do.
TEST_P(SocialScreensFit, AnEmptyTeamListSaysSo) {
    UISocialHandle* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // The hub is already open; from here on there is no team and no connection, so the screens
    // created below have nothing to fill their lists with.
    DataLoginUtils::SetSyncTeamId(0);
    internet.Set(false);
    struct Case {
        const char* screen;
        const char* line;
        const char* text;  // empty: the line stays hidden
    };
    const Case cases[] = {
        {"Prefabs/Social/JoinTeam", "List/Empty", "No teams to join yet"},
        {"Prefabs/Social/Rating", "Global/Empty", "No teams ranked yet"},
        {"Prefabs/Social/MyTeam", "List/Empty", "No members to show yet"},
        {"Prefabs/Social/FindTeam", "Results/Empty", "Type a team name to search"},
    };
    for (const Case& c : cases) {
        engine::GameObject* screen = engine::Prefabs::Instantiate(c.screen, hub->transform());
        ASSERT_NE(screen, nullptr) << c.screen;
        RunFor(0.5);
        engine::GameObject* line = Child(screen, c.line);
        ASSERT_NE(line, nullptr) << c.screen;
        // The first character is zero only for an empty text. Such a case expects the line to be
        // hidden and skips the comparison of its words.
        EXPECT_EQ(line->activeInHierarchy(), *c.text != 0) << c.screen;
        if (*c.text) EXPECT_EQ(TextOf(line), c.text) << c.screen;
        engine::Destroy(screen);
        // Some frames pass after Destroy so that the next case starts without the previous screen
        // under the hub.
        RunFor(0.1);
    }
}

// Every test above runs once per window, with the size in its name.
INSTANTIATE_TEST_SUITE_P(Windows, SocialScreensFit, ::testing::ValuesIn(testsupport::CheckedWindows), WindowName);

}  // namespace
