// The popups the map opens by itself on arrival: which, in what order, how often, and never over
// a screen the player opened with a map button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/GameSetting.h"
#include "core/ui/PopupBase.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/store/DataModel.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DebugLog.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "level/kitchen/AutoPlayer.h"
#include "events/FoodFestController.h"
#include "map/LevelScreen.h"
#include "map/ManageLevel.h"
#include "map/UIMapHandle.h"
#include "shop/FeaturePackController.h"
#include "shop/IAPGreatDeal.h"
#include "ui/language/SetLanguage.h"
#include "support/MapSceneFixture.h"

namespace {

// What stands over the map: the level start screen (a scene object of its own) and every active popup
// but the bars and overlays that sit beside the map.
std::vector<std::string> Screens() {
    std::vector<std::string> names;
    if (LevelScreen::instance && LevelScreen::instance->gameObject()->activeInHierarchy()) names.push_back("LevelScreen");
    UIController* ui = UIController::Instance();
    if (!ui) return names;
    engine::Transform* parent = ui->PopupParent();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        auto* popup = child->GetComponent<PopupBase>();
        if (!child->activeSelf() || !popup) continue;
        switch (popup->GetNamePopup()) {
            case NamePopups::MiniTopbar:
            case NamePopups::UIWarningHandle:
            case NamePopups::loadingOut:
            case NamePopups::LoadingBlack:
            case NamePopups::ParentEffect:
                continue;
            default:
                names.push_back(child->name());
        }
    }
    return names;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "(none)" : out;
}

class MapAutoPopups : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        MarkMapTutorialsDone();
        GameSetting::isFirstTimeLoginGame = false;
    }

    // A player at `level` who claimed today's bonus; with `offersDue` the great deal, the feature
    // pack and a running food festival wait for this run, else all were shown already.
    void Player(int level, bool offersDue) {
        GameData::OnSetLevelUnlock(1, level);
        data->m_DataCurrency().SetTimeLoginGame(GameSetting::ConvertTimeToString(engine::Clock::UtcNow()));
        DataUtils::SetString("TIMEWELCOMEBACK_1", GameSetting::ConvertTimeToString(engine::Clock::UtcNow()));
        DataUtils::SetString("TIME_END_FOODFEST",
                             GameSetting::ConvertTimeToString(engine::Clock::UtcNow().AddHours(72)));
        GameSetting::OpenFoodFest = 1;
        GameSetting::OpenGame = offersDue;
        GameSetting::GreatDeal = GameSetting::FeaturePack = offersDue ? 0 : 1;
        if (!offersDue) DataUtils::SetString("ShowFoodFest", "ok");
    }

    // A new run of the app over the same saved progress: what lives only for a run starts afresh.
    static void Relaunch() {
        GameSetting::GreatDeal = GameSetting::FeaturePack = 0;
        GameSetting::OpenGame = true;
        GameSetting::isShowRacingInfo = false;
        UIMapHandle::ShowAdsCross = false;
    }

    // Arrives on world 1's map and lets it settle; returns the popups that opened by themselves,
    // closing each (as the player would) so that the map may go on to its next one.
    std::vector<std::string> Arrive(double settle = 4) {
        LoadMap(1);
        UIMapHandle* map = UIMapHandle::Instance();
        EXPECT_NE(map, nullptr);
        if (!map) return {};
        std::vector<std::string> opened;
        for (int guard = 0; guard < 8; ++guard) {
            RunUntil([&] { return !Screens().empty(); }, settle);
            const std::vector<std::string> now = Screens();
            if (now.empty()) break;
            EXPECT_EQ(now.size(), 1u) << "two popups at once: " << Joined(now);
            opened.push_back(now.back());
            if (!CloseTop()) break;
            RunFor(0.5);
        }
        return opened;
    }

    // Closes the top popup through its own close, which lets the map carry on.
    bool CloseTop() {
        if (IAPGreatDeal* deal = IAPGreatDeal::instance()) {
            deal->Close();
            return true;
        }
        if (FeaturePackController* pack = FeaturePackController::instance()) {
            pack->Close();
            return true;
        }
        if (FoodFestController* fest = FoodFestController::Instance()) {
            fest->Close();
            return true;
        }
        const std::vector<std::string> now = Screens();
        if (now.empty()) return false;
        engine::GameObject* top = engine::GameObject::Find("Canvas/Popups/" + now.back());
        if (!top) return false;
        engine::DestroyImmediate(top);
        return true;
    }
};

// ---- a tap on a map button while the map is still settling ----

struct ButtonCase {
    const char* name;
    const char* path;  // below Canvas
    int level;
    bool offersDue;  // else the map's own pick is the next level's start screen
};

