// The map tutorials around gift boxes, keys and the mini-game: the key that flies into a new
// restaurant's gift box and the tap that opens it, the level to replay for a missing key, and the
// walk to the mini-game's first level.
#include <any>
#include <string>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "events/MiniGameLevel.h"
#include "map/ControllGiftUnlockMap.h"
#include "map/DragSelectLevel.h"
#include "map/LevelScreen.h"
#include "map/ManageLevel.h"
#include "map/NewRestaurant.h"
#include "map/UIMapHandle.h"
#include "support/LevelBot.h"
#include "support/MapSceneFixture.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/TargetTutorial.h"
#include "tutorial/TutorialManage.h"

namespace {

class MapGiftTutorial : public testsupport::MapSceneFixture {
protected:
    TutorialManage* Overlay() { return TutorialManage::Instance(); }
    TargetTutorial* Mask() { return Overlay() ? Overlay()->targetTutorial.get() : nullptr; }
    bool HoleShown() { return Mask() && Mask()->AcceptsTap() && !Mask()->TapTargets().empty(); }
    MoreTutorialBase* Running(TypeMoreTutorial kind) {
        for (MoreTutorialBase* t : engine::FindObjectsOfType<MoreTutorialBase>())
            if (t->running() && t->type == kind) return t;
        return nullptr;
    }
    // World 1 with its first `keys` keys won and its gate at `gate`.
    void Progress(int reached, int keys, int gate) {
        data->GetDataRes(1).SetUnlockRes("ok");
        GameData::OnSetLevelUnlock(1, reached);
        data->SetWorldMapKeys(1, keys);
        data->GetDataWorld(1).SetKeyUnlock(gate);
    }
};

// Owned by a test object, so the listener ends with the test although the bus lives on.
void ListenUnlockGift(engine::GameObject* owner, std::vector<int>& payloads) {
    EventDispatcher::Instance().AddListener<EventName::UnlockGift>(EventHandlerFor<EventName::UnlockGift>::Of(owner, "gifts", [&payloads](int gate) {
        payloads.push_back(gate);
    }));
}

// The tenth key won flies into the gift box at restaurant 2's gate; the box takes it and the
// tutorial holds the map until the player taps, which opens restaurant 2's gift in its place.
TEST_F(MapGiftTutorial, KeyFliesIntoTheNewRestaurantBoxAndItsTapShowsTheRestaurantGift) {
    testsupport::PassTutorials();
    Progress(11, 10, 11);
    GameSetting::Num_Levels = 10;
    GameSetting::isShowKey = true;
    GameSetting::isEffectKeyCard = true;
    LoadMap(1);
    testsupport::HoldAutoLevelScreen();
    UIMapHandle* map = UIMapHandle::Instance();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Running(TypeMoreTutorial::UnlockNewResGift) && Overlay()->BlockAcceptsTap(); }, 15))
        << "the box's tutorial starts once the key has landed in it";
    EXPECT_FALSE(GameSetting::isShowKey) << "the key has flown";
    ASSERT_TRUE(map->currentGiftBox);
    EXPECT_EQ(map->currentGiftBox->res_unlock, 2);
    EXPECT_FALSE(Overlay()->StepTargetMissing()) << "the circle and the hand find the box";
    const engine::Handle<engine::GameObject> box(map->currentGiftBox->gameObject());

    RunFor(0.6);
    ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));
    ASSERT_TRUE(RunUntil([] { return NewRestaurant::Instance() != nullptr; }, 5)) << "restaurant 2's gift opens";
    EXPECT_TRUE(Gone(box)) << "the box the key flew into goes";
    EXPECT_FALSE(map->isNewResUnlockGift);
    EXPECT_FALSE(Overlay()->isTutorial) << "the overlay lets the gift's own buttons be tapped";
    EXPECT_EQ(Running(TypeMoreTutorial::UnlockNewResGift), nullptr);
}

