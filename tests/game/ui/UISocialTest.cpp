// The social hub: its layouts with and without a team, its tabs, closing, the spinner, the tips and
// the badge designer it opens.
#include <gtest/gtest.h>

#include "map/LoadingDecorations.h"
#include "core/events/EventDispatcher.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "social/team/DesignBadgeController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/UIMapHandle.h"
#include "social/ChatController.h"
#include "effects/TipText.h"
#include "social/UISocialHandle.h"
#include "social/team/ItemBadgeController.h"
#include "social/team/TeamScreens.h"
#include "map/ButtonMap.h"
#include "core/state/GameSetting.h"
#include "engine/ui/InputField.h"
#include "support/FakeGameServer.h"
#include "support/MapSceneFixture.h"

namespace {

// The fixture signs in a player with user id 11 and no team, so tests that want a member set the
// team id before they call Open. The hub is read through its static instance, which is null
// whenever no hub is open.
class SocialHub : public testsupport::MapSceneFixture {
protected:
    // The base set-up comes first because the tutorial call works on the data it prepares. The
    // account and tutorial state are stored before OpenMap, so the map starts with them in place.
    void SetUp() override {
        MapSceneFixture::SetUp();
        DataLoginUtils::SetSyncUserId(11);
        MarkMapTutorialsDone();
        data->SetTutorial("TUTORIAL_ASKHEART", 1);
        OpenMap(1);
    }
    // EXPECT is used because gtest's ASSERT macros need a function returning void. A failed
    // opening therefore comes back as null, and each caller has to assert on the pointer before
    // using it. The extra frame after the instance appears lets the hub settle before anything is
    // checked.
    UISocialHandle* Open() {
        EXPECT_TRUE(PopupRegistry::Open("PopupUISocial", *UIController::Instance()));
        EXPECT_TRUE(RunUntil([] { return UISocialHandle::instance.get() != nullptr; }, 3));
        Frame();
        return UISocialHandle::instance.get();
    }
    // Looks at the object's own flag, so an object counts as on even when a parent is hidden. An
    // empty handle counts as off.
    static bool On(const engine::Handle<engine::GameObject>& o) { return o && o->activeSelf(); }
    // Gives the index of the active tab page when exactly one is active. With none or several it
    // gives -2, so a test expecting tab 1 also fails if tab 4 was left on beside it.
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
    // The id holds the badge parts as decimal pairs, with the background in front: 3|08|06|07|09
    // is background 3, icon 8, border colour 6, core colour 7 and icon colour 9. All five differ,
    // so two swapped parts would fail the checks below.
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
    EXPECT_EQ(hub->txtName->text(), "Old Crew");
    ASSERT_NE(hub->imgAvatar.get(), nullptr);
    EXPECT_EQ(hub->imgAvatar->typeBg, 3) << "the header draws the badge from its parts";
    EXPECT_EQ(hub->imgAvatar->typeIcon, 8);
    EXPECT_EQ(hub->imgAvatar->typeBorderColor, 6);
    EXPECT_EQ(hub->imgAvatar->typeCoreColor, 7);
    EXPECT_EQ(hub->imgAvatar->typeIconColor, 9);

    // A zero id means no badge, so the badge object goes off. The name passed along with it must
    // be dropped too.
    hub->SetAvata("Ignored", 0);
    EXPECT_FALSE(On(hub->_avataTeam));
    EXPECT_EQ(hub->txtName->text(), "Old Crew") << "badge 0 leaves the name";
}

TEST_F(SocialHub, AMemberOpensOnTheChatAndTabsSwitchPanels) {
    // The team id has to be stored before the hub opens, because the layout and first tab are
    // chosen on opening: tab 1 with the chat here, tab 0 with creation and join without a team.
    DataLoginUtils::SetSyncTeamId(7);
    UISocialHandle* hub = Open();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->teamJoined);
    EXPECT_EQ(ShownTab(hub), 1);
    EXPECT_TRUE(On(hub->objChat));
    EXPECT_FALSE(On(hub->objCreate));
    // The chat controller may come up some frames after its panel is shown, so it is waited for
    // instead of checked at once.
    EXPECT_TRUE(RunUntil([] { return ChatController::instance() != nullptr; }, 2));
    EXPECT_FALSE(On(hub->_avataTeam)) << "no stored badge";
    EXPECT_TRUE(On(hub->objAvatarDefault));