class MapButtonDuringArrival : public MapAutoPopups, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MapButtonDuringArrival, OpensItsScreenAndNothingOpensOverIt) {
    const ButtonCase& c = GetParam();
    Player(c.level, c.offersDue);
    GameSetting::CollectPiggy = true;  // the piggy bank's gems still fly: the chain waits
    LoadMap(1);
    UIMapHandle* map = UIMapHandle::Instance();
    ASSERT_NE(map, nullptr);
    RunFor(0.3);
    ASSERT_TRUE(map->is_check_show_something);
    ASSERT_TRUE(Screens().empty()) << Joined(Screens());
    engine::GameObject* button = engine::GameObject::Find(std::string("Canvas/") + c.path);
    ASSERT_NE(button, nullptr) << c.path;
    ASSERT_TRUE(button->activeInHierarchy()) << c.path;
    ASSERT_TRUE(driver->Tap(button));
    RunFor(0.5);
    const std::vector<std::string> mine = Screens();
    ASSERT_FALSE(mine.empty()) << c.path << " opened nothing";

    GameSetting::CollectPiggy = false;
    ASSERT_TRUE(RunUntil([&] { return map->chainRunsDone() > 0 && !map->is_check_show_something; }, 10));
    RunFor(3);
    EXPECT_EQ(Joined(Screens()), Joined(mine)) << "something opened over the player's screen";
    EXPECT_EQ(map->lastAutoPopup(), "");
}

// The same taps once the chain has ended and only the next level's start screen is still to open: while
// it waits for the last win's stars, and in the very frames the stars end and the map opens it.
class MapButtonBeforeTheStartScreen : public MapButtonDuringArrival {};

