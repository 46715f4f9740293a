/*
 * Loads the game's map scenes over prepared player stores and checks what they show, open and
 * write back. State that the opening scene reads is written before OpenMap(), because the start-up
 * chain begins with the scene; ChainEnded() tells when that chain is over, so that taps and checks
 * do not race with a popup it may open. The stores are reached through data, the game's switches
 * are static members of GameSetting, and the dates in the tables count from a clock that starts at
 * 2026/12/27 10:00:00. The parameterised fixtures derive from MapScene and run one test body over
 * a table of player states, many of them set on both sides of a limit.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "level/kitchen/AutoPlayer.h"
#include "boot/bot/AutoPlayerMap.h"
#include "map/ButtonMap.h"
#include "map/LevelScreen.h"
#include "data/database/MapData.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"
#include "map/UINaviagteButtonHandle.h"
#include "shop/ShopAI.h"
#include "shop/ShopController.h"
#include "support/AnalyticsReady.h"
#include "engine/platform/Prefs.h"
#include "data/stores/DataAchievement.h"
#include "online/APIServerManager.h"
#include "support/EngineTest.h"
#include "support/MapSceneFixture.h"
#include "tutorial/MoreTutorialBase.h"

namespace {

// The shipped map scenes over a player's stores, as the game reaches them after its start-up.
class MapScene : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
    }

    // Unlike the fixture's, leaves the start-up chain running: these tests watch it.
    void OpenMap(int world = 1) {
        // The handle is read again on each call, because a test may open several worlds in turn. A
        // failed ASSERT leaves just this helper and not the calling test, which is why
        // ChainEnded() checks map for null.
        LoadMap(world);
        map = UIMapHandle::Instance();
        ASSERT_NE(map, nullptr);
    }

    // The flag alone is not enough: it is also false when the chain has not run at all, as in the
    // "-" case of StartUpChain. The run count tells the two apart. It does not go back to zero for
    // a second run, so after RefreshShowPopup() a test has to wait for the popup itself.
    bool ChainEnded() const { return map && map->chainRunsDone() > 0 && !map->is_check_show_something; }

    // Below the top bar, hidden objects included.
    engine::GameObject* InBar(const std::string& path) {
        // Searching from the bar's transform also reaches a switched-off object, which a test
        // needs when it asserts that something like Heart/BtnAdd is inactive. Gives null when the
        // path does not exist.
        engine::Transform* t = TopBarMap::Instance()->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    // Null when the path is not found or the object has no Text. The tests call text() on the
    // result directly, so pass a path that the open scene is sure to hold.
    engine::Text* Label(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go ? go->GetComponent<engine::Text>() : nullptr;
    }

    std::string ActiveScene() const {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->name() : "";
    }

    UIMapHandle* map = nullptr;
};

// Looks through the whole captured log, so an error logged early in the test counts as much as one
// from the last step. Warnings do not count, which lets world 3 open on placeholder art and still
// pass.
bool AnyError() {
    for (const auto& line : engine::Log::Captured())
        if (line.level == engine::LogLevel::Error) return true;
    return false;
}

}  // namespace

TEST_F(MapScene, WorldOneShowsItsMapTopBarAndButtonsWithoutAnError) {
    OpenMap(1);
    EXPECT_EQ(ActiveScene(), "SceneMap1");
    EXPECT_NE(TopBarMap::Instance(), nullptr);
    EXPECT_NE(ButtonMap::Instance(), nullptr);
    for (const char* button : {"Canvas/BtnPlay", "Canvas/ButtonMap/LstBtnRight/BtnShop", "Canvas/ButtonMap/LstBtnRight/BtnWorld",
                               "Canvas/ButtonMap/LstBtnLeft/BtnSetting", "Canvas/MapView/Content/Levels/Level90"})
        EXPECT_NE(engine::GameObject::Find(button), nullptr) << button;
    // The chain has to finish before the log is checked, so that errors from its steps are counted
    // too.
    ASSERT_TRUE(RunUntil([&] { return ChainEnded(); }, 5));
    EXPECT_FALSE(AnyError());
}

// The map's Play opens the next level's start screen, where the boosters are chosen; its own Play starts it.
TEST_F(MapScene, ThePlayButtonOpensTheNextLevelsStartScreenFirst) {
    GameData::OnSetLevelUnlock(1, 2);
    MarkMapTutorialsDone();
    OpenMap(1);
    ASSERT_TRUE(RunUntil([&] { return ChainEnded(); }, 10));
    // Just the last character is compared, which leaves the label's wording before the number
    // free.
    EXPECT_EQ(Label("Canvas/BtnPlay/Level")->text().back(), '2');
    // The instance may not exist yet, or may exist but be hidden; both count as not shown.
    auto screenShown = [] { return LevelScreen::instance && LevelScreen::instance->gameObject()->activeInHierarchy(); };
    ASSERT_FALSE(screenShown());
    ASSERT_TRUE(AutoPlayerMap::TapPlay(*driver));
    RunFor(1);
    ASSERT_TRUE(screenShown()) << "the booster choice comes before the level";
    EXPECT_EQ(ActiveScene(), "SceneMap1");
    // Opening the start screen already picks level 2 in Num_Levels, but the game state must not
    // move to gameplay until the screen's own Play is tapped further down.
    EXPECT_NE(GameSetting::STATUSGAME, STATUSGAME::SceneGamePlay);
    EXPECT_EQ(GameSetting::Num_Levels, 2);
    engine::Transform* boosters = LevelScreen::instance->transform()->Find("Main/Boosters");
    ASSERT_TRUE(boosters && boosters->gameObject()->activeInHierarchy());
    engine::Transform* play = LevelScreen::instance->transform()->Find("Main/BtnPlay");
    ASSERT_TRUE(play && driver->Tap(play->gameObject()));
    ASSERT_TRUE(RunUntil([] { return GameSetting::STATUSGAME == STATUSGAME::SceneGamePlay; }, 10));
    EXPECT_EQ(GameSetting::Num_Levels, 2);
    EXPECT_EQ(GameSetting::IDWorldMap, 1);
    EXPECT_EQ(GameSetting::STATUSGAME, STATUSGAME::SceneGamePlay);
}

// Opens two worlds one after the other in the same test, so the second load also has to replace a
// map that is already up. The error check at the end covers both.
TEST_F(MapScene, LaterWorldsAndWorldTwoOpenTheirOwnMaps) {
    OpenMap(2);
    EXPECT_EQ(ActiveScene(), "SceneMap2");
    EXPECT_NE(engine::GameObject::Find("Canvas/MapView/Content/Levels/Level130"), nullptr);
    OpenMap(3);
    EXPECT_EQ(ActiveScene(), "SceneMap3");
    // Without its downloaded bundle a later world still opens, on placeholder art, and says so once.
    EXPECT_TRUE(Logged("map bundle of world 3", engine::LogLevel::Warning));
    EXPECT_FALSE(AnyError());
}

TEST_F(MapScene, TopBarShowsTheStoresAndFollowsTheirChanges) {
    // Three hearts leave room to buy, so the add button shows at first. The two added later bring
    // the count to 5, which is full, and the button has to go.
    GameConstan::SetHeart(3);
    OpenMap(1);
    // The balances are read from the store and not written as fixed numbers, so the test holds
    // whatever amount the player starts with.
    const int coins = GameConstan::GetCoin(false, 1), gems = GameConstan::GetGem();
    EXPECT_EQ(Label("Canvas/TopBarMap/Coins/Count")->text(), std::to_string(coins));
    EXPECT_EQ(Label("Canvas/TopBarMap/Gems/Count")->text(), std::to_string(gems));
    EXPECT_EQ(Label("Canvas/TopBarMap/Heart/Count")->text(), "3");
    EXPECT_TRUE(InBar("Heart/BtnAdd")->activeSelf());

    GameConstan::AddCoin("Test", TYPE_ECONOMY::EARN, "Test", 250);
    GameConstan::AddGem("Test", TYPE_ECONOMY::EARN, "Test", 12);
    GameConstan::AddHeart(2);
    RunFor(0.7);
    EXPECT_EQ(Label("Canvas/TopBarMap/Coins/Count")->text(), std::to_string(coins + 250));
    EXPECT_EQ(Label("Canvas/TopBarMap/Gems/Count")->text(), std::to_string(gems + 12));
    EXPECT_EQ(Label("Canvas/TopBarMap/Heart/Count")->text(), "5");
    EXPECT_FALSE(InBar("Heart/BtnAdd")->activeSelf()) << "no buying at full hearts";

    data->AddWorldmapKeys(1, 4);
    GameSetting::isShowKey = true;  // the fourth key is still flying in
    Frame();
    // Four keys are in the store, but the one in flight is held back from the label, so it reads 3
    // of 90.
    EXPECT_EQ(Label("Canvas/TopBarMap/Key/Count")->text(), "3/90");
}

// A spell of unlimited hearts counts down on the bar from its length: two hours bought read
// "119:xx" a little later, and the count keeps falling, never "00:00" while the spell runs.
TEST_F(MapScene, TopBarCountsTheUnlimitedHeartsDownToTheSpellsEnd) {
    GameConstan::AddInfinityHeart(120);
    OpenMap(1);
    RunFor(3.0);
    engine::DateTime start;
    // The expected time left is worked out from the stored start of the spell and not from the
    // moment the test called AddInfinityHeart(), so the bar is measured against the same source it
    // has to follow.
    ASSERT_TRUE(engine::DateTime::TryParseExact(data->m_DataCurrency().TimeHeartInfinity(), engine::DateTime::DefaultFormat,
                                                engine::DateTimeKind::Utc, start));
    auto shownSeconds = [this] {
        const std::string text = Label("Canvas/TopBarMap/Heart/Time")->text();
        int minutes = -1, seconds = -1;
        // Text that is not two numbers gives -1, far from the expected count, so the comparison
        // fails and prints the label.
        if (std::sscanf(text.c_str(), "%d:%d", &minutes, &seconds) != 2) return -1;
        return minutes * 60 + seconds;
    };
    auto leftSeconds = [&start] { return static_cast<int>((start.AddMinutes(120) - engine::Clock::UtcNow()).TotalSeconds()); };
    EXPECT_TRUE(InBar("Heart/Infinity")->activeSelf());
    EXPECT_NEAR(shownSeconds(), leftSeconds(), 2) << Label("Canvas/TopBarMap/Heart/Time")->text();
    // The bound is 119 * 60 - 60 = 7080 seconds, or 118:00. Some three seconds into the spell the
    // label should read about 119:57, which is 7197. A label with hours, such as 1:59:57, would be
    // parsed as 1 minute 59 seconds and fail here.
    EXPECT_GT(shownSeconds(), 119 * 60 - 60);
    RunFor(5.0);
    EXPECT_NEAR(shownSeconds(), leftSeconds(), 2) << Label("Canvas/TopBarMap/Heart/Time")->text();
}

// A heart for gems: the price is spent and the heart shows on the bar; short of gems, the small
// gem shop opens for the gap and nothing is spent.
TEST_F(MapScene, TopBarSellsAHeartForGemsOrOffersTheMissingGems) {
    GameSetting::priceBuyHeart = 12;
    struct Case { int gems; int heartsAfter; int gemsAfter; bool miniShop; };
    // At a price of 12, 30 gems leave 18, and exactly 12 leave 0, so the full price is enough.
    // With 5 gems nothing changes and the small shop opens for the gap of 12 - 5 = 7.
    for (const Case& c : {Case{30, 3, 18, false}, Case{12, 3, 0, false}, Case{5, 2, 5, true}}) {
        GameConstan::SetHeart(2);
        data->m_DataCurrency().SetGems(c.gems);
        // The map is opened again for each case after its stores are set, so the bar starts from
        // that case's hearts and gems.
        OpenMap(1);
        TopBarMap* bar = TopBarMap::Instance();
        ASSERT_NE(bar, nullptr);
        bar->BuyHeartForGems();
        RunFor(0.7);
        EXPECT_EQ(GameConstan::GetHeart(), c.heartsAfter) << c.gems;
        EXPECT_EQ(GameConstan::GetGem(), c.gemsAfter) << c.gems;
        EXPECT_EQ(Label("Canvas/TopBarMap/Heart/Count")->text(), std::to_string(c.heartsAfter)) << c.gems;
        EXPECT_EQ(Label("Canvas/TopBarMap/Gems/Count")->text(), std::to_string(c.gemsAfter)) << c.gems;
        ShopAI* shop = ShopAI::Instance();
        ASSERT_EQ(shop != nullptr, c.miniShop) << c.gems;
        if (shop) EXPECT_EQ(shop->ValueGemConvert, 12 - c.gems);
    }
}

TEST_F(MapScene, TheMapScrollsWhenDragged) {
    OpenMap(1);
    auto* view = engine::GameObject::Find("Canvas/MapView")->GetComponent<engine::ScrollRect>();
    ASSERT_NE(view, nullptr);
    // The test asks just for a change of position, not for a direction or a distance, so it does
    // not depend on where the map stood when it opened.
    const float before = view->verticalNormalizedPosition();
    driver->Drag({640, 250}, {640, 600}, 0.3f);
    RunFor(0.5);
    EXPECT_NE(view->verticalNormalizedPosition(), before);
}

TEST_F(MapScene, AMapButtonOpensItsPopup) {
    OpenMap(1);
    // Once the chain is over it cannot open a popup of its own between a tap and the check that
    // follows it.
    ASSERT_TRUE(RunUntil([&] { return ChainEnded(); }, 5));
    ASSERT_TRUE(driver->Tap("Canvas/ButtonMap/LstBtnLeft/Group/BtnSpin"));
    EXPECT_TRUE(UIMapHandle::PopupOpen("SpinWheel"));
    ASSERT_TRUE(driver->Tap("Canvas/Popups/SpinWheel/Main/BtnClose"));
    RunFor(0.5);
    EXPECT_FALSE(UIMapHandle::PopupOpen("SpinWheel"));
    ASSERT_TRUE(driver->Tap("Canvas/ButtonMap/LstBtnLeft/BtnSetting"));
    EXPECT_TRUE(UIMapHandle::PopupOpen("Setting"));
}

// An event has to match in popup, type and place at once. A field that an event lacks is read as
// an empty string, which matches none of the names asked for here.
bool ReportedFromTheMap(const std::string& popup, const std::string& type) {
    for (const auto& e : testsupport::AnalyticsEvents("IAP_POPUP_SHOW"))
        if (e.value("PopupName", "") == popup && e.value("Type", "") == type && e.value("Definition", "") == "Scene_Map") return true;
    return false;
}

// The scene's own openers each open their popup; the special offer stays shut once it was bought,
// and the starter kits' opening is reported.
TEST_F(MapScene, TheScenesOpenersOpenTheirPopups) {
    OpenMap(1);
    ASSERT_TRUE(RunUntil([&] { return ChainEnded(); }, 5));
    testsupport::StartAnalytics(*driver);
    UIMapHandle* scene = map;
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[scene] { scene->OpenRewardFB(); }, "RewardFB"},
        {[scene] { scene->OnShowHelperPack(); }, "HelperPack"},
        {[scene] { scene->OnShowSpecialOffer(); }, "SuperWelcomePack"},
        {[scene] { scene->OnShowStarterPack(); }, "WelcomePack"},
        {[scene] { scene->onShowCustomerAds(); }, "CustomerAds"},
        {[scene] { scene->OnShowPopupUnlock(); }, "UnlockLevel"},
        {[scene] { scene->ShowNoInterNetEvent(); }, "UINoInternetEvent"},
        {[scene] { scene->ReShowMission(); }, "MissionNew"},
    };
    for (const auto& [open, root] : cases) {
        SCOPED_TRACE(root);
        // With the popup already open, the check after the call would pass whatever the opener
        // did, so such a case is left out. The popups are not closed between cases, so each opener
        // also has to work with the earlier ones still on screen.
        if (UIMapHandle::PopupOpen(root)) continue;  // the start-up chain's own pick
        open();
        EXPECT_TRUE(UIMapHandle::PopupOpen(root));
    }
    EXPECT_TRUE(ReportedFromTheMap("HelperPack", "CLICK_OPEN"));
    EXPECT_TRUE(ReportedFromTheMap("SuperWelcomePack", "Auto Show"));
}

TEST_F(MapScene, ABoughtSpecialOfferOpensNothingAndReportsNothing) {
    OpenMap(1);
    ASSERT_TRUE(RunUntil([&] { return ChainEnded(); }, 5));
    testsupport::StartAnalytics(*driver);
    engine::Prefs::SetInt("BUY_SPECIAL_OFFER", 1);
    // The start-up chain may have picked an offer of its own; the opener adds nothing to it.
    const bool open = UIMapHandle::PopupOpen("SuperWelcomePack");
    // The reports are counted before the call and compared after it, so reports that came earlier
    // do not disturb the result.
    const size_t reports = testsupport::AnalyticsEvents("IAP_POPUP_SHOW").size();
    map->OnShowSpecialOffer();
    EXPECT_EQ(UIMapHandle::PopupOpen("SuperWelcomePack"), open);
    EXPECT_EQ(testsupport::AnalyticsEvents("IAP_POPUP_SHOW").size(), reports);
}

// ---- the start-up chain and its automatic popup, by player state ----

struct PlayerState {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and
    // must differ from the other rows.
    const char* name;
    int world;
    // The level unlocked in world 1, whatever world is opened. The world 2 row uses 90 here, and
    // the test body unlocks level 1 of world 2 separately.
    int level;
    const char* lastDailyBonus;  // "" for none recorded
    bool fullStarOpen;           // the full-star reward is still on screen when the map opens
    bool offersSeen;             // the great deal and the feature pack opened earlier in this run
    bool tutorialDone;
    const char* expected;        // what the map opened by itself; "-" when the chain never ran
};

class StartUpChain : public MapScene, public ::testing::WithParamInterface<PlayerState> {};

// The player's state is written first and the map opened after it, because the chain makes its
// choice from the stores and switches as it runs. What it chose is then read from lastAutoPopup().
TEST_P(StartUpChain, OpensAtMostOnePopupOfItsOwnChoosing) {
    const PlayerState& s = GetParam();
    GameData::OnSetLevelUnlock(1, s.level);
    if (s.world == 2) {
        GameData::OnSetLevelUnlock(2, 1);
        // World 2's row in the shared map table is filled in here, before the scene that belongs
        // to it is loaded.
        MapData& row = MapData::map[2];
        row.ResStart = 5;
        row.keyDown = "map2";
        row.ResEnd = 7;
    }
    // An empty string means no bonus is on record: the setter is not called and the store stays as
    // the fixture left it. The pointer itself must not be null, as its first character is read.
    if (*s.lastDailyBonus) data->m_DataCurrency().SetTimeLoginGame(s.lastDailyBonus);
    if (!s.tutorialDone) data->SetTutorial("Tutorial11", 0);
    // Both switches are written in either case, 0 as well as 1. They are static, so a value from
    // an earlier test would otherwise decide whether the great deal is offered.
    GameSetting::GreatDeal = GameSetting::FeaturePack = s.offersSeen ? 1 : 0;
    GameSetting::isFirstTimeLoginGame = false;
    MarkMapTutorialsDone();

    if (s.fullStarOpen) {
        GameSetting::IDWorldMap = s.world;
        // Loaded step by step and not through OpenMap(), because the reward has to be on screen
        // within the first frames, before the chain gets to choose a popup.
        ASSERT_TRUE(engine::SceneManager::LoadScene(s.world == 1 ? 1 : 2));
        Frame();
        UIController::Instance()->InitPopupFullStar();
        Frame();
        map = UIMapHandle::Instance();
        ASSERT_NE(map, nullptr);
        RunFor(2);
        EXPECT_TRUE(map->is_check_show_something) << "the chain waits for the full-star reward";
        EXPECT_EQ(map->lastAutoPopup(), "");
        engine::GameObject* fullStar = engine::GameObject::Find("Canvas/Popups/FullStar");
        ASSERT_NE(fullStar, nullptr);
        // Taking the reward off the screen is what lets the chain go on; the common wait further
        // down then expects it to end with a popup as usual.
        engine::DestroyImmediate(fullStar);
    } else {
        OpenMap(s.world);
    }

    if (std::string(s.expected) == "-") {
        // ChainEnded() would not become true here, since it needs a finished run. The test gives
        // the chain time to start and then checks that it did not.
        RunFor(3);
        EXPECT_EQ(map->chainRunsDone(), 0);
        EXPECT_FALSE(map->is_check_show_something);
        return;
    }
    ASSERT_TRUE(RunUntil([&] { return ChainEnded(); }, 10));
    EXPECT_EQ(map->lastAutoPopup(), s.expected);
    if (std::string(s.expected) == "DailyBonus") {
        EXPECT_TRUE(UIMapHandle::PopupOpen("DailyBonus"));
    }
    if (s.world == 2) {
        // World 2 was unlocked at level 1 above, so the level offered on entering it has to be 1
        // and not one that follows from world 1's level 90.
        EXPECT_EQ(GameSetting::Num_LevelsTmp, 1);
    }
}

// A bonus dated 12/26 is due at 10:00 on 12/27, and one dated 12/27 08:00 is not. The row from
// 2025/12/31 guards the year: by day numbers alone, 361 - 365 gives -4 and no bonus would be due.
// The finished-world row goes to the level screen although its last bonus is a day old.
INSTANTIATE_TEST_SUITE_P(
    Players, StartUpChain,
    ::testing::Values(
        PlayerState{"NewDayOpensTheDailyBonus", 1, 14, "2026/12/26 09:00:00", false, false, true, "DailyBonus"},
        PlayerState{"BonusAcrossTheYearIsDue", 1, 14, "2025/12/31 23:00:00", false, false, true, "DailyBonus"},
        PlayerState{"SameDayOffersTheGreatDeal", 1, 14, "2026/12/27 08:00:00", false, false, true, "GreatDeal"},
        PlayerState{"BelowTheBonusLevelOffersTheGreatDeal", 1, 13, "", false, false, true, "GreatDeal"},
        PlayerState{"OffersSeenGoesToTheLevel", 1, 14, "2026/12/27 08:00:00", false, true, true, "LevelScreen"},
        PlayerState{"FullStarsReachedWaitsForTheReward", 1, 14, "2026/12/26 09:00:00", true, false, true, "DailyBonus"},
        PlayerState{"FinishedWorldEntersTheNext", 2, 90, "2026/12/26 09:00:00", false, false, true, "LevelScreen"},
        PlayerState{"FirstTutorialNotDone", 1, 1, "", false, false, false, "-"}),
    [](const auto& info) { return std::string(info.param.name); });

// A screen the player opens while the map is still settling keeps the screen: the popup the chain
// would have opened (here the day's bonus) stays shut, and the player's next tap lands on their screen.
TEST_F(MapScene, NoPopupOpensByItselfOverAScreenThePlayerOpened) {
    // Level 14 with a bonus from the day before is the state in which StartUpChain expects
    // DailyBonus. If the popup stays shut here, the player's open screen is the reason.
    GameData::OnSetLevelUnlock(1, 14);
    data->m_DataCurrency().SetTimeLoginGame("2026/12/26 09:00:00");
    GameSetting::isFirstTimeLoginGame = false;
    MarkMapTutorialsDone();
    GameSetting::CollectPiggy = true;  // holds the chain for a moment, as a flight does
    OpenMap(1);
    Frame();
    ASSERT_TRUE(driver->Tap("Canvas/ButtonMap/LstBtnLeft/BtnSetting"));
    ASSERT_TRUE(UIMapHandle::PopupOpen("Setting"));
    GameSetting::CollectPiggy = false;
    ASSERT_TRUE(RunUntil([&] { return ChainEnded(); }, 10));
    // The wait gives a late popup time to appear, so the checks below do not pass just because
    // they came early.
    RunFor(2);
    EXPECT_EQ(map->lastAutoPopup(), "");
    EXPECT_FALSE(UIMapHandle::PopupOpen("DailyBonus"));
    EXPECT_FALSE(UIMapHandle::PopupOpen("LevelScreen"));
    EXPECT_TRUE(UIMapHandle::PopupOpen("Setting"));

    // Once the player's screen is closed, the next run of the chain offers the bonus.
    engine::GameObject* setting = engine::GameObject::Find("Canvas/Popups/Setting");
    ASSERT_NE(setting, nullptr);
    engine::DestroyImmediate(setting);
    // Waits for the popup and not for ChainEnded(), which can be true at once from the run that is
    // already done.
    map->RefreshShowPopup();
    ASSERT_TRUE(RunUntil([&] { return UIMapHandle::PopupOpen("DailyBonus"); }, 10));
}

// Offline, or with a server that never answers, every remote step still lets the chain end.
TEST_F(MapScene, ChainEndsWhenEveryRemoteStepFailsOrNeverAnswers) {
    std::vector<std::string> sent;
    // The transport notes the command and drops the Done callback, so a request goes out and its
    // answer does not come.
    APIServerManager::SetTransport([&](const APIPost& post, APIServerManager::Done) { sent.push_back(post.command); });
    GameSetting::isCheckUpdateAvailable = true;  // offline, the map's server start-up skips it
    GameSetting::checkClaimLastEvent = true;     // the last tournament's claim never returns
    GameSetting::CollectPiggy = true;
    GameSetting::isShowRacing = true;
    GameData::OnSetLevelUnlock(1, 14);
    data->m_DataCurrency().SetTimeLoginGame("2026/12/26 09:00:00");
    OpenMap(1);
    map->CheckEmail();
    // One for each of the four flags raised above. The limit is the time the chain would need if
    // it sat out the time-out of all four, with 5 to spare.
    const int steps = 4;
    ASSERT_TRUE(RunUntil([&] { return ChainEnded(); }, steps * UIMapHandle::FlagStepTimeout + 5));
    EXPECT_EQ(map->lastAutoPopup(), "DailyBonus");
    // The two flags end in different ways. The update check is cleared without its time-out, so it
    // leaves no warning, while the tournament claim has to run into its time-out and say so.
    EXPECT_FALSE(Logged("'update check' did not end", engine::LogLevel::Warning));
    EXPECT_FALSE(GameSetting::isCheckUpdateAvailable);
    EXPECT_TRUE(Logged("'last tournament claim' did not end", engine::LogLevel::Warning));
    EXPECT_EQ(sent, std::vector<std::string>{"email_user_get"});
    EXPECT_FALSE(AnyError());
}

// With no game server there is no update check to wait for: the chain must not sit out its time-out.
TEST_F(MapScene, WithNoGameServerTheChainDoesNotWaitForTheUpdateCheck) {
    GameSetting::isCheckUpdateAvailable = true;
    OpenMap(1);
    // The limit lies just below the time-out of a single step, so a chain that sat out the update
    // check would fail here.
    ASSERT_TRUE(RunUntil([&] { return ChainEnded(); }, UIMapHandle::FlagStepTimeout - 1));
    EXPECT_FALSE(Logged("'update check' did not end", engine::LogLevel::Warning));
    EXPECT_FALSE(GameSetting::isCheckUpdateAvailable);
}

TEST_F(MapScene, MailBadgeCountsAllButSocialGiftsAndAFailedRequestChangesNothing) {
    // Three mails give a badge of 2: just the mail that is both of type 1 and from "Social" is
    // left out. The Team mail counts, and so does the Social mail of type 2. The list in
    // GameSetting::datas still keeps all three.
    std::string reply = R"({"status":"0","data":[{"email_type":1,"sent_by":"Social"},{"email_type":1,"sent_by":"Team"},
                            {"email_type":2,"sent_by":"Social"}]})";
    // The reply is captured by reference, so giving the string a new value further down changes
    // what the server answers next.
    APIServerManager::SetTransport([&](const APIPost&, APIServerManager::Done done) { done(APIReply::Ok(reply)); });
    std::vector<std::string> badge;
    EventDispatcher::Instance().AddListener<EventName::ChangeTextNumMail>(EventHandlerFor<EventName::ChangeTextNumMail>::Of(this, "Badge", [&](const std::string& p) { badge.push_back(p); }));
    OpenMap(1);
    map->CheckEmail();
    RunFor(0.2);
    ASSERT_EQ(badge, std::vector<std::string>{"2"});
    EXPECT_EQ(GameSetting::datas.size(), 3u);

    // One reply is not JSON, one has data of the wrong kind, and one is well formed but carries
    // status 3. The last would empty the list if the status were not looked at. After each, the
    // three mails and the single badge event have to stand.
    for (const char* bad : {"not json", R"({"status":"0","data":"oops"})", R"({"status":"3","data":[]})"}) {
        reply = bad;
        map->CheckEmail();
        RunFor(0.2);
        EXPECT_EQ(GameSetting::datas.size(), 3u) << bad;
        EXPECT_EQ(badge.size(), 1u) << bad;
    }
}

// ---- the small top bar over nested popups ----

TEST_F(MapScene, SmallTopBarGoesBackToTheEarlierChoiceAndSlidesAwayWithTheLast) {
    OpenMap(1);
    int naviShown = 0;
    EventDispatcher::Instance().AddListener<EventName::ShowNavi>(EventHandlerFor<EventName::ShowNavi>::Of(this, "Navi", [&]() { ++naviShown; }));
    // The first flag asks for coins, the second for gems and the fourth for hearts. The second
    // request drops the coins and adds the hearts while the gems stay.
    UIController::Instance()->InitMiniTopbar(true, true, false, false);
    UIController::Instance()->InitMiniTopbar(false, true, false, true);
    MiniTopbar* bar = MiniTopbar::Instance();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->objCoin->activeSelf());
    EXPECT_TRUE(bar->objHeart->activeSelf());
    // The index keeps the number of the request that brought an item in. The gems have been up
    // since request 1 and keep 1 although request 2 asks for them again; the hearts came with
    // request 2.
    EXPECT_EQ(bar->indexGem, 1);
    EXPECT_EQ(bar->indexHeart, 2);

    // Each onHide() takes back one request. The first returns to the coins and gems of request 1
    // and leaves the navigation alone. The second takes back the last request, hides the bar and
    // sends ShowNavi once. A third must not push numShow below 0 or send the event again.
    bar->onHide(true);
    EXPECT_TRUE(bar->objCoin->activeSelf());
    EXPECT_FALSE(bar->objHeart->activeSelf());
    EXPECT_TRUE(bar->show);
    EXPECT_EQ(naviShown, 0);

    bar->onHide(true);
    EXPECT_FALSE(bar->show);
    EXPECT_EQ(naviShown, 1);
    bar->onHide(true);  // more releases than requests are harmless
    EXPECT_EQ(bar->numShow, 0);
    EXPECT_EQ(naviShown, 1);
}

// ---- the calendar rules ----

struct LoginDays {
    const char* last;
    const char* now;
    int days;
};
class DailyBonusDays : public MapScene, public ::testing::WithParamInterface<LoginDays> {};

// No map is opened: CheckTimeLogin() is static and works from the stored login time and the clock.
TEST_P(DailyBonusDays, CountsCalendarDays) {
    data->m_DataCurrency().SetTimeLoginGame(GetParam().last);
    SetUtcNow(GetParam().now);
    EXPECT_EQ(UIMapHandle::CheckTimeLogin(), GetParam().days);
}

// What counts is the dates crossed, not the hours passed. Two minutes over midnight make 1 day,
// almost 14 hours within one date make 0, and the 47 hours from 12/31 10:00 to 01/02 09:00 make 2.
// A stored time that cannot be read gives 0.
INSTANTIATE_TEST_SUITE_P(Calendar, DailyBonusDays,
                         ::testing::Values(LoginDays{"2026/12/30 10:00:00", "2026/12/30 23:59:00", 0},
                                           LoginDays{"2026/12/30 23:59:00", "2026/12/31 00:01:00", 1},
                                           LoginDays{"2026/12/31 10:00:00", "2027/01/02 09:00:00", 2},
                                           LoginDays{"2026/01/31 10:00:00", "2026/02/01 09:00:00", 1},
                                           LoginDays{"garbage", "2026/12/31 10:00:00", 0}));

TEST_F(MapScene, WelcomeBackCountsTheAbsenceAsASpan) {
    OpenMap(1);
    ASSERT_TRUE(RunUntil([&] { return ChainEnded(); }, 5));
    // The call both tests the absence and stores the present time, even when it answers false, so
    // each check below writes its own starting time first. Here 95 hours already cross four dates,
    // so a calendar count of four days would wrongly answer true.
    DataUtils::SetString("TIMEWELCOMEBACK_1", "2026/12/23 11:00:00");  // 95 hours before now
    EXPECT_FALSE(map->SetTimeWelcomeback());
    EXPECT_EQ(DataUtils::GetString("TIMEWELCOMEBACK_1"), "2026/12/27 10:00:00") << "the absence is measured again";

    DataUtils::SetString("TIMEWELCOMEBACK_1", "not a time");
    EXPECT_FALSE(map->SetTimeWelcomeback());
    EXPECT_EQ(DataUtils::GetString("TIMEWELCOMEBACK_1"), "not a time") << "an unreadable time is not overwritten";

    // From 12/23 10:00 to 12/27 10:00 is 4 * 24 = 96 hours, and exactly 96 is enough.
    DataUtils::SetString("TIMEWELCOMEBACK_1", "2026/12/23 10:00:00");  // 96 hours
    EXPECT_TRUE(map->SetTimeWelcomeback());
    EXPECT_EQ(DataUtils::GetString("TIMEWELCOMEBACK_1"), "2026/12/27 10:00:00");
}

TEST_F(MapScene, DailyTasksResetOnceTheirDayHasEnded) {
    DataUtils::SetString("RANDOM_DAILY_1", "Ok");
    DataUtils::SetString("COUNT_TIME_DAILYTASK_1", "2026/12/26 23:59:59");
    // A marker value: if it is still 99 after the map opens, the reset did not touch the gift.
    // "Ok" in RANDOM_DAILY_1 is the same before and after, so the proof of the reset lies in the
    // other keys.
    DataUtils::SetInt("DAILY_TASK_GIFT", 99);
    DataUtils::SetString("CLAIM_GIFT_DAILYTASK1", "1");
    OpenMap(1);
    EXPECT_EQ(DataUtils::GetString("RANDOM_DAILY_1"), "Ok") << "drawn again at once";
    EXPECT_FALSE(DataUtils::HasKey("CLAIM_GIFT_DAILYTASK1"));
    EXPECT_NE(DataUtils::GetInt("DAILY_TASK_GIFT"), 99);
    // The first ten characters are the date, so the check asks that the new day is today and
    // leaves the time of day open.
    EXPECT_EQ(DataUtils::GetString("COUNT_TIME_DAILYTASK_1").substr(0, 10), "2026/12/27");
}

// ---- the map's video allowance ----

class VideoAllowance : public MapScene {
protected:
    // Call it before OpenMap(): the first countdown text and button state are sent while the map
    // opens, and the tests read them from the front of these lists.
    void Listen() {
        auto& bus = EventDispatcher::Instance();
        bus.AddListener<EventName::ChangeTextTimeVideo>(EventHandlerFor<EventName::ChangeTextTimeVideo>::Of(this, "Time", [this](const std::string& p) {
                            times.push_back(p);
                        }));
        bus.AddListener<EventName::ChangeActiveBtnVideo>(EventHandlerFor<EventName::ChangeActiveBtnVideo>::Of(this, "Active", [this](bool p) {
                            active.push_back(p);
                        }));
    }
    // "hh:mm:ss" or "mm:ss" as seconds; -1 for anything else.
    static int Seconds(const std::string& text) {
        int a = 0, b = 0, c = 0;
        // The form with three numbers has to be tried first. "13:59:00" also matches the shorter
        // pattern, which would read it as 13 minutes 59 seconds, 839 in place of 50340.
        if (std::sscanf(text.c_str(), "%d:%d:%d", &a, &b, &c) == 3) return a * 3600 + b * 60 + c;
        if (std::sscanf(text.c_str(), "%d:%d", &a, &b) == 2) return a * 60 + b;
        return -1;
    }
    std::vector<std::string> times;
    std::vector<bool> active;
};

TEST_F(VideoAllowance, RestsUntilTheEndOfTheCalendarDayAndReturnsAfterMidnight) {
    GameSetting::ADS_COUNTRY = 0;
    GameSetting::MaxWatchAds = 5;
    DataUtils::SetString("WatchAds1", "2026/12/27 09:00:00");
    DataUtils::SetInt("CountWatchAdsMap", 5);
    Listen();
    OpenMap(1);
    ASSERT_FALSE(times.empty());
    // Counting to 23:59 today from 10:00, give or take the frames the map took to open.
    EXPECT_NEAR(Seconds(times.front()), 13 * 3600 + 59 * 60, 2) << times.front();
    EXPECT_FALSE(active.empty() || active.back()) << "no video while the allowance rests";

    SetUtcNow("2026/12/28 00:00:05");
    // The map stays open over midnight, so the rule is called directly here and not through a new
    // load of the scene.
    map->CheckTimeWatchAds();
    EXPECT_FALSE(DataUtils::HasKey("WatchAds1"));
    // The default of -1 makes a deleted key fail; the count has to be present and set back to 0.
    EXPECT_EQ(DataUtils::GetInt("CountWatchAdsMap", -1), 0);
    ASSERT_FALSE(active.empty());
    EXPECT_TRUE(active.back());
}

TEST_F(VideoAllowance, WhereSwitchedOnTheRestIsHalfAnHour) {
    GameSetting::ADS_COUNTRY = 1;
    GameSetting::MaxWatchAds = 5;
    // With ADS_COUNTRY at 1 the rest lasts 30 minutes, so 29 minutes gone leave 60 seconds, shown
    // in five characters as "01:00". At 31 minutes, further down, the rest is over and its key is
    // removed.
    DataUtils::SetString("WatchAds1", "2026/12/27 09:31:00");  // 29 minutes ago
    Listen();
    OpenMap(1);
    ASSERT_FALSE(times.empty());
    EXPECT_NEAR(Seconds(times.front()), 60, 2) << times.front();
    EXPECT_EQ(times.front().size(), 5u) << "under an hour the hours are left out";
    RunFor(2);
    EXPECT_LT(Seconds(times.back()), Seconds(times.front())) << "it counts down";
    EXPECT_TRUE(DataUtils::HasKey("WatchAds1"));

    DataUtils::SetString("WatchAds1", "2026/12/27 09:29:00");  // 31 minutes ago
    map->CheckTimeWatchAds();
    EXPECT_FALSE(DataUtils::HasKey("WatchAds1"));
}

// ---- feature tutorials at the end of the chain ----

struct TutorialCase {
    const char* name;
    int level, keyUnlock;
    std::vector<const char*> done;
    TypeMoreTutorial expected;  // NONE: no tutorial, the automatic popups follow
};
class FeatureTutorial : public MapScene, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(FeatureTutorial, TheFirstDueTutorialStartsInsteadOfThePopups) {
    const TutorialCase& c = GetParam();
    GameData::OnSetLevelUnlock(1, c.level);
    GameSetting::IDWorldMap = 1;
    data->GetDataWorld(1).SetKeyUnlock(c.keyUnlock);
    // Just the flags named by the case are set, and MarkMapTutorialsDone() is not called, because
    // which tutorials are still open is what the case is about.
    for (const char* flag : c.done) data->SetTutorial(flag, 1);
    GameSetting::GreatDeal = GameSetting::FeaturePack = 1;
    GameSetting::lvUnlockBoost_3 = 3;
    // Only booster 3's tutorial is due at level 3.
    for (int* unlock : {&GameSetting::lvUnlockBoost_1, &GameSetting::lvUnlockBoost_5, &GameSetting::lvUnlockBoost_6,
                        &GameSetting::lvUnlockBoost_10, &GameSetting::lvUnlockBoost_11, &GameSetting::lvUnlockBoost_26})
        *unlock = 40;
    OpenMap(1);
    ASSERT_TRUE(RunUntil([&] { return ChainEnded() && !map->is_showing_tutorial; }, 10));
    // A tutorial runs as a component on this object, so finding none means that no tutorial was
    // started.
    auto* tutorial = engine::GameObject::Find("Canvas/ObjectTut")->GetComponent<MoreTutorialBase>();
    if (c.expected == TypeMoreTutorial::NONE) {
        EXPECT_EQ(tutorial, nullptr);
        EXPECT_EQ(map->lastAutoPopup(), "LevelScreen");
    } else {
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->type, c.expected);
        EXPECT_EQ(map->lastAutoPopup(), "") << "no automatic popup over a tutorial";
    }
}

// A shop the player opened in the moment before a lesson would sit under the lesson's block panel;
// the lesson waits until the shop and what follows it are closed again.
TEST_F(MapScene, ALessonWaitsForTheShopThePlayerOpenedFirst) {
    // The same state as the NextLevelOnLevelTwo row of FeatureTutorial, so the TutorialLevel2
    // lesson is due as soon as nothing stands in its way.
    GameData::OnSetLevelUnlock(1, 2);
    data->GetDataWorld(1).SetKeyUnlock(3);
    data->SetTutorial("TUTORIAL_MINIGAME", 1);
    OpenMap(1);
    engine::Transform* add = TopBarMap::Instance()->transform()->Find("Gems/BtnAdd");
    ASSERT_NE(add, nullptr);
    // The tap follows the opening at once, with no wait for the chain, as the shop has to be up
    // before the lesson begins.
    ASSERT_TRUE(driver->Tap(add->gameObject()));
    ASSERT_TRUE(RunUntil([] { return ShopController::Instance() && ShopController::Instance()->closeShown(); }, 10));
    // Leaves the lesson time in which it could wrongly start; without the wait, the check below
    // would prove little.
    RunFor(2);
    engine::GameObject* host = engine::GameObject::Find("Canvas/ObjectTut");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetComponent<MoreTutorialBase>(), nullptr) << "no lesson over the open shop";
    ShopController* shop = ShopController::Instance();
    engine::Transform* close = shop ? shop->transform()->Find("BG/BtnClose") : nullptr;
    ASSERT_NE(close, nullptr) << "the shop is still open";
    ASSERT_TRUE(driver->Tap(close->gameObject()));
    // Leaving the shop empty-handed offers free gems for a video; the lesson waits for that too.
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("Canvas/Popups/IAPAds/BG/BtnClose") != nullptr; }, 5));
    RunFor(2);
    EXPECT_EQ(host->GetComponent<MoreTutorialBase>(), nullptr) << "no lesson over the free-gems offer";
    ASSERT_TRUE(driver->Tap("Canvas/Popups/IAPAds/BG/BtnClose"));
    ASSERT_TRUE(RunUntil([host] { return host->GetComponent<MoreTutorialBase>() != nullptr; }, 5));
    EXPECT_EQ(host->GetComponent<MoreTutorialBase>()->type, TypeMoreTutorial::TutorialLevel2);
}

// In the first row both the gift and booster 3 are due at level 3, and the gift goes first. The
// second row marks the gift as opened and booster 3 follows. With that flag set as well, nothing
// is due and the chain goes on to the level screen.
INSTANTIATE_TEST_SUITE_P(
    Map, FeatureTutorial,
    ::testing::Values(
        TutorialCase{"GiftBeforeTheBoosterTutorial", 3, 3, {"TUTORIAL_MINIGAME"}, TypeMoreTutorial::UnlockGift},
        TutorialCase{"BoosterOnceTheGiftIsOpened", 3, 10, {"UNLOCKGIFT", "TUTORIAL_MINIGAME"}, TypeMoreTutorial::TutorialBoot3},
        TutorialCase{"NextLevelOnLevelTwo", 2, 3, {"TUTORIAL_MINIGAME"}, TypeMoreTutorial::TutorialLevel2},
        TutorialCase{"AllDone", 3, 10, {"UNLOCKGIFT", "TUTORIAL_MINIGAME", "TUTORIAL_BOOST_3"}, TypeMoreTutorial::NONE}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- achievements badge and notice ----

TEST_F(MapScene, AchievementBadgeFollowsLevelsReadyToClaimAndTheNoticeCatchesUp) {
    // The next line reads the first row of the table, which must not be empty for that.
    ASSERT_FALSE(ConnectDB::_tableAchievement.empty());
    auto& [kind, row] = *ConnectDB::_tableAchievement.begin();
    GameData::OnSetLevelUnlock(1, 45);
    OpenMap(1);
    ASSERT_TRUE(RunUntil([&] { return ChainEnded(); }, 5));
    EventDispatcher::Instance().Dispatch<EventName::SwitchScene>();  // the loading overlay's fade has ended
    DataAchievement& store = data->GetDataAchievement();
    // Level 45 is unlocked but not yet passed, so 45 - 1 = 44 levels count.
    EXPECT_EQ(store.GetScoreAchiment(23), 44) << "levels passed in world 1";

    // The badge is looked up through its parent's transform, since it may be switched off while
    // nothing is ready to claim.
    engine::GameObject* badge = engine::GameObject::Find("Canvas/ButtonMap/LstBtnLeft/Group/BtnAchievement")->transform()->Find("Notice")->gameObject();
    // All scores go to zero first, so that the one kind raised below is what lights the badge.
    for (const auto& [k, r] : ConnectDB::_tableAchievement) store.SetScoreAchiment(k, 0);
    // One level is claimed and one has been announced, and the score now reaches Level2. The
    // second level is therefore ready but unclaimed, which has to show both the badge and the
    // notice.
    store.SetLevelDoneAchiment(kind, 1);
    DataUtils::SetInt("ShowAchievementNum" + std::to_string(kind), 1);
    store.SetScoreAchiment(kind, row.Level2);
    map->CheckDataAchie();
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_TRUE(store.ShowAchieNotice);

    store.SetLevelDoneAchiment(kind, 2);  // the player claims level 2
    map->CheckDataAchie();
    // The announced level moves up from 1 to 2 along with the claim, and the notice goes out
    // although the score has not changed.
    EXPECT_EQ(DataUtils::GetInt("ShowAchievementNum" + std::to_string(kind)), 2);
    EXPECT_FALSE(store.ShowAchieNotice);
}

// ---- world switching ----

TEST_F(MapScene, SwitchingWorldsSetsTheWorldStateAndLoadsOnlyWhenNeeded) {
    OpenMap(1);
    map->LoadingMap(1);
    EXPECT_EQ(GameSetting::maxLevelWorld, 90);
    EXPECT_EQ(DataUtils::GetInt("WorldMap"), 1);
    // A requested load would have its chance to happen in this frame, so the scene's name is
    // checked after it.
    Frame();
    EXPECT_EQ(ActiveScene(), "SceneMap1") << "already on world 1's map: nothing loads";

    map->LoadingMap(2);
    // Checked without running a frame: the world's number, its highest level and the date of the
    // first visit have to be set by the call itself.
    EXPECT_EQ(GameSetting::IDWorldMap, 2);
    EXPECT_EQ(GameSetting::maxLevelWorld, 130);
    EXPECT_EQ(data->GetDataWorld(2).FIRSTPLAYMAP2(), "2026/12/27 10:00:00");
    map->LoadingMap(2);
    EXPECT_EQ(data->GetDataWorld(2).FIRSTPLAYMAP2(), "2026/12/27 10:00:00") << "the first visit is kept";
}

// ---- the restaurant navigation bar ----

struct LockCase {
    int world, level;
    // True means that the lock is still shown, so each value turns from true to false as the level
    // rises.
    bool burger, bbq, iceCream;  // lock images still shown
};
class NavigationLocks : public MapScene, public ::testing::WithParamInterface<LockCase> {};

TEST_P(NavigationLocks, ComeOffAsThePlayerProgresses) {
    const LockCase& c = GetParam();
    GameData::OnSetLevelUnlock(c.world, c.level);
    OpenMap(c.world);
    auto* navi = UINaviagteButtonHandle::Instance();
    ASSERT_NE(navi, nullptr);
    ASSERT_TRUE(navi->navBurgerLockImg && navi->navBBQLockImg);
    EXPECT_EQ(navi->navBurgerLockImg->activeSelf(), c.burger);
    EXPECT_EQ(navi->navBBQLockImg->activeSelf(), c.bbq);
    ASSERT_TRUE(navi->navIceCreamLockImg);
    EXPECT_EQ(navi->navIceCreamLockImg->activeSelf(), c.iceCream);
}

// The levels stand in pairs around each limit. The ice cream opens at 9, the burger at 11 and the
// barbecue at 41, so level 10 still shows the burger lock and level 40 the barbecue lock.
INSTANTIATE_TEST_SUITE_P(Map, NavigationLocks,
                         ::testing::Values(LockCase{1, 8, true, true, true}, LockCase{1, 9, true, true, false},
                                           LockCase{1, 10, true, true, false}, LockCase{1, 11, false, true, false},
                                           LockCase{1, 40, false, true, false}, LockCase{1, 41, false, false, false}));

TEST_F(MapScene, NavigationPanelOpensAndTheIceCreamWarningPlaysOnce) {
    GameData::OnSetLevelUnlock(1, 8);
    OpenMap(1);
    ASSERT_TRUE(RunUntil([&] { return ChainEnded(); }, 5));
    auto* navi = UINaviagteButtonHandle::Instance();
    ASSERT_TRUE(driver->Tap("Canvas/NaviBar/BtnToggle"));
    EXPECT_TRUE(navi->isShown);
    // Gives the panel time to open before one of its tabs is tapped.
    RunFor(0.4);
    ASSERT_TRUE(driver->Tap("Canvas/NaviBar/Panel/TabIceCream"));
    EXPECT_TRUE(navi->showWarning);
    EXPECT_TRUE(navi->cupcakeWarning->gameObject()->activeSelf());
    // Taken right after the tap and compared once the warning has gone, so a scroll that starts
    // late is noticed too.
    const float scroll = navi->scrollPos;
    RunFor(2.5);
    EXPECT_FALSE(navi->showWarning);
    EXPECT_EQ(navi->scrollPos, scroll) << "below level 9 the truck is not scrolled to";
}

struct PlayDay {
    const char* lastCounted;
    int points;  // days-played points the visit adds
};
class DaysPlayed : public MapScene, public ::testing::WithParamInterface<PlayDay> {};

// A day of play is a whole 24 hours since the last one counted, not a change of the hour or date.
TEST_P(DaysPlayed, CountAWholeDaySinceTheLastOne) {
    // The map is opened before the stored day is set, so that the score read below already
    // includes what the opening did, and the difference comes from the SwitchScene event alone.
    OpenMap(1);
    DataAchievement& store = data->GetDataAchievement();
    DataUtils::SetString("TIME_PLAY_1", GetParam().lastCounted);
    const int before = store.GetScoreAchiment(1);
    EventDispatcher::Instance().Dispatch<EventName::SwitchScene>();
    EXPECT_EQ(store.GetScoreAchiment(1), before + GetParam().points) << GetParam().lastCounted;
    if (GetParam().points > 0) {
        EXPECT_EQ(DataUtils::GetString("TIME_PLAY_1").substr(0, 10), "2026/12/27");
    }
}

// 12/26 11:00 is 23 hours ago and adds nothing although the date has changed; 09:00 is 25 hours
// ago and adds 1. The row from 2025 is almost 365 days back and still adds a single point, so one
// visit counts once however long the gap. An unreadable time adds nothing.
INSTANTIATE_TEST_SUITE_P(Map, DaysPlayed,
                         ::testing::Values(PlayDay{"2026/12/26 11:00:00", 0}, PlayDay{"2026/12/26 09:00:00", 1},
                                           PlayDay{"2026/12/27 00:30:00", 0}, PlayDay{"2025/12/27 12:00:00", 1},
                                           PlayDay{"unreadable", 0}));

// ---- from the map into a level and back ----

TEST_F(MapScene, TheBotPlaysALevelFromTheMapAndComesBackToIt) {
    GameData::OnSetLevelUnlock(1, 1);  // as the start-up leaves a new player
    OpenMap(1);
    ASSERT_TRUE(AutoPlayerMap::EnterLevel(*driver, 10));
    AutoPlayer bot(*driver);
    const AutoPlayer::Result result = bot.Play(180);
    ASSERT_TRUE(result.win);
    // Continue on the win screen leads back to the map.
    ASSERT_TRUE(bot.FinishWin(60));
    // Waits for both the scene and its handle, as the level took the place of the first map.
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "SceneMap1" && UIMapHandle::Instance(); }, 10));
    // The earlier handle belonged to the map that the level replaced, so it is fetched again
    // before ChainEnded() uses it.
    map = UIMapHandle::Instance();
    ASSERT_TRUE(RunUntil([&] { return ChainEnded(); }, 10));
    RunFor(0.7);
    // Compared with the store and not with a number, so the coins brought back from the level have
    // to be on the bar, whatever their amount.
    EXPECT_EQ(Label("Canvas/TopBarMap/Coins/Count")->text(), std::to_string(GameConstan::GetCoin(false, 1)));
    EXPECT_TRUE(engine::GameObject::Find("Canvas/BtnPlay")->activeInHierarchy()) << "ready for the next level";
}
