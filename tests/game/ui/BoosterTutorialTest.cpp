// The map's booster tutorials: the tap on the marked level grants the booster, the marker flies
// into the menu button and is gone, and the level's start screen has the new booster selected.
#include <string>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "map/LevelScreen.h"
#include "map/ObjectMap.h"
#include "support/MapSceneFixture.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/TargetTutorial.h"
#include "tutorial/TutorialManage.h"

namespace {

class BoosterTutorial : public testsupport::MapSceneFixture {
protected:
    // World 1 reached at booster 3's unlock level, with the gift of gate 3 already opened.
    void OpenAtBooster3() {
        GameData::OnSetLevelUnlock(1, 3);
        GameSetting::IDWorldMap = 1;
        data->GetDataWorld(1).SetKeyUnlock(10);
        for (const char* flag : {"UNLOCKGIFT", "TUTORIAL_MINIGAME", "TUTORIAL_NEXT_LEVEL"}) data->SetTutorial(flag, 1);
        // Level 3 unlocks booster 3, while the other listed boosters move to level 40, far beyond
        // the unlocked level, so that no second booster tutorial competes for the same map.
        GameSetting::lvUnlockBoost_3 = 3;
        for (int* unlock : {&GameSetting::lvUnlockBoost_1, &GameSetting::lvUnlockBoost_5, &GameSetting::lvUnlockBoost_6,
                            &GameSetting::lvUnlockBoost_10, &GameSetting::lvUnlockBoost_11, &GameSetting::lvUnlockBoost_26})
            *unlock = 40;
        // Opened last, because the map decides on its tutorials from the unlocks and flags set
        // above.
        OpenMap(1);
    }
    // Null until the tutorial manager exists and has a mask, so it can be polled from the first
    // frame.
    TargetTutorial* Mask() { return TutorialManage::Instance() ? TutorialManage::Instance()->targetTutorial.get() : nullptr; }
    // True only when a mask exists, takes taps and has something to tap, checked in that order.
    // After it holds, front() on the targets has an element.
    bool HoleShown() { return Mask() && Mask()->AcceptsTap() && !Mask()->TapTargets().empty(); }
};

TEST_F(BoosterTutorial, ClaimFliesTheMarkerGrantsThreeAndSelectsTheBooster) {
    OpenAtBooster3();
    ObjectMap* objects = ObjectMap::Instance();
    ASSERT_NE(objects, nullptr);
    // The handle turns false once its object is destroyed, so this one variable tells a marker
    // still in flight from one that has arrived.
    engine::Handle<engine::GameObject> marker = objects->objX2Coin;
    ASSERT_TRUE(marker && marker->activeInHierarchy()) << "the level carries booster 3's marker";
    ASSERT_TRUE(RunUntil([&] { return HoleShown(); }, 10)) << "the tutorial points at the marked level";
    auto& currency = data->m_DataCurrency();
    // Later counts are relative to this, as the player may already own some.
    const int before = currency.GetBoost(BOOST_TYPE::BOOST3);
    RunFor(0.6);
    ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
    // Checked before any more time is run, so the grant must come with the tap and not with the
    // marker's arrival.
    EXPECT_EQ(currency.GetBoost(BOOST_TYPE::BOOST3), before + 3);
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_BOOST_3")) << "recorded with the grant";
    EXPECT_TRUE(marker) << "the marker is on its way";
    RunFor(0.6);
    EXPECT_FALSE(marker) << "the marker is gone once it has arrived";

    // The hole alone is not enough, since the map step used one too; the start screen has to be
    // active as well.
    ASSERT_TRUE(RunUntil([&] { return HoleShown() && LevelScreen::instance && LevelScreen::instance->gameObject()->activeInHierarchy(); }, 5))
        << "the start screen opens with the booster highlighted";
    EXPECT_FALSE(TutorialManage::Instance()->StepTargetMissing());
    RunFor(0.6);
    // The targets are fetched anew, because the tutorial now points into the start screen instead
    // of at the map.
    ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
    EXPECT_TRUE(GameSetting::isDoubleCoin) << "the tap selects the new booster";
    EXPECT_FALSE(TutorialManage::Instance()->isTutorial);
    // Counted again after the second tap, so a grant repeated by the selection step would show up
    // as before + 6.
    EXPECT_EQ(currency.GetBoost(BOOST_TYPE::BOOST3), before + 3) << "granted once";
}

}  // namespace
