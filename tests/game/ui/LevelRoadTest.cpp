#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boot/UINoInternetHandle.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Prefabs.h"
#include "engine/loop/HeadlessDriver.h"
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
#include "engine/net/Reachability.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/loop/Time.h"
#include "support/LevelBot.h"
#include "level/kitchen/AutoPlayer.h"
#include "boot/bot/AutoPlayerMap.h"
#include "map/ControllGiftUnlockMap.h"
#include "map/DragSelectLevel.h"
#include "engine/ui/Text.h"
#include "map/LevelScreen.h"
#include "map/ManageLevel.h"
#include "map/UIMapHandle.h"
#include "support/EngineTest.h"
#include "support/MapSceneFixture.h"

namespace {

// World 1's map over a player's stores, from the level buttons to the level scene.
class LevelRoad : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
    }

    // Won levels 1 to `won` with one star and a key each.
    void Progress(int won) {
        for (int level = 1; level <= won; ++level) data->SetLevelStage(1, level, 1);
        data->SetWorldMapKeys(1, won);
        GameData::OnSetLevelUnlock(1, won + 1);
    }

    void OpenMap() {
        GameSetting::IDWorldMap = 1;
        ASSERT_TRUE(engine::SceneManager::LoadScene(1));
        ASSERT_TRUE(RunUntil([] { return UIMapHandle::Instance() && ManageLevel::Instance() && !UIMapHandle::Instance()->is_check_show_something; }, 20));
        RunFor(0.2);
    }

    bool InLevel() const {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene && scene->buildIndex() == GameConstan::id_MainScene;
    }

    ControllGiftUnlockMap* BoxAt(int gate) {
        DragSelectLevel* button = ManageLevel::Instance()->Button(gate);
        if (!button) return nullptr;
        for (ControllGiftUnlockMap* box : button->gameObject()->GetComponentsInChildren<ControllGiftUnlockMap>())
            if (box->LevelUnlockGift == gate) return box;
        return nullptr;
    }

};

// Two taps on the box and a second opening request during its reveal credit the gate's gift once.
TEST_F(LevelRoad, TheGateGiftIsCreditedOnceUnderADoubleTap) {
    Progress(2);
    OpenMap();
    ControllGiftUnlockMap* box = BoxAt(3);
    ASSERT_NE(box, nullptr) << "gate 3 carries its gift box";
    // The box shows its row's rewards: coins, then gems.
    const ItemRewardBox* row = nullptr;
    for (const ItemRewardBox& r : ConnectDB::dicRewardBox[1])
        if (r.Level == 3) row = &r;
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->LstIDReward, "14,15");
    const int shownCoins = std::stoi(row->LstReward);
    const int shownGems = std::stoi(row->LstReward.substr(row->LstReward.find(',') + 1));
    const int coins = GameConstan::GetCoin(false, 1), gems = GameConstan::GetGem();
    engine::GameObject* go = box->gameObject();
    ManageLevel::Instance()->Scrollmap1(2);
    Frame();
    ASSERT_TRUE(driver->Tap(go));
    driver->Tap(go);
    EventDispatcher::Instance().Dispatch<EventName::UnlockGift>(3);
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coins + shownCoins);
    EXPECT_EQ(GameConstan::GetGem(), gems + shownGems);
    EXPECT_EQ(data->GetDataWorld(1).KeyUnlock(), 11);
    EXPECT_TRUE(DataUtils::HasKey("Unlock13"));

    // The map opened again during the reveal: the gate's grant is already taken.
    ControllGiftUnlockMap::UnlockGiftBox = false;
    data->GetDataWorld(1).SetKeyUnlock(3);
    OpenMap();
    if (ControllGiftUnlockMap* again = BoxAt(3)) again->UnlockGift();
    EventDispatcher::Instance().Dispatch<EventName::UnlockGift>(3);
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coins + shownCoins);
    EXPECT_EQ(GameConstan::GetGem(), gems + shownGems);
}