// Gate 30 with 29 keys: no restaurant of world 1 starts at key 30, so the tap only asks the box past
// the gate to open.
TEST_F(MapGiftTutorial, WithoutARestaurantAtTheNextKeyOnlyTheBoxPastTheGateIsAskedToOpen) {
    testsupport::PassTutorials();
    Progress(30, 29, 30);
    OpenMap(1);
    UIMapHandle* map = UIMapHandle::Instance();
    ASSERT_TRUE(map && map->ObjectTut);
    std::vector<int> payloads;
    ListenUnlockGift(Object("GiftListener"), payloads);
    map->ObjectTut->AddComponent<MoreTutorialBase>()->InitStep(TypeMoreTutorial::UnlockNewResGift);
    ASSERT_TRUE(RunUntil([&] { return Overlay()->BlockAcceptsTap(); }, 3));
    ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));
    RunFor(1);
    EXPECT_EQ(payloads, (std::vector<int>{31}));
    EXPECT_EQ(NewRestaurant::Instance(), nullptr);
    EXPECT_TRUE(data->GetDataRes(3).UnlockRes().empty());
    EXPECT_FALSE(Overlay()->BlockShown());
}

// At gate 11 with level 4's key missing, the level selection first points at level 4; the tap
// records the lesson before level 4's start screen opens.
TEST_F(MapGiftTutorial, MissingKeyPointsAtTheLevelToReplayAndItsTapOpensThatLevel) {
    testsupport::PassTutorials();
    data->SetTutorial("TUTORIAL_COLLECT_KEY", 0);
    Progress(11, 9, 11);
    for (int level = 1; level <= 10; ++level) data->SetLevelStage(1, level, level == 4 ? 0 : 3);
    OpenMap(1);
    ASSERT_FALSE(GameSettingTutorial::HasTutorial("TUTORIAL_COLLECT_KEY"));
    ManageLevel* levels = ManageLevel::Instance();
    ASSERT_TRUE(levels && levels->Button(4));
    levels->isAutoShowLevel = true;
    levels->CheckSomeStepOrAutoSelectLevel();
    MoreTutorialBase* tutorial = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (tutorial = Running(TypeMoreTutorial::TutorialReplay)) && HoleShown(); }, 5));
    EXPECT_FALSE(Overlay()->StepTargetMissing()) << "the circle is on level 4";
    EXPECT_FALSE(LevelScreen::instance && LevelScreen::instance->gameObject()->activeInHierarchy()) << "no start screen yet";
    RunFor(0.2);
    driver->Tap(Overlay()->panelBlock.get());
    RunFor(0.2);
    EXPECT_FALSE(GameSettingTutorial::HasTutorial("TUTORIAL_COLLECT_KEY")) << "a tap beside the level does nothing";
    ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_COLLECT_KEY"));
    ASSERT_TRUE(RunUntil([] { return LevelScreen::instance && LevelScreen::instance->gameObject()->activeInHierarchy(); }, 5));
    EXPECT_EQ(GameSetting::Num_Levels, 4) << "the start screen is level 4's";
    EXPECT_FALSE(Overlay()->isTutorial);
}

// The gift box lesson is up when a popup opens over the map (a tap the player got in, a screen the
// game brought up, the testers' opener): the lesson gets out of its way, lets the popup's own
// buttons be tapped and comes back where it was once the popup has closed.
TEST_F(MapGiftTutorial, GiftBoxLessonStandsAsideWhileAPopupItDidNotOpenIsUp) {
    testsupport::PassTutorials();
    data->SetTutorial("UNLOCKGIFT", 0);
    Progress(3, 2, 3);
    OpenMap(1);
    std::vector<int> payloads;
    ListenUnlockGift(Object("GiftListener"), payloads);
    MoreTutorialBase* lesson = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (lesson = Running(TypeMoreTutorial::UnlockGift)) && Overlay()->BlockAcceptsTap(); }, 10));
    engine::GameObject* overlay = Overlay()->gameObject();
    EXPECT_FLOAT_EQ(engine::CanvasGroup::GroupAlpha(overlay), 1.f);

    ASSERT_TRUE(PopupRegistry::OpenSample("Setting", *UIController::Instance()));
    ASSERT_TRUE(UIMapHandle::PopupOpen("Setting"));
    RunFor(0.5);
    EXPECT_TRUE(lesson->hiddenForPopup());
    EXPECT_FLOAT_EQ(engine::CanvasGroup::GroupAlpha(overlay), 0.f) << "no bubble or mask over the settings";
    EXPECT_FALSE(engine::CanvasGroup::GroupBlocksRaycasts(Overlay()->panelBlock.get()));
    EXPECT_EQ(lesson->step, 0);
    // The tap lands on the popup's close button, not on the lesson's block panel.
    engine::GameObject* close = nullptr;
    for (engine::GameObject* popup : MoreTutorialBase::OpenPopups())
        if (engine::Transform* found = popup->transform()->Find("BG/BtnClose")) close = found->gameObject();
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(driver->Tap(close));
    ASSERT_TRUE(RunUntil([] { return !UIMapHandle::PopupOpen("Setting"); }, 3)) << "the settings close";
    EXPECT_TRUE(payloads.empty()) << "the tap meant for the popup did not open the gift";

    ASSERT_TRUE(RunUntil([&] { return !lesson->hiddenForPopup(); }, 2)) << "the lesson comes back on the bare map";
    EXPECT_FLOAT_EQ(engine::CanvasGroup::GroupAlpha(overlay), 1.f);
    EXPECT_TRUE(engine::CanvasGroup::GroupBlocksRaycasts(Overlay()->panelBlock.get()));
    ASSERT_EQ(Running(TypeMoreTutorial::UnlockGift), lesson) << "still on its step";
    RunFor(0.6);
    ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));
    RunFor(0.5);
    EXPECT_EQ(payloads, (std::vector<int>{3})) << "its own tap still opens the gift";
}