TEST_P(MapButtonBeforeTheStartScreen, OpensItsScreenAndTheStartScreenGivesWay) {
    const ButtonCase& c = GetParam();
    // -1: tapped while the stars play; 0 and up: that many frames after they end.
    for (int framesAfter : {-1, 0, 1, 2}) {
        SCOPED_TRACE("frames after the stars: " + std::to_string(framesAfter));
        Player(c.level, c.offersDue);
        GameSetting::isEffect3star = true;
        LoadMap(1);
        UIMapHandle* map = UIMapHandle::Instance();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(RunUntil([&] { return map->chainRunsDone() > 0; }, 10));
        ASSERT_EQ(map->lastAutoPopup(), "LevelScreen");
        ASSERT_TRUE(Screens().empty()) << Joined(Screens());
        engine::GameObject* button = engine::GameObject::Find(std::string("Canvas/") + c.path);
        ASSERT_NE(button, nullptr);
        if (framesAfter >= 0) GameSetting::isEffect3star = false;
        for (int f = 0; f < framesAfter; ++f) Frame();
        if (!Screens().empty()) continue;  // the map got there before the finger: its screen takes the tap
        ASSERT_TRUE(driver->Tap(button));
        GameSetting::isEffect3star = false;
        RunFor(0.5);
        const std::vector<std::string> mine = Screens();
        ASSERT_FALSE(mine.empty()) << c.path << " opened nothing";
        EXPECT_EQ(std::count(mine.begin(), mine.end(), "LevelScreen"), 0) << Joined(mine);
        RunFor(3);
        EXPECT_EQ(Joined(Screens()), Joined(mine)) << "something opened over the player's screen";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Map, MapButtonBeforeTheStartScreen,
    ::testing::Values(ButtonCase{"Settings", "ButtonMap/LstBtnLeft/BtnSetting", 2, false},
                      ButtonCase{"Spin", "ButtonMap/LstBtnLeft/Group/BtnSpin", 2, false},
                      ButtonCase{"Shop", "ButtonMap/LstBtnRight/BtnShop", 2, false},
                      ButtonCase{"FreeGems", "TopBarMap/Gems/BtnAdd", 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Map, MapButtonDuringArrival,
    ::testing::Values(
        ButtonCase{"SettingsOverTheStartScreen", "ButtonMap/LstBtnLeft/BtnSetting", 2, false},
        ButtonCase{"SpinOverTheStartScreen", "ButtonMap/LstBtnLeft/Group/BtnSpin", 2, false},
        ButtonCase{"ShopOverTheStartScreen", "ButtonMap/LstBtnRight/BtnShop", 2, false},
        ButtonCase{"WorldsOverTheStartScreen", "ButtonMap/LstBtnRight/BtnWorld", 2, false},
        ButtonCase{"SettingsOverTheOffers", "ButtonMap/LstBtnLeft/BtnSetting", 25, true},
        ButtonCase{"AchievementsOverTheOffers", "ButtonMap/LstBtnLeft/Group/BtnAchievement", 25, true},
        ButtonCase{"BackpackOverTheOffers", "ButtonMap/LstBtnLeft/Group/BtnBackpack", 25, true},
        ButtonCase{"DailyTasksOverTheOffers", "ButtonMap/LstBtnLeft/Group/BtnDailyTask", 25, true},
        ButtonCase{"StarterKitOverTheOffers", "ButtonMap/LstBtnRight/GroupSTK/BtnStarterKit", 25, true},
        ButtonCase{"ShopOverTheOffers", "ButtonMap/LstBtnRight/BtnShop", 25, true},
        ButtonCase{"GreatDealOverTheOffers", "ButtonMap/LstBtnRight/BtnGreatDeal", 25, true},
        ButtonCase{"FoodFestOverTheOffers", "ButtonMap/LstBtnEvent/IconFoodFest/BtnFoodFest", 25, true},
        ButtonCase{"FreeGemsOverTheOffers", "TopBarMap/Gems/BtnAdd", 25, true},
        ButtonCase{"FreeCoinsOverTheOffers", "TopBarMap/Coins/BtnAdd", 25, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- back from a won level ----

// Back on the map after a win, a tap on a map button a second after the map shows, and taps one to
// six seconds after the screen before was closed, each open that button's screen alone: the map's
// next-level start screen, its gift box and its offers never come up over it, before or after.
TEST_F(MapAutoPopups, AfterAWinEveryMapTapOpensItsOwnScreenAlone) {
    const bool debugLines = engine::DebugLog::Enabled();
    engine::DebugLog::SetEnabled(false);
    Player(3, false);
    LoadMap(1);
    ASSERT_TRUE(AutoPlayerMap::ReachLevel(*driver, 120));
    AutoPlayer bot(*driver);
    ASSERT_TRUE(bot.Play(180).win);
    ASSERT_TRUE(bot.FinishWin(60));
    ASSERT_TRUE(RunUntil([] {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene && scene->buildIndex() == 1 && UIMapHandle::Instance();
    }, 20));
    engine::Log::ClearCaptured();
    struct MapTap {
        const char* path;
        double after;  // seconds since the map showed, then since the screen before closed
    };
    const MapTap taps[] = {{"ButtonMap/LstBtnLeft/BtnSetting", 1.0}, {"ButtonMap/LstBtnRight/BtnWorld", 1.0},
                           {"TopBarMap/Coins/BtnAdd", 2.0}, {"ButtonMap/LstBtnLeft/BtnSetting", 4.0},
                           {"ButtonMap/LstBtnRight/BtnShop", 6.0}};
    for (const MapTap& t : taps) {
        SCOPED_TRACE(std::string(t.path) + " after " + std::to_string(t.after) + " s");
        RunFor(t.after);
        ASSERT_TRUE(Screens().empty()) << "opened by itself before the tap: " << Joined(Screens());
        engine::GameObject* button = engine::GameObject::Find(std::string("Canvas/") + t.path);
        ASSERT_TRUE(button && button->activeInHierarchy());
        ASSERT_TRUE(driver->Tap(button));
        RunFor(0.5);
        const std::vector<std::string> mine = Screens();
        ASSERT_EQ(mine.size(), 1u) << Joined(mine);
        EXPECT_NE(mine[0], "LevelScreen");
        RunFor(6);
        EXPECT_EQ(Joined(Screens()), Joined(mine)) << "something opened over the player's screen";
        ASSERT_TRUE(CloseTop());
    }
    RunFor(6);
    EXPECT_TRUE(Screens().empty()) << "opened by itself once the player was done: " << Joined(Screens());
    // The map's bookkeeping lines are for developers.
    EXPECT_FALSE(Logged("is_check_show_something", engine::LogLevel::Info));
    engine::DebugLog::SetEnabled(debugLines);
}

// A language chosen in the settings rebuilds the map under them: that is no new arrival, and the
// map opens nothing by itself, neither the next level's start screen nor anything else.
TEST_F(MapAutoPopups, ALanguageChangeReopensTheMapWithNothingOverIt) {
    Player(2, false);
    ASSERT_EQ(Joined(Arrive()), "LevelScreen") << "a plain arrival proposes the next level";
    // Held by handle: the rebuilt map may stand at the old one's address.
    const engine::Handle<UIMapHandle> before(UIMapHandle::Instance());
    ASSERT_TRUE(before);
    SetLanguage* language = engine::GameObject::Create("LanguageButton")->AddComponent<SetLanguage>();
    language->_Language = "English";
    language->ApplyLanguage(0);
    ASSERT_TRUE(RunUntil([&] {
        UIMapHandle* map = UIMapHandle::Instance();
        return map && !before && map->chainRunsDone() > 0;
    }, 20)) << "the map was rebuilt";
    RunFor(4);
    EXPECT_EQ(Joined(Screens()), "(none)");
    EXPECT_EQ(UIMapHandle::Instance()->lastAutoPopup(), "");
    // The next arrival is a plain one again.
    EXPECT_FALSE(UIMapHandle::reopenedByPlayer);
}

// ---- which popups open by themselves, in what order and how often ----

// The offers the map opens by itself, in the order they open, leaving out its next level's start screen.
std::string Offers(const std::vector<std::string>& opened) {
    std::vector<std::string> offers;
    for (const std::string& n : opened)
        if (n != "LevelScreen") offers.push_back(n);
    return Joined(offers);
}

// A start at level 25 with every offer due: the great deal, then the feature pack, then the food
// festival (its first time), each only once the one before is closed; the next arrival brings the
// festival's once-a-run opening and nothing else; later arrivals of the run none of them; a new run
// opens the three again in the same order, then nothing more.
TEST_F(MapAutoPopups, OffersOpenOneAfterAnotherOncePerRun) {
    Player(25, true);
    EXPECT_EQ(Offers(Arrive()), "GreatDeal, FeaturePack, FoodFest");
    EXPECT_EQ(DataUtils::GetString("ShowFoodFest"), "ok");
    EXPECT_EQ(Offers(Arrive()), "FoodFest");
    EXPECT_EQ(Offers(Arrive()), "(none)");
    EXPECT_EQ(Offers(Arrive()), "(none)");

    Relaunch();
    EXPECT_EQ(Offers(Arrive()), "GreatDeal, FeaturePack, FoodFest");
    EXPECT_EQ(Offers(Arrive()), "(none)");
}

// The food festival's own openings: its first time, each score milestone once, and at most once per
// run while its last chest is unclaimed; a claimed last chest leaves only the milestones.
TEST_F(MapAutoPopups, FoodFestivalOpensOnItsFirstTimeItsMilestonesAndOncePerRun) {
    Player(25, false);
    DataModel* model = DataManager::GetDataModel();
    ASSERT_NE(model, nullptr);
    struct Step { const char* what; int score; bool relaunch; bool opens; int milestone; };
    const Step steps[] = {
        {"no milestone, same run", 0, false, false, 0},
        {"a new run", 0, true, true, 0},
        {"the same run again", 0, false, false, 0},
        {"first milestone", 6, false, true, 1},
        {"first milestone seen", 6, false, false, 1},
        {"a new run: the run's opening comes before the milestone", 13, true, true, 1},
        {"second milestone", 13, false, true, 2},
        {"third milestone", 30, false, true, 3},
        {"all seen", 30, false, false, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        model->common.SetScoreFoodFest(s.score);
        if (s.relaunch) {
            Relaunch();
            GameSetting::GreatDeal = GameSetting::FeaturePack = 1;
        }
        const std::vector<std::string> opened = Arrive();
        EXPECT_EQ(std::count(opened.begin(), opened.end(), "FoodFest"), s.opens ? 1 : 0) << Joined(opened);
        EXPECT_EQ(DataUtils::GetInt("SHOW_FOODFEST", 0), s.milestone);
    }
    model->common.SetKeyClaimFoodFest3(1);
    Relaunch();
    GameSetting::GreatDeal = GameSetting::FeaturePack = 1;
    const std::vector<std::string> opened = Arrive();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "FoodFest"), 0) << Joined(opened);
}

// The day's bonus opens on every arrival until it is claimed, and not again that day once it is;
// the next day it is due again. The clock is the fixture's.
TEST_F(MapAutoPopups, DailyBonusOpensUntilClaimedAndAgainTheNextDay) {
    Player(20, false);
    data->m_DataCurrency().SetTimeLoginGame("2026/12/26 09:00:00");
    EXPECT_EQ(Arrive().front(), "DailyBonus");
    EXPECT_EQ(Arrive().front(), "DailyBonus") << "closed unclaimed, it is still due";
    data->m_DataCurrency().SetTimeLoginGame(GameSetting::ConvertTimeToString(engine::Clock::UtcNow()));
    for (const std::string& n : Arrive()) EXPECT_NE(n, "DailyBonus");
    Relaunch();
    GameSetting::GreatDeal = GameSetting::FeaturePack = 1;
    for (const std::string& n : Arrive()) EXPECT_NE(n, "DailyBonus") << "a restart the same day";
    SetUtcNow("2026/12/28 08:00:00");
    DataUtils::SetString("TIMEWELCOMEBACK_1", GameSetting::ConvertTimeToString(engine::Clock::UtcNow()));
    EXPECT_EQ(Arrive().front(), "DailyBonus");
}

// The great deal's extra opening after a first lost level comes once, on top of the run's own.
TEST_F(MapAutoPopups, GreatDealOpensOnceMoreAfterTheFirstLossOnly) {
    Player(25, false);
    DataUtils::SetInt("GreatDealLose", 1);
    std::vector<std::string> opened = Arrive();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "GreatDeal"), 1) << Joined(opened);
    EXPECT_EQ(DataUtils::GetInt("GreatDealLose", 0), 2);
    opened = Arrive();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "GreatDeal"), 0) << Joined(opened);
}

}  // namespace
