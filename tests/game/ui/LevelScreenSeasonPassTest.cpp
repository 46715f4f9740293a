// The season-pass tag of the level start screen: the points this play brings and the first-win
// award it keeps for the level.
#include <gtest/gtest.h>

#include <string>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/stores/DataSeasonPass.h"
#include "data/stores/DataSeasonPassKey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "events/SeasonPassManager.h"
#include "support/SeasonPassFixture.h"
#include "level/play/GameManage.h"
#include "map/LevelScreen.h"
#include "map/MapLevelJump.h"
#include "support/MapSceneFixture.h"

namespace {

enum class Difficulty { Normal, Hard, SuperHard };

struct SspCase {
    const char* name;
    bool season;
    int reachedInWorldOne;
    Difficulty difficulty;
    bool firstPlayed, lostFirst, secondPlayed;
    const char* lastResult;
    int tripleFromTier;  // first row of the last-gift table; -1: no row
    bool tagShown;
    int points;  // what the tag shows; 0 leaves the stored award alone
};

class SeasonPassTag : public testsupport::MapSceneFixture, public ::testing::WithParamInterface<SspCase> {};

TEST_P(SeasonPassTag, ShowsThePointsOfThisPlay) {
    const SspCase c = GetParam();
    if (c.season) testsupport::StartSeason();
    GameData::OnSetLevelUnlock(1, c.reachedInWorldOne);
    OpenMap(1);
    ConnectDB::LasGiftSSPData.clear();
    if (c.tripleFromTier >= 0) {
        LastGiftSSPData row;
        row.levelx3Point = c.tripleFromTier;
        ConnectDB::LasGiftSSPData.push_back(row);
    }
    GameManage::UserinteractWinlose = c.lastResult;
    // The stage of level 2 about to be played, as the level writes its flags.
    DataKey::DataSeasonPassKey::change_key = "1_2" + std::to_string(data->GetLevelStage(1, 2));
    DataSeasonPass& pass = DataManager::GetDataModel()->dataSeasonPass;
    if (c.firstPlayed) pass.SetSSP_FIRST_PLAY_LEVEL("OK");
    if (c.lostFirst) pass.SetSSP_LOSE_FIRST("OK");
    if (c.secondPlayed) pass.SetSSP_SECOND_PLAYER_LEVEL("OK");
    GameSetting::PointPlusTag = 77;
    ASSERT_TRUE(MapLevelJump::GoToLevel(2));
    ASSERT_TRUE(RunUntil([] { return LevelScreen::instance.get() != nullptr; }, 3));
    LevelScreen* screen = LevelScreen::instance.get();
    // The difficulty is the level's; set it as the level's table would and draw the tag again.
    GameSetting::isHardLevel = c.difficulty == Difficulty::Hard;
    GameSetting::isSuperHard = c.difficulty == Difficulty::SuperHard;
    screen->ShowInfoSSP();
    engine::Transform* group = screen->transform()->Find("Main/SSPGroup");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->gameObject()->activeSelf(), c.tagShown);
    if (c.season) {
        auto* label = group->Find("TxtSSpoint")->gameObject()->GetComponent<engine::Text>();
        EXPECT_EQ(label->text(), "+" + std::to_string(c.points));
    }
    EXPECT_EQ(GameSetting::PointPlusTag, c.season && c.points != 0 ? c.points : 77);
}

INSTANTIATE_TEST_SUITE_P(
    Plays, SeasonPassTag,
    ::testing::Values(
        SspCase{"NoSeason", false, 20, Difficulty::Normal, false, false, false, "", 0, false, 0},
        SspCase{"FirstPlay", true, 20, Difficulty::Normal, false, false, false, "", 0, true, 2},
        SspCase{"FirstPlayAfterAFirstWinHighTier", true, 20, Difficulty::Normal, false, false, false, "ResultWinFirst", 0, true, 6},
        SspCase{"FirstPlayAfterAFirstWinLowTier", true, 20, Difficulty::Normal, false, false, false, "ResultWinFirst", 1000, true, 2},
        SspCase{"FirstPlayAfterALoss", true, 20, Difficulty::Normal, false, false, false, "ResultLoseFirst", 0, true, 2},
        SspCase{"SuperHardFirstPlay", true, 20, Difficulty::SuperHard, false, false, false, "", 0, true, 5},
        SspCase{"HardAfterALostFirstPlay", true, 20, Difficulty::Hard, true, true, false, "", 0, true, 3},
        SspCase{"FirstPlayNotWonYet", true, 20, Difficulty::Normal, true, false, false, "", 0, true, 1},
        SspCase{"BothPlaysDone", true, 20, Difficulty::Normal, true, true, true, "", 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class SeasonPassStage : public testsupport::MapSceneFixture {};

// Each stage of a level has its own flags: the stage is part of their key.
TEST_F(SeasonPassStage, FlagsFollowTheStage) {
    testsupport::StartSeason();
    GameData::OnSetLevelUnlock(1, 20);
    OpenMap(1);
    // Both plays done at the next stage of level 2 leave this stage's tag alone.
    DataKey::DataSeasonPassKey::change_key = "1_21";
    DataManager::GetDataModel()->dataSeasonPass.SetSSP_FIRST_PLAY_LEVEL("OK");
    DataManager::GetDataModel()->dataSeasonPass.SetSSP_SECOND_PLAYER_LEVEL("OK");
    ASSERT_TRUE(MapLevelJump::GoToLevel(2));
    ASSERT_TRUE(RunUntil([] { return LevelScreen::instance.get() != nullptr; }, 3));
    EXPECT_EQ(DataKey::DataSeasonPassKey::change_key, "1_20");
    EXPECT_TRUE(LevelScreen::instance->transform()->Find("Main/SSPGroup")->gameObject()->activeSelf());
}

}  // namespace
