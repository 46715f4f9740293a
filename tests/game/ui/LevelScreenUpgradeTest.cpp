// The level start screen's upgrade button: hidden through level 4 of world 1 (Play takes its room),
// and its tap opens the restaurant's board, or, for a restaurant whose content is not here yet,
// scrolls the map to it instead; the screen closes either way.
#include <string>

#include "core/state/GameSetting.h"
#include "data/database/ResMap.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "map/DragSelectLevel.h"
#include "map/LevelScreen.h"
#include "map/ManageLevel.h"
#include "support/MapSceneFixture.h"
#include "upgrades/UpgradeController.h"

namespace {

class LevelScreenUpgrade : public testsupport::MapSceneFixture {
protected:
    // Opens the start screen of level `level` of world 1, with `reached` the newest level.
    LevelScreen* OpenStartScreen(int reached, int level) {
        GameData::OnSetLevelUnlock(1, reached);
        MarkMapTutorialsDone();
        for (const char* flag : {"TUTORIAL_UPGRADE", "TUTORIAL_UPGRADE2"}) data->SetTutorial(flag, 1);
        // The session's offers were shown on an earlier arrival: none of them covers the start screen.
        GameSetting::GreatDeal = GameSetting::FeaturePack = 1;
        OpenMap(1);
        ManageLevel* levels = ManageLevel::Instance();
        if (!levels || !levels->Button(level)) return nullptr;
        levels->Button(level)->ClickButton();
        if (!RunUntil([] { return Shown(); }, 5)) return nullptr;
        RunFor(0.6);
        return LevelScreen::instance.get();
    }
    static bool Shown() { return LevelScreen::instance && LevelScreen::instance->gameObject()->activeInHierarchy(); }
    static engine::GameObject* Part(const char* path) {
        engine::Transform* t = LevelScreen::instance ? LevelScreen::instance->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
};

struct ButtonCase {
    int reached;
    bool shown;
};

class UpgradeButtonShows : public LevelScreenUpgrade, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(UpgradeButtonShows, FromLevelFiveOfTheFirstWorld) {
    const ButtonCase c = GetParam();
    ASSERT_NE(OpenStartScreen(c.reached, c.reached), nullptr);
    engine::GameObject* upgrade = Part("Main/BtnUpgrade");
    engine::GameObject* play = Part("Main/BtnPlay");
    ASSERT_NE(upgrade, nullptr);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(upgrade->activeInHierarchy(), c.shown);
    const engine::Rect playRect = play->transform()->AsRect()->WorldRect();
    const engine::Rect upgradeRect = upgrade->transform()->AsRect()->WorldRect();
    if (c.shown) {
        EXPECT_LE(playRect.xMax(), upgradeRect.x + 0.5f) << "Play stands beside the upgrade button";
    } else {
        EXPECT_GE(playRect.xMax(), upgradeRect.xMax() - 0.5f) << "Play takes the upgrade button's room";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, UpgradeButtonShows,
                         ::testing::Values(ButtonCase{1, false}, ButtonCase{4, false}, ButtonCase{5, true}, ButtonCase{12, true}));

TEST_F(LevelScreenUpgrade, TapOpensTheBoardAndClosesTheScreen) {
    ASSERT_NE(OpenStartScreen(12, 12), nullptr);
    ASSERT_EQ(GameSetting::IDRestaurant, 2);
    ASSERT_TRUE(driver->Tap(Part("Main/BtnUpgrade")));
    EXPECT_FALSE(Shown()) << "the start screen is hidden under the board";
    EXPECT_TRUE(RunUntil([] { return UpgradeController::Instance() != nullptr; }, 3)) << "restaurant 2's board opens";
}

// Restaurant 5's content has not been fetched: the board cannot open, the map goes to the restaurant.
TEST_F(LevelScreenUpgrade, RestaurantWithoutItsContentScrollsTheMapInstead) {
    ASSERT_NE(OpenStartScreen(12, 12), nullptr);
    GameSetting::IDRestaurant = 5;
    ASSERT_FALSE(ResMap::IsContentPresent(5));
    LevelScreen::instance->OnSettingButtons();
    ManageLevel* levels = ManageLevel::Instance();
    ASSERT_TRUE(levels->grid);
    const float before = levels->grid->verticalNormalizedPosition();
    ASSERT_TRUE(driver->Tap(Part("Main/BtnUpgrade")));
    EXPECT_FALSE(Shown());
    RunFor(1.0);
    EXPECT_EQ(UpgradeController::Instance(), nullptr) << "no board without the content";
    EXPECT_NE(levels->grid->verticalNormalizedPosition(), before) << "the map scrolled towards restaurant 5";
}

}  // namespace
