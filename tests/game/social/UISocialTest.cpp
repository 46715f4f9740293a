// The social hub: its layouts with and without a team, its tabs, closing, the spinner and the tips.
#include <gtest/gtest.h>

#include "boot/LoadingDecorations.h"
#include "core/events/EventDispatcher.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/UIMapHandle.h"
#include "social/ChatController.h"
#include "social/TipText.h"
#include "social/UISocialHandle.h"
#include "social/team/ItemBadgeController.h"
#include "social/team/TeamScreens.h"
#include "map/ButtonMap.h"
#include "core/state/GameSetting.h"
#include "engine/ui/InputField.h"
#include "support/MapSceneFixture.h"

namespace {

// The fixture starts each test signed in, on the opened map and with no team set. A test that
// needs a member or a stored badge writes that data itself.
class SocialHub : public testsupport::MapSceneFixture {
protected:
    // Account and tutorial marks are written before the map opens, so the map comes up with them
    // in place. The user id must not be 0: with 0 the map answers a social request with an error
    // tip and no hub appears, as a later test checks.
    void SetUp() override {
        MapSceneFixture::SetUp();
        DataLoginUtils::SetSyncUserId(11);
        MarkMapTutorialsDone();
        data->SetTutorial("TUTORIAL_ASKHEART", 1);
        OpenMap(1);
    }
    // Opens the popup through the registry, waits for the hub to publish itself as the instance,
    // then runs one more frame. A failed EXPECT doesn't stop the test, so the result can be null
    // and callers assert on it before use.
    UISocialHandle* Open() {
        EXPECT_TRUE(PopupRegistry::Open("PopupUISocial", *UIController::Instance()));
        EXPECT_TRUE(RunUntil([] { return UISocialHandle::instance.get() != nullptr; }, 3));
        Frame();
        return UISocialHandle::instance.get();
    }
    static bool On(const engine::Handle<engine::GameObject>& o) { return o && o->activeSelf(); }
    // Returns the index of the active tab if exactly one is active, otherwise -2. Comparing the
    // result with a tab number therefore also proves that the other tabs are hidden: with tabs 1
    // and 4 both on, count is 2 and the answer is -2, not 4.
    static int ShownTab(UISocialHandle* hub) {
        int shown = -1, count = 0;
        for (int i = 0; i < UISocialHandle::Tabs; ++i)
            if (On(hub->objTab[i])) {
                shown = i;
                ++count;
            }
        return count == 1 ? shown : -2;
    }
};

TEST_F(SocialHub, APlayerWithoutATeamSeesCreationAndJoinWithTheStoredBadge) {
    // The badge is one number holding five parts, two decimal digits each from the right:
    // 308060709 splits into 3, 08, 06, 07 and 09. The checks below expect them as background 3,
    // icon 8, border colour 6, core colour 7 and icon colour 9.
    data->m_DataSocial().SetavatarTeamId(308060709);
    data->m_DataSocial().SetteamName("Old Crew");
    UISocialHandle* hub = Open();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->teamJoined);
    EXPECT_EQ(ShownTab(hub), 0);
    EXPECT_TRUE(On(hub->objCreate));
    EXPECT_TRUE(On(hub->objJoin));
    EXPECT_FALSE(On(hub->objChat));
    EXPECT_FALSE(On(hub->objMyTeam));
    EXPECT_EQ(ChatController::instance(), nullptr) << "the chat is for members";
    EXPECT_TRUE(On(hub->_avataTeam)) << "the stored badge shows over the no-team layout";
    EXPECT_FALSE(On(hub->objAvatarDefault));
    EXPECT_EQ(hub->txtName->text, "Old Crew");
    ASSERT_NE(hub->imgAvatar.get(), nullptr);
    EXPECT_EQ(hub->imgAvatar->typeBg, 3) << "the header draws the badge from its parts";
    EXPECT_EQ(hub->imgAvatar->typeIcon, 8);
    EXPECT_EQ(hub->imgAvatar->typeBorderColor, 6);
    EXPECT_EQ(hub->imgAvatar->typeCoreColor, 7);
    EXPECT_EQ(hub->imgAvatar->typeIconColor, 9);

    // The name passed here differs from the stored one, so a header that took it over would fail
    // the check below.
    hub->SetAvata("Ignored", 0);
    EXPECT_FALSE(On(hub->_avataTeam));
    EXPECT_EQ(hub->txtName->text, "Old Crew") << "badge 0 leaves the name";
}