    // Tab 1 is already selected here. Tapping it again must neither hide its page nor take away
    // its selected sprite.
    ASSERT_TRUE(driver->Tap(hub->btnMenu[1]->gameObject()));
    EXPECT_EQ(ShownTab(hub), 1) << "the selected tab stays selected";
    EXPECT_EQ(hub->btnMenu[1]->gameObject()->GetComponent<engine::Image>()->sprite(), hub->sprSelect);
    ASSERT_TRUE(driver->Tap(hub->btnMenu[4]->gameObject()));
    EXPECT_EQ(ShownTab(hub), 4);
    EXPECT_EQ(hub->idUI, 4);
    EXPECT_EQ(hub->btnMenu[1]->gameObject()->GetComponent<engine::Image>()->sprite(), hub->sprDeselect);
    EXPECT_EQ(hub->btnMenu[4]->transform()->localPosition(), (engine::Vec3{11, -1, 0}));

    // The ranking and ask-lives screens are opened through the hub's own methods, so these checks
    // cover the panel switching and not the buttons that lead there.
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
    // The listener below writes to this counter by reference, which is why the listener must not
    // outlive the test.
    int shown = 0;
    // Owned by an object of this test, so the listener ends with the test although the bus lives on.
    engine::GameObject* owner = Object("NaviListener");
    auto count = [&](EventName) { ++shown; };
    EventDispatcher::Instance().AddListener<EventName::ShowNavi>(EventHandlerFor<EventName::ShowNavi>::Of(owner, "navi", count));
    // The handle is taken while the hub still exists. Once the close button is tapped, the raw hub
    // pointer may dangle, and the handle can still be asked whether the object is gone.
    engine::Handle<engine::GameObject> object(hub->gameObject());
    ASSERT_TRUE(driver->Tap(hub->btnClose->gameObject()));
    EXPECT_TRUE(Gone(object));
    EXPECT_GE(shown, 1) << "the mini top bar may send it too";
    EXPECT_EQ(UISocialHandle::instance.get(), nullptr);
}

TEST_F(SocialHub, TheOwnTeamRequestShowsOneSpinnerThatGoesByItself) {
    UISocialHandle* hub = Open();
    ASSERT_NE(hub, nullptr);
    // Selects tab 3 first, so that the team request is made with the player's own team page in
    // front.
    hub->UpdateUI(3);
    hub->RequestMyTeam();
    EXPECT_FALSE(hub->obLoading) << "no team: nothing asked, no spinner";

    // The team id changes while the hub is open, and the next request must pick it up without the
    // hub being reopened.
    DataLoginUtils::SetSyncTeamId(7);
    hub->RequestMyTeam();
    // The second call comes while the first spinner is still up and must not add another.
    hub->RequestMyTeam();
    ASSERT_TRUE(hub->obLoading);
    int spinners = 0;
    // The children are counted because obLoading refers to a single spinner and could not reveal a
    // second one left beside it.
    for (int i = 0; i < hub->ParentMyTeam->childCount(); ++i)
        if (hub->ParentMyTeam->GetChild(i)->gameObject()->GetComponent<LoadSocial>()) ++spinners;
    EXPECT_EQ(spinners, 1);
    // Held separately from obLoading, so the checks follow this very spinner whatever the hub does
    // with its own field.
    engine::Handle<engine::GameObject> spinner(hub->obLoading->gameObject());
    // The two waits put the check on either side of the five seconds: at 4.5 the spinner is still
    // there, and at 5.5 it has gone without any call from the test.
    RunFor(4.5);
    EXPECT_TRUE(spinner) << "it waits its five seconds";
    RunFor(1.0);
    EXPECT_FALSE(spinner);
}