// A key landing in a plain box bursts and hops the box, and only once it has settled does the box
// open as if tapped.
TEST_F(LevelRoad, TheKeyLandingInABoxPlaysItsArrivalThenOpensIt) {
    Progress(2);
    OpenMap();
    ControllGiftUnlockMap* box = BoxAt(3);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->particle_receive_key);
    engine::Transform* t = box->transform();
    const engine::Vec3 rest = t->localPosition();
    UIMapHandle::Instance()->isNormalUnlockGift = true;
    box->ReceiveKeyAndOpen();
    EXPECT_TRUE(box->particle_receive_key->isPlaying());
    float highest = rest.y;
    for (int i = 0; i < 30; ++i) {
        RunFor(0.03);
        highest = std::max(highest, t->localPosition().y);
    }
    EXPECT_GT(highest, rest.y + 10.f) << "the box hops";
    EXPECT_EQ(data->GetDataWorld(1).KeyUnlock(), 3) << "still settling, not yet open";
    RunFor(0.6);
    EXPECT_EQ(data->GetDataWorld(1).KeyUnlock(), 11);
    EXPECT_FALSE(UIMapHandle::Instance()->isNormalUnlockGift);
}

// The win that completes a plain gate's keys sends the key into the gate's box, which opens by
// itself while the map's start-up waits for it; the reveal goes on with the player's taps, and the
// map waits for the levels it opens without running out of time.
TEST_F(LevelRoad, TheKeyOfAPlainGateOpensItsBoxWhileTheMapWaits) {
    testsupport::PassTutorials();
    Progress(20);
    for (int restaurant : {1, 2, 3}) data->GetDataRes(restaurant).SetUnlockRes("ok");
    data->GetDataWorld(1).SetKeyUnlock(21);
    GameSetting::Num_Levels = 20;
    GameSetting::isShowKey = GameSetting::isEffectKeyCard = true;
    GameSetting::IDWorldMap = 1;
    ASSERT_TRUE(engine::SceneManager::LoadScene(1));
    testsupport::HoldAutoLevelScreen();
    ASSERT_TRUE(RunUntil([] { return UIMapHandle::Instance() && UIMapHandle::Instance()->is_check_show_something; }, 5));
    UIMapHandle* map = UIMapHandle::Instance();
    ASSERT_TRUE(map->isThreadNormalGift) << "the map waits for the box the key flies into";
    ASSERT_TRUE(RunUntil([] { return UIMapHandle::PopupOpen("BoxReward"); }, 15)) << "the box opened with no tap";
    EXPECT_FALSE(GameSetting::isShowKey) << "after the key had landed in it";
    EXPECT_TRUE(map->is_check_show_something);
    double lastTap = -10;
    ASSERT_TRUE(RunUntil([&] {
        if (!map->isThreadNormalGift) return true;
        if (engine::Time::timeAsDouble - lastTap > 1.0 && AutoPlayerMap::Step(*driver)) lastTap = engine::Time::timeAsDouble;
        return false;
    }, 60)) << "the levels behind the gate opened";
    EXPECT_EQ(data->GetDataWorld(1).KeyUnlock(), 31);
    EXPECT_TRUE(RunUntil([&] { return !map->is_check_show_something; }, 5));
    EXPECT_FALSE(Logged("did not end within", engine::LogLevel::Warning));
}