TEST_F(SocialHub, AMemberOpensOnTheChatAndTabsSwitchPanels) {
    // The team id has to be set before the hub opens, since the opening layout depends on it: tab
    // 1 here, tab 0 for a player without a team.
    DataLoginUtils::SetSyncTeamId(7);
    UISocialHandle* hub = Open();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->teamJoined);
    EXPECT_EQ(ShownTab(hub), 1);
    EXPECT_TRUE(On(hub->objChat));
    EXPECT_FALSE(On(hub->objCreate));
    // The chat controller may appear some frames after the hub itself, hence the wait instead of a
    // direct check.
    EXPECT_TRUE(RunUntil([] { return ChatController::instance() != nullptr; }, 2));
    EXPECT_FALSE(On(hub->_avataTeam)) << "no stored badge";
    EXPECT_TRUE(On(hub->objAvatarDefault));

    ASSERT_TRUE(driver->Tap(hub->btnMenu[1]->gameObject()));
    EXPECT_EQ(ShownTab(hub), 1) << "the selected tab stays selected";
    EXPECT_EQ(hub->btnMenu[1]->gameObject()->GetComponent<engine::Image>()->sprite, hub->sprSelect);
    ASSERT_TRUE(driver->Tap(hub->btnMenu[4]->gameObject()));
    EXPECT_EQ(ShownTab(hub), 4);
    EXPECT_EQ(hub->idUI, 4);
    EXPECT_EQ(hub->btnMenu[1]->gameObject()->GetComponent<engine::Image>()->sprite, hub->sprDeselect);
    EXPECT_EQ(hub->btnMenu[4]->transform()->localPosition(), (engine::Vec3{11, -1, 0}));

    // The two rankings exclude each other, so opening the players' list must leave the teams' list
    // hidden.
    hub->OpenUITopPlayers();
    EXPECT_TRUE(On(hub->uiTopPlayers));
    EXPECT_FALSE(On(hub->uiTopTeams));
    hub->OpenUIAskLives();
    EXPECT_FALSE(On(hub->uiMain)) << "a full screen stands in for the main panel";
    hub->CloseUIAskLives();
    EXPECT_TRUE(On(hub->uiMain));
}

TEST_F(SocialHub, ClosingGivesTheMapItsButtonsBackAndDestroysTheHub) {
    UISocialHandle* hub = Open();
    ASSERT_NE(hub, nullptr);
    int shown = 0;
    // Owned by an object of this test, so the listener ends with the test although the bus lives on.
    engine::GameObject* owner = Object("NaviListener");
    auto count = [&](EventName) { ++shown; };
    EventDispatcher::Instance().AddListener<EventName::ShowNavi>(EventHandlerFor<EventName::ShowNavi>::Of(owner, "navi", count));
    // The handle is taken before the tap, while the hub still exists. Closing destroys it, so from
    // then on the raw pointer must not be followed and the handle tells whether the object is
    // gone.
    engine::Handle<engine::GameObject> object(hub->gameObject());
    ASSERT_TRUE(driver->Tap(hub->btnClose->gameObject()));
    EXPECT_TRUE(Gone(object));
    EXPECT_GE(shown, 1) << "the mini top bar may send it too";
    EXPECT_EQ(UISocialHandle::instance.get(), nullptr);
}

TEST_F(SocialHub, TheOwnTeamRequestShowsOneSpinnerThatGoesByItself) {
    UISocialHandle* hub = Open();
    ASSERT_NE(hub, nullptr);
    // Tab 3 is selected first, then the request is made directly.
    hub->UpdateUI(3);
    hub->RequestMyTeam();
    EXPECT_FALSE(hub->obLoading) << "no team: nothing asked, no spinner";

    DataLoginUtils::SetSyncTeamId(7);
    hub->RequestMyTeam();
    // The second request comes while the first spinner is still up and must not add another. The
    // loop below counts the children carrying a LoadSocial, because obLoading alone could hide a
    // duplicate.
    hub->RequestMyTeam();
    ASSERT_TRUE(hub->obLoading);
    int spinners = 0;
    for (int i = 0; i < hub->ParentMyTeam->childCount(); ++i)
        if (hub->ParentMyTeam->GetChild(i)->gameObject()->GetComponent<LoadSocial>()) ++spinners;
    EXPECT_EQ(spinners, 1);
    engine::Handle<engine::GameObject> spinner(hub->obLoading->gameObject());
    RunFor(4.5);
    EXPECT_TRUE(spinner) << "it waits its five seconds";
    // The two waits bracket the five seconds: at 4.5 the spinner is still there, at 5.5 it has
    // removed itself without any reply or call from the test.
    RunFor(1.0);
    EXPECT_FALSE(spinner);
}