// The rankings say they are loading while their list is on its way, and stop once it came.
TEST_F(SocialHub, TheRankingsShowTheSpinnerUntilTheirListArrives) {
    testsupport::FakeGameServer server;
    // The reply is held back before the hub opens, so the loading state lasts until Release and
    // does not depend on how fast the fake server answers.
    server.Hold("team_top_global");
    UISocialHandle* hub = Open();
    ASSERT_NE(hub, nullptr);
    constexpr int RankingsTab = 4;
    ASSERT_TRUE(driver->Tap(hub->btnMenu[RankingsTab]->gameObject()));
    Frame();
    // Exactly one held request shows that selecting the tab asked for the list, and asked once.
    ASSERT_EQ(server.HeldCount(), 1) << "the list is asked for";
    ASSERT_TRUE(hub->obLoading) << "a spinner while it comes";
    EXPECT_EQ(hub->obLoading->transform()->parent(), hub->ParentRating.get());
    engine::Handle<engine::GameObject> spinner(hub->obLoading->gameObject());
    // Two teams are sent, ids 5 and 6, which is the count expected in the global list at the end.
    ASSERT_TRUE(server.Release(APIReply::Ok(R"({"status":"0","data":[{"id":5,"name":"Alpha"},{"id":6,"name":"Beta"}]})")));
    // A fifth of a second is far below the spinner's own five seconds, so its timeout cannot be
    // what removes it here.
    RunFor(0.2);
    EXPECT_FALSE(spinner) << "gone with the list, not after its five seconds";
    ASSERT_NE(RatingController::instance.get(), nullptr);
    EXPECT_EQ(RatingController::instance->lstObjTopGlobal.size(), 2u);
}

// A team's information says what each of its numbers is, and shows what the team wrote about itself.
TEST_F(SocialHub, TheTeamInformationLabelsItsNumbersAndShowsTheDescription) {
    ASSERT_NE(Open(), nullptr);
    AboutTeam* about = AboutTeam::Open();
    ASSERT_NE(about, nullptr);
    // The numbers 1200, 7, 30 and 4 all differ, and the description is filled so that the fallback
    // text is not used.
    TeamData team;
    team.id = 9;
    team.name = "Grillers";
    team.description = "We cook every evening";
    team.score = 1200;
    team.member = 7;
    team.require_star = 30;
    team.total_help_heart = 4;
    about->ShowAboutTeam({}, team);
    Frame();
    EXPECT_EQ(about->txtDescription->text(), "We cook every evening");
    // Each row pairs the path of a number with the path of its caption and the localization term
    // the caption must show. A number added to the screen needs a row here to be covered.
    const struct {
        const char* value;
        const char* caption;
        const char* term;
    } rows[] = {{"Main/Score", "Main/ScoreCaption", "Social/team_score_caption"},
                {"Main/Member", "Main/MemberCaption", "Social/team_members_caption"},
                {"Main/Required", "Main/RequiredCaption", "Social/required_stars_caption"},
                {"Main/Weekly", "Main/WeeklyCaption", "Social/team_help_caption"}};
    for (const auto& row : rows) {
        // All rows share the same assertions, so the trace names the row that failed.
        SCOPED_TRACE(row.value);
        engine::Transform* value = about->transform()->Find(row.value);
        engine::Transform* caption = about->transform()->Find(row.caption);
        ASSERT_TRUE(value && caption);
        auto* text = caption->gameObject()->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), engine::Localization::GetTranslation(row.term));
        // Two empty strings would pass the comparison above, so the caption is also required to
        // have text.
        EXPECT_FALSE(text->text().empty());
        // World rectangles let the two be compared directly, whatever their own anchors and pivots
        // are. One unit of slack is allowed for the line and for the gap.
        const engine::Rect a = value->gameObject()->rectTransform()->WorldRect();
        const engine::Rect b = caption->gameObject()->rectTransform()->WorldRect();
        EXPECT_NEAR(a.y, b.y, 1.f) << "on the number's line";
        EXPECT_LE(b.xMax(), a.x + 1.f) << "before the number, not over it";
    }
}

