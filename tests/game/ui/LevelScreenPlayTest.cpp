// The level start screen's holiday look, and what its Play hands to the level: whether this stage
// can earn the level's key or card, the level's analytics number and the map's grid position.
#include <string>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "boot/bot/AutoPlayerMap.h"
#include "map/LevelScreen.h"
#include "map/ManageLevel.h"
#include "support/MapSceneFixture.h"

namespace {

class StartScreenPlay : public testsupport::MapSceneFixture {
protected:
    // The start screen of level `level` of world 1, every earlier level won at `stage` stars.
    LevelScreen* OpenStartScreen(int level, int storedStage) {
        for (int l = 1; l < level; ++l) data->SetLevelStage(1, l, 1);
        data->SetLevelStage(1, level, storedStage);
        data->SetWorldMapKeys(1, level - 1);
        GameData::OnSetLevelUnlock(1, level);
        MarkMapTutorialsDone();
        LoadMap(1);
        return WaitForStartScreen();
    }
};

}  // namespace

// With the holiday look on, the decoration shows and the season-pass and hard-level tags move out of
// its way; without it the screen keeps its usual look.
class HolidayLook : public StartScreenPlay, public ::testing::WithParamInterface<int> {};

TEST_P(HolidayLook, ShowsTheDecorationAndMovesTheTags) {
    const bool holiday = GetParam() == 1;
    GameSetting::uiDecoGame = GetParam();
    LevelScreen* screen = OpenStartScreen(4, 0);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->decoNoel && screen->SSPGroup && screen->HardLevelGroup);
    EXPECT_EQ(screen->decoNoel->activeSelf(), holiday);
    for (engine::GameObject* group : {screen->SSPGroup.get(), screen->HardLevelGroup.get()}) {
        const engine::Vec3 at = group->transform()->localPosition();
        if (holiday) {
            EXPECT_FLOAT_EQ(at.x, -375.f) << group->name();
            EXPECT_FLOAT_EQ(at.y, 76.f) << group->name();
        } else {
            EXPECT_NE(at.x, -375.f) << group->name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Setting, HolidayLook, ::testing::Values(0, 1));

// Play tells the level whether this stage gives the level's key or card, and records the level's
// analytics number and where the map's grid stood.
struct PlayCase {
    const char* name;
    int storedStage;  // stars already won; the stage played is one more
};
class PlayHandsOver : public StartScreenPlay, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayHandsOver, KeyAndCardStageTrackingNumberAndGridPosition) {
    const PlayCase& c = GetParam();
    constexpr int Level = 3;  // its key comes with stage 1, its card with stage 2
    LevelScreen* screen = OpenStartScreen(Level, c.storedStage);
    ASSERT_NE(screen, nullptr);
    const int stage = c.storedStage + 1;
    ASSERT_EQ(screen->_levelStage, stage);
    ManageLevel* levels = ManageLevel::Instance();
    ASSERT_TRUE(levels && levels->grid && levels->grid->contentRect());
    const engine::Vec3 grid = levels->grid->contentRect()->localPosition();
    GameSetting::PosGripSceneMap1 = {-999.f, -999.f};
    GameSetting::CurrentLevelTracking = 0;
    GameSetting::isAddKey = GameSetting::isAddCard = true;
    screen->ClickButton();  // pressed as the early levels' tutorials press it
    EXPECT_EQ(GameSetting::isAddKey, ConnectDB::GetKeyLevel(Level, 1) == stage);
    EXPECT_EQ(GameSetting::isAddCard, ConnectDB::GetCardLevel(Level, 1) == stage);
    EXPECT_EQ(GameSetting::CurrentLevelTracking, GameSetting::SetCurrentLevelTracking(Level, stage));
    EXPECT_EQ(GameSetting::CurrentLevelTracking, Level + (stage - 1) * 90) << "world 1 counts 90 a stage";
    EXPECT_FLOAT_EQ(GameSetting::PosGripSceneMap1.x, grid.x);
    EXPECT_FLOAT_EQ(GameSetting::PosGripSceneMap1.y, grid.y);
}

INSTANTIATE_TEST_SUITE_P(Stages, PlayHandsOver,
                         ::testing::Values(PlayCase{"KeyStage", 0}, PlayCase{"CardStage", 1}, PlayCase{"LastStage", 2}),
                         [](const auto& info) { return std::string(info.param.name); });