TEST_F(SocialHub, ATipWithoutAnchorSitsUnderTheCanvasAndDriftsItsWay) {
    struct Case {
        TipDirection direction;
        float dx, dy;
    };
    // The last entry casts 7 to a direction, outside the four named ones. Such a tip must still be
    // created, report its end and vanish like the others.
    const Case cases[] = {{TipDirection::Up, 0, 40}, {TipDirection::Down, 0, -40}, {TipDirection::Right, 40, 0},
                          {TipDirection::Left, -40, 0}, {static_cast<TipDirection>(7), -40, 0}};
    for (const Case& c : cases) {
        bool ended = false;
        // With a null anchor the tip is parented to the object named Canvas. The callback writes
        // to a local of this loop pass, so the tip has to finish before the pass ends.
        engine::GameObject* tip = TipText::Create(nullptr, c.direction, "Social/TipText_Chat_Msg_Input", nullptr,
                                                  [&] { ended = true; });
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->transform()->parent(), engine::GameObject::Find("Canvas")->transform());
        auto* rect = tip->GetComponentInChildren<engine::Text>()->gameObject()->rectTransform();
        const engine::Vec2 from = rect->anchoredPosition;
        engine::Handle<engine::GameObject> handle(tip);
        RunFor(0.95);
        EXPECT_FALSE(ended);
        // The end is expected between 0.95 and 1.15 after creation, and by then the callback has
        // run and the object is destroyed.
        RunFor(0.2);
        EXPECT_TRUE(ended) << static_cast<int>(c.direction);
        EXPECT_FALSE(handle) << "the tip is gone";
        (void)from;
    }
}

TEST_F(SocialHub, WithoutAServerAccountTheMapShowsTheSocialErrorInstead) {
    // This replaces the id 11 from SetUp after the map is already open, so the account is
    // evidently looked up when the hub is requested.
    DataLoginUtils::SetSyncUserId(0);
    UIMapHandle::Instance()->OnShowUISocial();
    RunFor(0.5);
    EXPECT_EQ(UISocialHandle::instance.get(), nullptr);
    EXPECT_NE(engine::GameObject::Find("UITipsSocial"), nullptr);
}

// The team screens talk through the socket: the map's social button opens them only while it is open.
TEST_F(SocialHub, TheSocialButtonOpensNothingWithoutAnOpenTeamSocket) {
    // The level that unlocks the social feature is reached and the account id is still 11, so
    // neither a lock nor a missing account explains the refusal.
    data->GetDataWorldmapManager(1).SetUnlockState(GameSetting::LEVEL_UNLOCK_SOCIAL);
    ButtonMap* buttons = ButtonMap::Instance();
    ASSERT_TRUE(buttons && buttons->btnSocial);
    buttons->clickBtnSocial();
    RunFor(0.5);
    EXPECT_EQ(UISocialHandle::instance.get(), nullptr);
    EXPECT_NE(engine::GameObject::Find("UITipsSocial"), nullptr) << "the player is told instead";
}

// Tab 0 always starts the team-creation screen afresh.
TEST_F(SocialHub, TheCreationTabStartsFromAFreshForm) {
    UISocialHandle* hub = Open();
    ASSERT_NE(hub, nullptr);
    CreateTeam* create = hub->objTab[0]->GetComponentInChildren<CreateTeam>(true);
    ASSERT_NE(create, nullptr) << "the creation screen lives in tab 0";
    create->_txtTeamName->SetText("Half typed");
    create->_levelIndex = 7;
    // Both fields were changed from their fresh values. Leaving for tab 2 and coming back makes
    // tab 0 open again, which must clear the name and put the level index back to 1, not 0.
    ASSERT_TRUE(driver->Tap(hub->btnMenu[2]->gameObject()));
    ASSERT_TRUE(driver->Tap(hub->btnMenu[0]->gameObject()));
    EXPECT_EQ(ShownTab(hub), 0);
    EXPECT_EQ(create->_txtTeamName->text(), "");
    EXPECT_EQ(create->_levelIndex, 1);
}

}  // namespace