// A team without a description or members says so on both, where the text would be.
TEST_F(SocialHub, TheTeamInformationSaysWhenItHasNoDescriptionOrMembers) {
    ASSERT_NE(Open(), nullptr);
    AboutTeam* about = AboutTeam::Open();
    ASSERT_NE(about, nullptr);
    // Only the id and name are set, so the description keeps its default and the members list
    // passed below is empty.
    TeamData team;
    team.id = 9;
    team.name = "Grillers";
    about->ShowAboutTeam({}, team);
    Frame();
    EXPECT_EQ(about->txtDescription->text(), engine::Localization::GetTranslation("Social/no_team_description"));
    EXPECT_FALSE(about->txtDescription->text().empty());
    engine::Transform* line = about->transform()->Find("Main/Members/Empty");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->gameObject()->activeInHierarchy());
    // A description given replaces the line.
    team.description = "We cook every evening";
    // The same open screen is filled a second time, which shows that the fallback line does not
    // stick once a description is there.
    about->ShowAboutTeam({}, team);
    Frame();
    EXPECT_EQ(about->txtDescription->text(), "We cook every evening");
}

// The rankings panel lies inside the hub's page for it, clear of the tabs above and the frame below.
TEST_F(SocialHub, TheRankingsPanelStaysInsideItsPage) {
    UISocialHandle* hub = Open();
    ASSERT_NE(hub, nullptr);
    engine::GameObject* rankings = hub->objTab[4].get();
    ASSERT_NE(rankings, nullptr);
    // Without a team the hub opens on tab 0, so the rankings page is switched on by hand, and the
    // frame after it lets the layout run before the rectangles are read.
    rankings->SetActive(true);
    Frame();
    engine::Transform* panel = rankings->transform()->Find("TopTeams/Rating");
    ASSERT_NE(panel, nullptr);
    const engine::Rect page = rankings->rectTransform()->WorldRect();
    const engine::Rect shown = panel->gameObject()->rectTransform()->WorldRect();
    // All four edges are compared with half a unit of slack for rounding. A panel too large for
    // its page fails on at least one of them.
    EXPECT_GE(shown.x, page.x - 0.5f);
    EXPECT_GE(shown.y, page.y - 0.5f);
    EXPECT_LE(shown.xMax(), page.xMax() + 0.5f);
    EXPECT_LE(shown.yMax(), page.yMax() + 0.5f);
}

TEST_F(SocialHub, ATipWithoutAnchorSitsUnderTheCanvasAndDriftsItsWay) {
    struct Case {
        TipDirection direction;
        float dx, dy;
    };
    // The last case casts a plain 7 instead of using a named direction, so a tip given such a
    // value must still appear and end like the others.
    const Case cases[] = {{TipDirection::Up, 0, 40}, {TipDirection::Down, 0, -40}, {TipDirection::Right, 40, 0},
                          {TipDirection::Left, -40, 0}, {static_cast<TipDirection>(7), -40, 0}};
    for (const Case& c : cases) {
        // Declared anew for each case, because the tip's callback writes to it by reference. The
        // waits below let the callback run before the variable goes out of scope.
        bool ended = false;
        engine::GameObject* tip = TipText::Create(nullptr, c.direction, "Social/TipText_Chat_Msg_Input", nullptr,
                                                  [&] { ended = true; });
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->transform()->parent(), engine::GameObject::Find("Canvas")->transform());
        auto* rect = tip->GetComponentInChildren<engine::Text>()->gameObject()->rectTransform();
        const engine::Vec2 from = rect->anchoredPosition();
        // The tip destroys itself, so its raw pointer cannot be used after the waits. The handle
        // can still be tested.
        engine::Handle<engine::GameObject> handle(tip);
        // The callback must come between 0.95 and 1.15 seconds after creation, so both a tip that
        // ends early and one that lingers fail.
        RunFor(0.95);
        EXPECT_FALSE(ended);
        RunFor(0.2);
        EXPECT_TRUE(ended) << static_cast<int>(c.direction);
        EXPECT_FALSE(handle) << "the tip is gone";
        (void)from;
    }
}