// A screen the player opens while the key flies keeps the box shut: it opens only once that screen
// is closed and the hand has rested a second, so the tap after a close reaches its button.
TEST_F(LevelRoad, TheKeysBoxWaitsForAScreenThePlayerOpenedAndTheSecondAfterItCloses) {
    testsupport::PassTutorials();
    Progress(20);
    for (int restaurant : {1, 2, 3}) data->GetDataRes(restaurant).SetUnlockRes("ok");
    data->GetDataWorld(1).SetKeyUnlock(21);
    GameSetting::Num_Levels = 20;
    GameSetting::isShowKey = GameSetting::isEffectKeyCard = true;
    GameSetting::IDWorldMap = 1;
    ASSERT_TRUE(engine::SceneManager::LoadScene(1));
    testsupport::HoldAutoLevelScreen();
    ASSERT_TRUE(RunUntil([] { return UIMapHandle::Instance() && UIMapHandle::Instance()->is_check_show_something; }, 5));
    engine::GameObject* settings = engine::GameObject::Find("Canvas/ButtonMap/LstBtnLeft/BtnSetting");
    ASSERT_TRUE(settings && settings->activeInHierarchy());
    ASSERT_TRUE(driver->Tap(settings));
    RunFor(0.3);
    ASSERT_TRUE(UIMapHandle::ScreenOpenOverMap()) << "Settings opened";
    ASSERT_TRUE(RunUntil([] { return !GameSetting::isShowKey; }, 10)) << "the key landed";
    RunFor(3);
    EXPECT_FALSE(UIMapHandle::PopupOpen("BoxReward")) << "the box opened over the player's screen";
    UIController* ui = UIController::Instance();
    ASSERT_NE(ui, nullptr);
    engine::Transform* parent = ui->PopupParent();
    engine::GameObject* open = nullptr;
    for (int i = 0; i < parent->childCount(); ++i)
        if (engine::GameObject* child = parent->GetChild(i)->gameObject(); child->activeSelf() && child->name().find("Setting") != std::string::npos)
            open = child;
    ASSERT_NE(open, nullptr);
    engine::DestroyImmediate(open);
    RunFor(0.5);
    EXPECT_FALSE(UIMapHandle::PopupOpen("BoxReward")) << "the box took the second after the close";
    EXPECT_TRUE(RunUntil([] { return UIMapHandle::PopupOpen("BoxReward"); }, 5)) << "the box opens once the map is bare";
}

// After the win that completes restaurant 2's keys the map's start-up waits for the whole gift, as
// long as a player takes for it: the key into the box, the box's lesson, the restaurant's card and
// the levels it opens.
TEST_F(LevelRoad, TheMapWaitsForANewRestaurantsGiftTheWholeWay) {
    testsupport::PassTutorials();
    Progress(10);
    data->GetDataRes(1).SetUnlockRes("ok");
    data->GetDataWorld(1).SetKeyUnlock(11);
    GameSetting::Num_Levels = 10;
    GameSetting::isShowKey = GameSetting::isEffectKeyCard = true;
    GameSetting::IDWorldMap = 1;
    ASSERT_TRUE(engine::SceneManager::LoadScene(1));
    testsupport::HoldAutoLevelScreen();
    ASSERT_TRUE(RunUntil([] { return UIMapHandle::Instance() && UIMapHandle::Instance()->isThreadNewResGift; }, 5));
    UIMapHandle* map = UIMapHandle::Instance();
    double lastTap = -10;
    // The player taps what the map shows, a second or more apart.
    ASSERT_TRUE(RunUntil([&] {
        if (!map->isThreadNewResGift) return true;
        if (engine::Time::timeAsDouble - lastTap > 1.0 && AutoPlayerMap::Step(*driver)) lastTap = engine::Time::timeAsDouble;
        return false;
    }, 60)) << "the gift was opened";
    EXPECT_EQ(data->GetDataWorld(1).KeyUnlock(), 21) << "restaurant 2's levels opened";
    EXPECT_TRUE(RunUntil([&] { return !map->is_check_show_something; }, 5));
    EXPECT_FALSE(Logged("'new-restaurant gift' did not end", engine::LogLevel::Warning));
}

