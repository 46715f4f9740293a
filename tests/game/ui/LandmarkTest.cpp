/*
 * Follows the map's landmarks from the opened map to the claim, and checks where the find buttons
 * of two popups lead. Keys, key gate and any stored claim are written before the map opens,
 * because they decide whether a landmark stands there and whether it is awake. A tap on an awake
 * one stores the claim and moves the gate at once, and a shared flag stays set until the landmark
 * is gone; the mystery gift comes after that. The searches behind the find buttons are tested
 * directly on stored level stages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/Transform.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "map/Landmark.h"
#include "map/MapLevelJump.h"
#include "map/MysteryGift.h"
#include "map/NewLandmark.h"
#include "map/PopupNojob.h"
#include "support/MapSceneFixture.h"

namespace {

// The landmarks placed on the shipped maps, over a player's keys and key gate.
class Landmarks : public testsupport::MapSceneFixture {
protected:
    // Call this before OpenMap: a landmark's presence and its waking are settled from these two
    // values when the map is built.
    void Progress(int world, int keys, int gate) {
        data->SetWorldMapKeys(world, keys);
        data->GetDataWorld(world).SetKeyUnlock(gate);
    }

    // Scrolls the map to the gate's level, where its landmark stands, so a tap can reach it.
    void ScrollTo(int gate) {
        ASSERT_TRUE(MapLevelJump::ScrollTo(gate, 0.f));
        Frame();
    }

    // Null means the landmark is off the map. An object already marked as destroyed counts as
    // gone, even if it can still be found by name.
    Landmark* At(int gate) {
        engine::GameObject* go = engine::GameObject::Find("Canvas/MapView/Content/Landmarks/Landmark" + std::to_string(gate));
        return go && !go->IsDestroyed() ? go->GetComponent<Landmark>() : nullptr;
    }
};

}  // namespace

// Which landmarks are still on the map once it has opened.
struct StayCase { int world; int gate; int keyUnlock; bool claimedBefore; bool stays; };
class LandmarkRemoval : public Landmarks, public ::testing::WithParamInterface<StayCase> {};

TEST_P(LandmarkRemoval, AClaimedOrPassedGateTakesItsLandmarkAway) {
    const StayCase c = GetParam();
    Progress(c.world, 0, c.keyUnlock);
    // The claim entry alone must remove the landmark, even while the key gate still stands at its
    // own number, as in the third case. The keys are 0 throughout because removal does not depend
    // on them.
    if (c.claimedBefore) engine::Prefs::SetString(Landmark::GateKey(c.world, c.gate), "Ok");
    OpenMap(c.world);
    EXPECT_EQ(At(c.gate) != nullptr, c.stays);
}

// A landmark leaves once the key gate is ten past its own: 21 stays at 30 and goes at 31. Near a
// world's end the limit comes sooner, as the gate cannot pass the last level: 81 goes at 90
// instead of 91, and 111 goes at 120 instead of 121.
INSTANTIATE_TEST_SUITE_P(Gates, LandmarkRemoval, ::testing::Values(
    StayCase{1, 21, 31, false, false},   // the group was opened another way
    StayCase{1, 21, 30, false, true},
    StayCase{1, 21, 21, true, false},
    StayCase{1, 81, 89, false, true},
    StayCase{1, 81, 90, false, false},   // world 1 ends at 90
    StayCase{2, 111, 120, false, false},
    StayCase{2, 111, 119, false, true}));

TEST_F(Landmarks, ShortOfKeysTheTapShowsTheKeyProgress) {
    // Gate 41 asks for 40 keys, so 39 is the nearest count that falls short. The tap must then
    // only inform, leaving the gate at 41.
    Progress(1, 39, 41);
    OpenMap(1);
    ScrollTo(41);
    Landmark* landmark = At(41);
    ASSERT_NE(landmark, nullptr);
    EXPECT_FALSE(landmark->active());
    ASSERT_TRUE(driver->Tap(landmark->gameObject()));
    NewLandmark* popup = NewLandmark::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Maxkey, 40);
    EXPECT_EQ(popup->TextKey->text(), "39/40");
    EXPECT_EQ(GameSetting::GetKeyUnlock(), 41);
}

TEST_F(Landmarks, OnlyTheExactKeyCountWakesALandmark) {
    for (int keys : {40, 41}) {
        // The map is opened twice for the same gate. A claim entry left from the first round would
        // take the landmark away and hide what the second is about: with 41 keys it is there but
        // asleep.
        engine::Prefs::DeleteKey(Landmark::GateKey(1, 41));
        Progress(1, keys, 41);
        OpenMap(1);
        ASSERT_NE(At(41), nullptr);
        EXPECT_EQ(At(41)->active(), keys == 40) << keys << " keys";
    }
}

TEST_F(Landmarks, OneTapClaimsTheGateOpensTenLevelsAndThenTheMysteryGift) {
    Progress(1, 80, 81);
    OpenMap(1);
    ScrollTo(81);
    Landmark* landmark = At(81);
    ASSERT_NE(landmark, nullptr);
    ASSERT_TRUE(landmark->active());
    // The landmark destroys itself after the claim, so the handle is what can be asked later
    // whether it is gone.
    engine::Handle<engine::GameObject> object(landmark->gameObject());
    ASSERT_TRUE(driver->Tap(object.get()));
    // The second tap lands during the claim and must not claim again. Ten levels from 81 would be
    // 91, so the gate stops at 90.
    ASSERT_TRUE(driver->Tap(object.get()));
    // The entry is already stored while the landmark is still on the map, so leaving at this
    // moment does not lose the claim.
    EXPECT_EQ(engine::Prefs::GetString(Landmark::GateKey(1, 81), ""), "Ok");
    EXPECT_EQ(GameSetting::GetKeyUnlock(), 90) << "capped at world 1's last level";
    EXPECT_EQ(GameSetting::Num_LevelsTmp, 79);
    EXPECT_TRUE(GameSetting::isTapingLandmark);
    EXPECT_EQ(MysteryGift::Instance(), nullptr);

    // The order matters here: the flag is released when the landmark goes, and the gift, still
    // absent above, appears only within the two seconds after.
    ASSERT_TRUE(Gone(object));
    EXPECT_FALSE(GameSetting::isTapingLandmark);
    EXPECT_EQ(GameSetting::idLevelEffectGroup, 81);
    ASSERT_TRUE(RunUntil([] { return MysteryGift::Instance() != nullptr; }, 2));
}

TEST_F(Landmarks, LeavingTheMapDuringTheClaimLetsTheLevelTapsBackIn) {
    Progress(1, 20, 21);
    OpenMap(1);
    ScrollTo(21);
    ASSERT_NE(At(21), nullptr);
    ASSERT_TRUE(driver->Tap(At(21)->gameObject()));
    ASSERT_TRUE(GameSetting::isTapingLandmark);
    // Opening the map again cuts the claim short. The flag is static and outlives the scene, so it
    // would stay set if the landmark's end did not clear it.
    OpenMap(1);
    EXPECT_FALSE(GameSetting::isTapingLandmark);
    EXPECT_EQ(At(21), nullptr) << "the claimed gate stays claimed";
}

TEST(LandmarkGates, LaterWorldsActAtTheGateTheyCarry) {
    int keys = 0, threshold = 0;
    // The rule answers through its two reference arguments and returns false where a world has no
    // landmark at that gate. In world 3, gate 61 needs 60 keys and has its threshold at 62, one
    // past the gate, while world 1's gate 21 holds until 31.
    ASSERT_TRUE(Landmark::GateRule(3, 61, keys, threshold));
    EXPECT_EQ(keys, 60);
    EXPECT_EQ(threshold, 62);
    EXPECT_FALSE(Landmark::GateRule(1, 31, keys, threshold)) << "world 1 has no landmark at 31";
    EXPECT_EQ(Landmark::GateKey(2, 101), "Unlock2101");
}

// Where the key popup's find button leads: the first of the gate's ten levels still owing its key
// when the player stands at the gate short of keys, else the level reached.
TEST_F(Landmarks, TheFindButtonLeadsToTheFirstLevelStillOwingItsKey) {
    GameSetting::IDWorldMap = 1;
    Progress(1, 35, 41);
    GameData::OnSetLevelUnlock(1, 41);
    // The levels that carry a key are read from the game's table instead of being written here, so
    // the test follows the table. It needs two of them to show the search moving on.
    std::vector<int> keyLevels;
    for (int level = 31; level <= 40; ++level)
        if (ConnectDB::GetKeyLevel(level, 1) > 0) keyLevels.push_back(level);
    ASSERT_GE(keyLevels.size(), 2u);
    // Three stars everywhere except on the key levels of 31 to 40, which leaves those as the only
    // ones still owing.
    for (int level = 1; level <= 40; ++level)
        if (level < 31 || std::find(keyLevels.begin(), keyLevels.end(), level) == keyLevels.end())
            data->SetLevelStage(1, level, 3);
    EXPECT_EQ(NewLandmark::FindKeyLevel(), keyLevels[0]);
    data->SetLevelStage(1, keyLevels[0], 3);
    EXPECT_EQ(NewLandmark::FindKeyLevel(), keyLevels[1]);
    for (int level : keyLevels) data->SetLevelStage(1, level, 3);
    EXPECT_EQ(NewLandmark::FindKeyLevel(), 0) << "every key of the group is won";
    GameData::OnSetLevelUnlock(1, 38);
    EXPECT_EQ(NewLandmark::FindKeyLevel(), 38) << "below the gate, the level reached";
}

TEST_F(Landmarks, TheFindButtonScrollsToThatLevelAndClosesThePopup) {
    Progress(1, 12, 21);
    // Level 15 is below gate 21, so the button should lead to the level reached and not search for
    // an owed key.
    GameData::OnSetLevelUnlock(1, 15);
    OpenMap(1);
    UIController::Instance()->InitNewLandMark();
    Frame();
    NewLandmark* popup = NewLandmark::Instance();
    ASSERT_NE(popup, nullptr);
    engine::Handle<engine::GameObject> object(popup->gameObject());
    ASSERT_TRUE(driver->Tap(popup->btnFindkey.get()));
    EXPECT_TRUE(Gone(object));
    // Gives the scroll time to finish before the button's place on screen is measured.
    RunFor(1);
    engine::Vec2 at;
    ASSERT_TRUE(engine::HeadlessDriver::ScreenPointOf(MapLevelJump::LevelButton(15), at));
    const engine::Vec2 screen = engine::RenderSystem::ScreenSize();
    EXPECT_TRUE(at.y > 0 && at.y < screen.y) << "level 15 is in view, at " << at.y;
}

// Where the no-job popup's find button leads, from the world, the level reached, the key gate and the keys held.
struct NojobCase { int world; int reached; int gate; int keys; int tapped; int expected; };
class NojobFind : public Landmarks, public ::testing::WithParamInterface<NojobCase> {};

TEST_P(NojobFind, LeadsToALevelWorthPlaying) {
    const NojobCase c = GetParam();
    GameSetting::IDWorldMap = c.world;
    Progress(c.world, c.keys, c.gate);
    GameData::OnSetLevelUnlock(c.world, c.reached);
    // Level 20 is the only one of the sixty below three stars, so a search that looks for an
    // unfinished level can have just one answer.
    for (int level = 1; level <= 60; ++level) data->SetLevelStage(c.world, level, level == 20 ? 1 : 3);
    GameSetting::Num_Levels = c.tapped;
    // The popup is built bare, with no scene object, so the three fields its search reads are
    // filled in by hand.
    PopupNojob popup;
    popup.maxLevelUnlockMap = PopupNojob::SearchLimit(c.world);
    popup.newLevelUnlock = c.reached;
    popup._indexLevelKey = c.gate;
    EXPECT_EQ(popup.FindLevel(), c.expected);
}

// The last three cases all end at level 20. From 25 it is met on the way down, but 12 and 0 lie
// below it, so the search must not give up when nothing under the tapped level is left.
INSTANTIATE_TEST_SUITE_P(Worlds, NojobFind, ::testing::Values(
    NojobCase{1, 41, 41, 60, 12, 0},    // 60 keys in world 1: nothing more to find
    NojobCase{2, 50, 51, 45, 12, 50},   // below the gate and the limit: the level reached
    NojobCase{1, 62, 71, 59, 12, 20},   // past the limit: down from the tapped level to one below three stars
    NojobCase{1, 62, 71, 59, 25, 20},
    NojobCase{1, 62, 71, 59, 0, 20}));