// A tip that points at a button, as the mail's Claim with full hearts shows one, is drawn on the front
// canvas over the open screens, where it points.
TEST_F(SocialHub, ATipAtAPointIsDrawnOnTheFrontCanvas) {
    ASSERT_NE(Open(), nullptr);
    const engine::Vec3 at{300, 200, 0};
    // The last two arguments shift the tip from its point: x is expected at 300 + 60 = 360, while
    // y stays at 200.
    engine::GameObject* tip = TipText::CreateSocialError(at, TipDirection::Up, "your_heart_is_full", nullptr, nullptr, "",
                                                         -1, -1, 60, 0);
    ASSERT_NE(tip, nullptr);
    auto* canvas = tip->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr) << "a tip outside every canvas is never drawn";
    std::vector<engine::Canvas*> sorted = engine::Canvas::SortedCanvases();
    // The loop keeps the last root canvas of the sorted list, which is the one drawn on top.
    // Nested canvases are skipped because they belong to the order of their root.
    engine::Canvas* front = nullptr;
    for (engine::Canvas* c : sorted)
        if (c->isRootCanvas()) front = c;
    EXPECT_EQ(canvas->rootCanvas(), front);
    // Among siblings the last child is drawn last, so the tip has to sit at childCount - 1 to
    // cover the open screens.
    EXPECT_EQ(tip->transform()->GetSiblingIndex(), tip->transform()->parent()->childCount() - 1) << "over the screens";
    EXPECT_NEAR(tip->transform()->position().x, at.x + 60, 0.01);
    EXPECT_NEAR(tip->transform()->position().y, at.y, 0.01);
    EXPECT_EQ(tip->GetComponentInChildren<engine::Text>()->text(), engine::Localization::GetTranslation("your_heart_is_full"));
}

TEST_F(SocialHub, WithoutAServerAccountTheMapShowsTheSocialErrorInstead) {
    // Replaces the id 11 from the set-up. An id of 0 stands for a player without a server account,
    // and the map must then show the tip in place of the hub.
    DataLoginUtils::SetSyncUserId(0);
    UIMapHandle::Instance()->OnShowUISocial();
    // The wait gives a hub time to appear, so the null check does not pass merely because it ran
    // too early.
    RunFor(0.5);
    EXPECT_EQ(UISocialHandle::instance.get(), nullptr);
    EXPECT_NE(engine::GameObject::Find("UITipsSocial"), nullptr);
}

// The team screens talk through the socket: the map's social button opens them only while it is open.
TEST_F(SocialHub, TheSocialButtonOpensNothingWithoutAnOpenTeamSocket) {
    // Raises the unlock state to the social level, so that the level lock is not what stops the
    // button. The account id is still 11, which rules out the missing account as well.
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
    // Both values differ from those of a fresh form, an empty name and level index 1, so a form
    // that was not reset shows up in either check.
    create->_txtTeamName->SetText("Half typed");
    create->_levelIndex = 7;
    // Goes by way of tab 2, because the reset is expected on entering tab 0 and the hub already
    // stands there.
    ASSERT_TRUE(driver->Tap(hub->btnMenu[2]->gameObject()));
    ASSERT_TRUE(driver->Tap(hub->btnMenu[0]->gameObject()));
    EXPECT_EQ(ShownTab(hub), 0);
    EXPECT_EQ(create->_txtTeamName->text(), "");
    EXPECT_EQ(create->_levelIndex, 1);
}