// A box nudges the player only while the map waits for a new restaurant's gift to be opened: the
// first nudge 6 s after that wait begins, then one every 3 s.
TEST_F(LevelRoad, AWaitingGiftBoxShakesOnlyWhileTheMapWaitsForIt) {
    Progress(2);
    OpenMap();
    ControllGiftUnlockMap* box = BoxAt(3);
    ASSERT_NE(box, nullptr);
    engine::GameObject* go = box->gameObject();
    UIMapHandle* map = UIMapHandle::Instance();
    map->isNewResUnlockGift = false;
    bool moved = false;
    for (int i = 0; i < 80; ++i) {
        RunFor(0.1);
        moved = moved || engine::Tweens::IsTweening(go);
    }
    EXPECT_FALSE(moved) << "no nudge while nothing waits for the box";
    map->isNewResUnlockGift = true;
    RunFor(5.8);
    EXPECT_FALSE(engine::Tweens::IsTweening(go));
    RunFor(0.35);
    EXPECT_TRUE(engine::Tweens::IsTweening(go)) << "the first nudge";
    RunFor(1.4);
    EXPECT_FALSE(engine::Tweens::IsTweening(go));
    RunFor(1.5);
    EXPECT_TRUE(engine::Tweens::IsTweening(go)) << "3 s after the first";
}

// A booster chosen on the start screen is taken from the stock once, when the level starts, and
// the level plays with it.
TEST_F(LevelRoad, TheStartScreensBoosterIsPaidOnceAndCarriedIntoTheLevel) {
    Progress(5);
    data->m_DataCurrency().SetBoost1(2);
    GameSetting::lvUnlockBoost_1 = 1;
    OpenMap();
    LevelScreen* screen = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        if (!LevelScreen::instance) AutoPlayerMap::Step(*driver);
        screen = LevelScreen::instance.get();
        return screen != nullptr;
    }, 20)) << "the proposed level opens its start screen";
    EXPECT_EQ(GameSetting::Num_Levels, 6);
    engine::Transform* slot = screen->transform()->Find("Main/Boosters/Boost1");
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(driver->Tap(slot->gameObject()));
    EXPECT_TRUE(GameSetting::isNofire);
    EXPECT_EQ(data->m_DataCurrency().Boost1(), 2) << "choosing takes nothing yet";
    engine::Handle<engine::GameObject> play(screen->transform()->Find("Main/BtnPlay")->gameObject());
    ASSERT_TRUE(driver->Tap(play.get()));
    if (play) driver->Tap(play.get());
    ASSERT_TRUE(RunUntil([&] { return InLevel() && GameSetting::isStartGame; }, 30));
    EXPECT_TRUE(GameSetting::isNofire) << "the level plays with the booster";
    EXPECT_EQ(data->m_DataCurrency().Boost1(), 1);
    RunFor(2);
    EXPECT_EQ(data->m_DataCurrency().Boost1(), 1);
}

// The start screen's goal says what it counts, not just a number.
TEST_F(LevelRoad, TheStartScreensGoalNamesWhatItCounts) {
    Progress(5);
    OpenMap();
    LevelScreen* screen = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        if (!LevelScreen::instance) AutoPlayerMap::Step(*driver);
        screen = LevelScreen::instance.get();
        return screen != nullptr;
    }, 20));
    RunFor(0.5);
    engine::Transform* goal = screen->transform()->Find("Main/Goal");
    ASSERT_NE(goal, nullptr);
    const std::string text = goal->gameObject()->GetComponent<engine::Text>()->text();
    const char* unit = GameSetting::Type_Level == 1 ? "coins" : GameSetting::Type_Level == 2 ? "dishes" : "likes";
    ASSERT_GE(GameSetting::Type_Level, 1);
    EXPECT_NE(text.find(std::to_string(GameSetting::GOAL)), std::string::npos) << text;
    EXPECT_NE(text.find(unit), std::string::npos) << text;
}

// A restaurant without its content on this machine starts nothing and counts no play.
TEST_F(LevelRoad, APlayWithoutTheRestaurantsContentIsRefusedAndNotCounted) {
    Progress(3);
    OpenMap();
    LevelScreen* screen = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        if (!LevelScreen::instance) AutoPlayerMap::Step(*driver);
        screen = LevelScreen::instance.get();
        return screen != nullptr;
    }, 20));
    const int hearts = GameConstan::GetHeart();
    const int plays = DataUtils::GetInt("CountPlayLevel", 0);
    GameSetting::IDRestaurant = 5;  // a downloadable restaurant that was never downloaded
    screen->ClickButton();
    RunFor(1);
    EXPECT_TRUE(screen->refusedForContent());
    EXPECT_FALSE(InLevel());
    EXPECT_EQ(DataUtils::GetInt("CountPlayLevel", 0), plays);
    EXPECT_EQ(GameConstan::GetHeart(), hearts);
    EXPECT_EQ(LevelScreen::instance.get(), nullptr) << "the screen closed";
}