enum class SecondTap { Elsewhere, OnPlay };

class MiniGameTutorial : public MapGiftTutorial, public ::testing::WithParamInterface<SecondTap> {};

// The mini-game button opens the level list; then a tap on the first level's play button plays it,
// and a tap anywhere else ends the tutorial with the list left open.
TEST_P(MiniGameTutorial, LeadsToTheFirstLevelOrLetsThePlayerLookAround) {
    for (const char* flag : {"UNLOCKGIFT", "TUTORIAL_NEXT_LEVEL"}) data->SetTutorial(flag, 1);
    Progress(15, 14, 21);
    OpenMap(1);
    MoreTutorialBase* tutorial = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (tutorial = Running(TypeMoreTutorial::TutorialMiniGame)) && HoleShown(); }, 10))
        << "the map starts it once the mini-game shows";
    EXPECT_EQ(tutorial->step, 0);
    RunFor(0.6);
    ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
    ASSERT_NE(MiniGameLevel::Instance(), nullptr) << "the level list opens";
    ASSERT_TRUE(RunUntil([&] { return tutorial->step == 1 && HoleShown(); }, 5));
    EXPECT_FALSE(tutorial->hiddenForPopup()) << "the list the lesson opened keeps the lesson over it";
    EXPECT_FALSE(Overlay()->StepTargetMissing()) << "the frame finds the first level's play button";
    EXPECT_FALSE(GameSettingTutorial::HasTutorial("TUTORIAL_MINIGAME"));
    RunFor(0.6);

    if (GetParam() == SecondTap::Elsewhere) {
        ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));
        RunFor(0.5);
        EXPECT_NE(MiniGameLevel::Instance(), nullptr) << "the list stays for the player";
        EXPECT_FALSE(UIMapHandle::PopupOpen("UIGameplayMiniGame"));
    } else {
        ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
        EXPECT_EQ(GameSetting::LevelMiniGame, 1);
        EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_MINIGAME"));
        ASSERT_TRUE(RunUntil([] {
            engine::Scene* scene = engine::SceneManager::GetActiveScene();
            return scene && scene->buildIndex() == GameConstan::id_MiniGame;
        }, 10)) << "the first level plays in the mini-game's scene";
        EXPECT_EQ(MiniGameLevel::Instance(), nullptr) << "the list went with the map";
        return;
    }
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_MINIGAME"));
    EXPECT_FALSE(Overlay()->isTutorial);
    EXPECT_FALSE(Overlay()->BlockShown());
}

INSTANTIATE_TEST_SUITE_P(Taps, MiniGameTutorial, ::testing::Values(SecondTap::Elsewhere, SecondTap::OnPlay),
                         [](const auto& info) { return info.param == SecondTap::Elsewhere ? "Elsewhere" : "OnPlay"; });

}  // namespace