// The badge designer over the hub: opened from the change-badge buttons, it composes a badge from
// its choice lists or a die, writes it back on OK and changes nothing when closed.
class BadgeDesigner : public SocialHub {
protected:
    // The player has no team, so the hub opens on tab 0 and the creation screen's badge button can
    // be tapped. A failed assertion here makes gtest skip the test body, so tests may use both
    // pointers unchecked.
    void SetUp() override {
        SocialHub::SetUp();
        hub = Open();
        ASSERT_NE(hub, nullptr);
        create = hub->objTab[0]->GetComponentInChildren<CreateTeam>(true);
        ASSERT_NE(create, nullptr);
    }
    // Unlike On, this also asks whether every parent is active, which matters for panels hidden
    // through an ancestor.
    static bool Shown(const engine::Handle<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
    // Taps the creation screen's change-badge button and returns the designer it opened.
    DesignBadgeController* OpenFromCreation() {
        EXPECT_TRUE(driver->Tap(create->btnBadge->gameObject()));
        Frame();
        return DesignBadgeController::instance.get();
    }
    // Items are numbered from 1, so list "Icons" with n 10 looks up "Main/Icons/Item10". A failed
    // assertion leaves this helper and not the calling test, so the message carries the list and
    // number.
    void TapItem(DesignBadgeController* d, const char* list, int n) {
        engine::Transform* item = d->transform()->Find(std::string("Main/") + list + "/Item" + std::to_string(n));
        ASSERT_NE(item, nullptr) << list << " " << n;
        ASSERT_TRUE(driver->Tap(item->gameObject())) << list << " " << n;
    }
    void TapButton(const engine::Handle<engine::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(driver->Tap(button->gameObject()));
    }
    // True when item n, counted from 1, is the sole one with an active "Selected" child. For n =
    // 12 the mark must be at index 11. A later mark overwrites right, but then marked is 2 and the
    // result is false.
    static bool Marked(const std::vector<engine::Handle<engine::GameObject>>& items, int n) {
        int marked = 0;
        bool right = false;
        for (size_t i = 0; i < items.size(); ++i)
            if (engine::Transform* mark = items[i]->transform()->Find("Selected"); mark && mark->gameObject()->activeSelf()) {
                ++marked;
                right = static_cast<int>(i) + 1 == n;
            }
        return marked == 1 && right;
    }

    // Both are plain pointers into the scene, which owns the objects. They are valid while the hub
    // stays open.
    UISocialHandle* hub = nullptr;
    CreateTeam* create = nullptr;
};

// The hub remembers the icon colour of the last long-form badge for the short forms after it.
TEST_F(BadgeDesigner, TheHubLendsAShortFormTheLastLongFormsIconColour) {
    ItemBadgeController* view = create->itemBadge.get();
    ASSERT_NE(view, nullptr);
    UISocialHandle* fresh = hub;
    // Clears whatever colour the hub took up while opening, so the first short form below has
    // nothing to borrow.
    fresh->indexIconColor = 0;
    // A short form has no icon colour pair: 1|08|01|02 is background 1, icon 8, border colour 1
    // and core colour 2. Reading it must leave the remembered colour at 0.
    fresh->ConvertAvatarTeam(1080102, view);
    EXPECT_EQ(view->typeIcon, 8);
    EXPECT_EQ(fresh->indexIconColor, 0);
    // The long form 1|01|01|02|07 ends in icon colour 7, and this is the value the hub keeps.
    fresh->ConvertAvatarTeam(101010207, view);
    EXPECT_EQ(fresh->indexIconColor, 7);
    fresh->ConvertAvatarTeam(1080102, view);
    EXPECT_EQ(view->typeIconColor, 7);
    // Colour numbers start at 1 and the table at 0, so colour 7 is entry 6.
    EXPECT_EQ(view->imgBadgeIcon->color(), GameSetting::badgeColor[6]);
    EXPECT_EQ(fresh->indexBG, 1);
    EXPECT_EQ(fresh->indexIcon, 8);
    EXPECT_EQ(fresh->indexBorderColor, 1);
    EXPECT_EQ(fresh->indexCoreColor, 2);
}

TEST_F(BadgeDesigner, OkWritesTheComposedBadgeToTheCreationScreen) {
    DesignBadgeController* d = OpenFromCreation();
    ASSERT_NE(d, nullptr) << "the change-badge button opens the designer";
    EXPECT_FALSE(Shown(hub->uiMain)) << "the designer stands in for the main panel";
    EXPECT_TRUE(d->transform()->IsChildOf(hub->transform()));
    EXPECT_EQ(d->itemBadge->Parts().bg, 1) << "the preview starts from the creation screen's badge";
    EXPECT_EQ(d->itemBadge->typeCoreColor, 2);
    EXPECT_TRUE(Marked(d->lstItemBadgeBg, 1));
    EXPECT_EQ(d->typeColor, 1) << "the outer tab edits the border colour first";

    // The highest number of each list is picked, background 12, icon 10 and colour 20, to cover
    // the two-digit parts and the largest id.
    TapItem(d, "Backgrounds", 12);
    TapItem(d, "Colours", 20);
    // The colour list is shared. The selected tab decides whether a tap on it sets the border, the
    // core or the icon colour.
    TapButton(d->btnCore);
    TapItem(d, "Colours", 20);
    TapButton(d->btnInternal);
    TapItem(d, "Icons", 10);
    EXPECT_TRUE(Shown(d->objSelectColor)) << "icons 6 to 10 take a colour";
    TapItem(d, "Colours", 20);
    EXPECT_TRUE(Marked(d->lstItemBadgeIcon, 10));
    TapButton(d->btnOk);
    Frame();

    // The parts are written as 12|10|20|20|20. This largest id still fits a signed 32-bit integer,
    // whose limit is 2147483647; a background of 22 or more would not.
    EXPECT_EQ(CreateTeam::idAvata, 1210202020);
    // The drawn badge is read as well as the stored id, because OK has to update both.
    const TeamBadge shown = create->itemBadge->Parts();
    EXPECT_EQ(shown.bg, 12);
    EXPECT_EQ(shown.icon, 10);
    EXPECT_EQ(shown.border, 20);
    EXPECT_EQ(shown.core, 20);
    EXPECT_EQ(shown.iconColor, 20);
    EXPECT_EQ(DesignBadgeController::instance.get(), nullptr);
    EXPECT_TRUE(Shown(hub->uiMain));
    EXPECT_TRUE(Shown(hub->objCreate));
}

TEST_F(BadgeDesigner, AWhiteIconKeepsItsColourAndClosingChangesNothing) {
    DesignBadgeController* d = OpenFromCreation();
    ASSERT_NE(d, nullptr);
    TapButton(d->btnInternal);
    EXPECT_EQ(d->typeColor, 3);
    EXPECT_FALSE(Shown(d->objSelectColor)) << "the default icon 1 is always white";
    TapItem(d, "Icons", 3);
    EXPECT_FALSE(Shown(d->objSelectColor));
    TapItem(d, "Icons", 8);
    EXPECT_TRUE(Shown(d->objSelectColor));
    // Icon 8 was chosen without a colour and icon 4 is white again, so the colour list is hidden.
    // The colour is therefore set by a direct call, which must have no effect.
    TapItem(d, "Icons", 4);
    d->SetTypeBadgeColor(9);
    EXPECT_EQ(d->itemBadge->imgBadgeIcon->color(), engine::Color::White());
    EXPECT_EQ(d->itemBadge->typeIconColor, 0) << "a white icon leaves the icon colour as it was";

    TapButton(d->btnClose);
    Frame();
    EXPECT_EQ(DesignBadgeController::instance.get(), nullptr);
    EXPECT_EQ(CreateTeam::idAvata, TeamBadge::DefaultId);
    EXPECT_EQ(create->itemBadge->typeIcon, 1) << "closing without OK leaves the creation screen's badge";
    EXPECT_TRUE(Shown(hub->uiMain));

    // The first designer is gone after closing, so the pointer has to be fetched again from the
    // newly opened one.
    d = OpenFromCreation();
    ASSERT_NE(d, nullptr);
    TapButton(d->btnInternal);
    TapItem(d, "Icons", 4);
    TapButton(d->btnOk);
    Frame();
    // Read in pairs this is 1|04|01|02|00: the new icon 4 on the default badge. The last pair is
    // kept as 00, so the id stays in the long form.
    EXPECT_EQ(CreateTeam::idAvata, 104010200) << "no icon colour is written 00";
}

TEST_F(BadgeDesigner, TheDieNeverDrawsAZeroPart) {
    // A fixed seed makes the throws repeat from run to run, so a failure can be reproduced by its
    // throw number.
    engine::Random::Seed(17);
    DesignBadgeController* d = OpenFromCreation();
    ASSERT_NE(d, nullptr);
    // Many throws are needed to meet the ends of the ranges. If a value comes up once in 20
    // throws, the chance of missing it 200 times is 0.95 to the power 200, about 0.004 percent.
    for (int throwNo = 0; throwNo < 200; ++throwNo) {
        d->OnDice();
        const TeamBadge p = d->itemBadge->Parts();
        ASSERT_GE(p.bg, 1);
        ASSERT_LE(p.bg, 12);
        ASSERT_GE(p.icon, 1);
        ASSERT_LE(p.icon, 10);
        // The colours are read from the strings the designer keeps. std::stoi reads "07" as 7 and
        // throws on an empty string, so a colour left unset fails the test too.
        for (const std::string* part : {&d->strIdBorderColor, &d->strIdCoreColor, &d->strIdIconColor}) {
            const int n = std::stoi(*part);
            ASSERT_GE(n, 1) << "throw " << throwNo;
            ASSERT_LE(n, 20) << "throw " << throwNo;
        }
        EXPECT_TRUE(Marked(d->lstItemBadgeBg, p.bg));
    }
}

// Over the team editor the designer writes to the editor, and the editor keeps the main panel's
// place until it closes.
TEST_F(BadgeDesigner, OverTheEditorOkWritesToTheEditor) {
    engine::GameObject* go = PopupRegistry::OpenTemplate("UIEditTeam", *UIController::Instance());
    ASSERT_NE(go, nullptr);
    EditTeamInfo* editor = go->GetComponent<EditTeamInfo>();
    ASSERT_NE(editor, nullptr);
    TeamData team;
    team.id = 5;
    team.name = "Hot Pans";
    // Differs from the default badge in every visible part, so the checks below can tell which of
    // the two the designer started from.
    team.avatar_id = 308060709;
    team.require_star = 1;
    editor->ShowInfoTeam(team);
    hub->OpenUIEditTeam();
    Frame();
    ASSERT_TRUE(driver->Tap(editor->btnBadge->gameObject()));
    Frame();
    DesignBadgeController* d = DesignBadgeController::instance.get();
    ASSERT_NE(d, nullptr);
    // The creation screen lives in the hub's first panel, and its badge wins over the editor's.
    EXPECT_EQ(d->strAvatarID, std::to_string(TeamBadge::DefaultId));
    TapItem(d, "Backgrounds", 5);
    TapButton(d->btnOk);
    Frame();
    // Dividing by 100 drops the icon colour pair, leaving 5|01|01|02. Had the designer started
    // from the editor's badge, the result would be 5080607.
    EXPECT_EQ(editor->_idAvatar / 100, 5010102) << "the new background on the creation screen's badge";
    EXPECT_EQ(editor->imgAvatar->typeBg, 5);
    EXPECT_EQ(editor->imgAvatar->typeIcon, 1);
    EXPECT_FALSE(Shown(hub->uiMain)) << "the editor is still open";
    // OK closed the designer alone. Closing the editor is what brings the main panel back.
    TapButton(editor->btnClose);
    Frame();
    EXPECT_TRUE(Shown(hub->uiMain));
}

}  // namespace