// The map's video balloon can drift over the level the bot wants; a tap there would ask for a video
// (offline: the no-internet notice). The bot opens the level with the map's Play button instead.
TEST_F(LevelRoad, ALevelUnderTheVideoBalloonIsOpenedWithTheMapsPlay) {
    Progress(5);
    OpenMap();
    internet.Place(*driver);
    internet.Set(false);
    testsupport::HoldAutoLevelScreen();
    GameSetting::SetlevelKey();
    DragSelectLevel* button = ManageLevel::Instance()->Button(GameSetting::LevelFindKey);
    ASSERT_NE(button, nullptr);
    engine::GameObject* balloon = engine::Prefabs::Instantiate("Prefabs/AdsButton", button->transform()->parent());
    ASSERT_NE(balloon, nullptr);
    balloon->transform()->SetLocalPosition(button->transform()->localPosition());
    balloon->transform()->SetAsLastSibling();
    ManageLevel::Instance()->Scrollmap1(button->idLevel - 1);
    Frame();
    engine::Vec2 at;
    ASSERT_TRUE(engine::HeadlessDriver::ScreenPointOf(button->gameObject(), at));
    engine::GameObject* hit = engine::EventSystem::current()->Raycast(at);
    ASSERT_TRUE(hit && (hit == balloon || hit->transform()->IsChildOf(balloon->transform()))) << "the balloon covers the level";

    ASSERT_TRUE(AutoPlayerMap::ReachLevel(*driver, 60));
    EXPECT_EQ(GameSetting::Num_Levels, 6);
}

// The map's no-internet notice stands over everything; the bot closes it and goes on to the level.
TEST_F(LevelRoad, TheMapsNoInternetNoticeIsClosedOnTheWayToALevel) {
    Progress(5);
    OpenMap();
    internet.Place(*driver);
    internet.Set(false);
    UIMapHandle::Instance()->OnInitUINoInternet(false);
    Frame();
    ASSERT_NE(UINoInternetHandle::Instance(), nullptr);
    ASSERT_TRUE(AutoPlayerMap::ReachLevel(*driver, 60));
    EXPECT_EQ(GameSetting::Num_Levels, 6);
}

// A fresh data folder, started as the program starts it.
class FreshCampaign : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        engine::ArtCatalog::Load();
        engine::Reachability::SetProbe([](const engine::ProbeRequest&) { return engine::ProbeOutcome::Unreachable; });
        ASSERT_TRUE(engine::SceneManager::LoadBuildSettings());
        SetUtcNow("2026/12/27 10:00:00");
    }
};

// From a fresh player the bot plays level after level through the map, opening gate 3's box on the
// way, and each level's stars and the world's keys are in the stores when it is back on the map.
TEST_F(FreshCampaign, RecordsEveryLevelInTheStores) {
    ASSERT_TRUE(engine::SceneManager::LoadScene(0));
    for (int played = 1; played <= 3; ++played) {
        ASSERT_EQ(AutoPlayerMap::Campaign(*driver, 1, false), 0) << "level " << played;
        DataManager* data = DataManager::GetInstance();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->GetLevelStage(1, played), 1) << "level " << played;
        EXPECT_EQ(data->GetWorldMapKeys(1), played);
        EXPECT_EQ(GameData::OnGetLevel(1), played + 1);
        ASSERT_NE(UIMapHandle::Instance(), nullptr) << "back on the map";
    }
    EXPECT_EQ(DataManager::GetInstance()->GetDataWorld(1).KeyUnlock(), 11) << "the bot opened gate 3 on the way";
}

}  // namespace
