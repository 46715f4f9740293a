// What the level start screen tells before a level: goal and condition rows, target, stars won,
// the stage rewards, the key and card markers and the hard-level tag.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/events/SharedEnums.h"
#include "core/state/GameSetting.h"
#include "data/store/GameData.h"
#include "effects/UIWarningHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/LevelScreen.h"
#include "map/MapLevelJump.h"
#include "support/MapSceneFixture.h"

namespace {

// Fixture for tests that write the level's values into GameSetting or onto the open screen, then
// call the one LevelScreen method that draws them. The screen must be open first, because each
// test works on the live LevelScreen instance.
class LevelScreenGoal : public testsupport::MapSceneFixture {
protected:
    // The level's goal and tags are the run's shared state: put back what a fresh run has.
    void TearDown() override {
        // These are statics that outlive a test, so a value left here would leak into the next
        // test in the same process. ShowTagSelectLevel goes back to 2, the setting under which no
        // hard-level tag shows.
        GameSetting::Type_Level = GameSetting::Condition_Level = GameSetting::GOAL = 0;
        GameSetting::Mode_Level = GameSetting::CacheTarget = GameSetting::RewardHardLevel = 0;
        GameSetting::isHardLevel = GameSetting::isSuperHard = false;
        GameSetting::ShowTagSelectLevel = 2;
        MapSceneFixture::TearDown();
    }
    // Level 2's start screen, open over world 1's map.
    LevelScreen* Open() {
        // Unlocking up to level 20 is done before the map opens and puts level 2 well inside the
        // unlocked range.
        GameData::OnSetLevelUnlock(1, 20);
        OpenMap(1);
        if (!MapLevelJump::GoToLevel(2)) return nullptr;
        // The screen does not have to exist right after the jump, so frames run until its static
        // instance is set, for at most 3 seconds. A refused jump or a timeout gives nullptr, which
        // callers must check before using the screen.
        if (!RunUntil([] { return LevelScreen::instance.get() != nullptr; }, 3)) return nullptr;
        return LevelScreen::instance.get();
    }
    // An empty handle counts as hidden. activeSelf reads the object's own flag, so a hidden parent
    // does not change the answer.
    static bool Shown(const engine::Handle<engine::GameObject>& go) { return go && go->activeSelf(); }
    // The "?" matches none of the expected sprite names, so a missing image fails the comparison
    // instead of being dereferenced.
    static std::string Sprite(const engine::Handle<engine::Image>& image) { return image ? image->sprite() : "?"; }
};

struct GoalCase {
    const char* name;
    int typeLevel, condition;
    const char* goalSprite;
    const char* goalTerm;
    const char* conditionSprite;  // nullptr: no condition row
    const char* conditionTerm;
};

class GoalRows : public LevelScreenGoal, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(GoalRows, ShowTheGoalAndTheConditionOfTheLevel) {
    const GoalCase c = GetParam();
    LevelScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Set after Open, so these values replace whatever opening level 2 left in the statics before
    // OnSetGoalLevel reads them.
    GameSetting::Type_Level = c.typeLevel;
    GameSetting::Condition_Level = c.condition;
    GameSetting::GOAL = 140;
    screen->OnSetGoalLevel();
    EXPECT_TRUE(Shown(screen->goal1Parent));
    EXPECT_EQ(Sprite(screen->imgGoal1), c.goalSprite);
    ASSERT_TRUE(screen->txtGoal1);
    EXPECT_EQ(screen->txtGoal1->text(), "140");
    // Both sides go through the translation table, so the check holds in whichever language is
    // active.
    EXPECT_EQ(screen->goal1, engine::Localization::GetTranslation(c.goalTerm));
    EXPECT_EQ(Shown(screen->goal2Parent), c.conditionSprite != nullptr);
    if (c.conditionSprite) {
        EXPECT_EQ(Sprite(screen->imgGoal2), c.conditionSprite);
        EXPECT_FLOAT_EQ(screen->imgGoal2->transform()->localPosition().x, 0.f) << "the condition shows no number";
        // The condition's text is kept in goal3, although its row and icon are goal2Parent and
        // imgGoal2.
        EXPECT_EQ(screen->goal3, engine::Localization::GetTranslation(c.conditionTerm));
    }
}

// Type 2 is dishes and 3 is likes; condition 0 means none. LikesNoTrash, for example, is type 3
// with condition 1: the like icon with 140 in the first row, the no-trash icon in the second. The
// lambda turns the name into the test's suffix, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GoalRows,
    ::testing::Values(GoalCase{"Dishes", 2, 0, "LevelFlow/icon_goal_dish", "Levscreen6", nullptr, nullptr},
                      GoalCase{"Likes", 3, 0, "LevelFlow/icon_goal_like", "Levscreen3", nullptr, nullptr},
                      GoalCase{"LikesNoTrash", 3, 1, "LevelFlow/icon_goal_like", "Levscreen3", "LevelFlow/icon_no_trash", "Levscreen7"},
                      GoalCase{"DishesNoBurn", 2, 2, "LevelFlow/icon_goal_dish", "Levscreen6", "LevelFlow/icon_no_burn", "Levscreen9"},
                      GoalCase{"DishesNoLeave", 2, 3, "LevelFlow/icon_goal_dish", "Levscreen6", "LevelFlow/icon_no_leave", "Levscreen8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelScreenGoal, TheTargetShowsTheClockForATimedLevel) {
    LevelScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    GameSetting::Mode_Level = 1;
    GameSetting::CacheTarget = 90;
    screen->LoadTarget();
    EXPECT_TRUE(Shown(screen->objCondition));
    EXPECT_EQ(Sprite(screen->imgTarget), "LevelFlow/icon_mode_time");
    EXPECT_EQ(screen->txtTarget->text(), "90");
    // The second load runs on the same screen, which shows that the icon is replaced when the mode
    // changes and not only set once.
    GameSetting::Mode_Level = 0;
    screen->LoadTarget();
    EXPECT_EQ(Sprite(screen->imgTarget), "LevelFlow/icon_mode_customer");
}

// Two stars won: two earned stars and one empty; only the third stage still shows its reward.
TEST_F(LevelScreenGoal, StarsWonAndTheRewardsOfTheStagesLeft) {
    LevelScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The stars are stored after the screen opened, so LoadStateRank has to run again to pick them
    // up.
    data->SetLevelStage(1, 2, 2);
    screen->LoadStateRank();
    EXPECT_EQ(Sprite(screen->LstImgrank[0]), "LevelScreen/star_on");
    EXPECT_EQ(Sprite(screen->LstImgrank[1]), "LevelScreen/star_on");
    EXPECT_EQ(Sprite(screen->LstImgrank[2]), "LevelScreen/star_off");
    // The gem list starts at the second stage, so it is one off from the star list: with two stars
    // won, entry 0 is stage two, already earned, and entry 1 is stage three.
    EXPECT_FALSE(Shown(screen->lstGemRank[0]));
    EXPECT_TRUE(Shown(screen->lstGemRank[1]));
}

// The two flags are the expected visibility of the lone gem and of the gem with a number; count is
// compared only when counted is true.
struct GemCase { int bonus3; bool single, counted; const char* count; };
class StageThreeGems : public LevelScreenGoal, public ::testing::WithParamInterface<GemCase> {};

TEST_P(StageThreeGems, ShowOneGemOrACount) {
    const GemCase c = GetParam();
    LevelScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Zeroed so that only Bonus3 can bring up a gem reward here.
    GameSetting::Bonus2 = 0;
    GameSetting::Bonus3 = c.bonus3;
    screen->ShowGemReward();
    EXPECT_EQ(Shown(screen->rewardGem21), c.single);
    EXPECT_EQ(Shown(screen->rewardGem22), c.counted);
    if (c.counted) {
        EXPECT_EQ(screen->txtRewardGem->text(), c.count);
    }
}

// The three cases cover each outcome: 0 shows neither form, 1 shows the lone gem without a number,
// and 5 shows the counted form with the text "x5".
INSTANTIATE_TEST_SUITE_P(Counts, StageThreeGems,
                         ::testing::Values(GemCase{0, false, false, ""}, GemCase{1, true, false, ""},
                                           GemCase{5, false, true, "x5"}));

// The key marker sits on the slot of the level's key stage, and only there, and pulses.
TEST_F(LevelScreenGoal, TheKeyMarkerSitsOnTheSlotOfItsStageAndPulses) {
    LevelScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Stages count from 1 and slots from 0, so key stage 2 lights LstObjKey[1]. A card stage of 0
    // matches no slot.
    screen->_rankKey = 2;
    screen->_rankCard = 0;
    screen->isLevelExtra = false;
    screen->ShowContent();
    EXPECT_FALSE(Shown(screen->LstObjKey[0]));
    EXPECT_TRUE(Shown(screen->LstObjKey[1]));
    EXPECT_FALSE(Shown(screen->LstObjKey[2]));
    float largest = 0.f;
    // The condition never returns true, so this runs the full 0.5 seconds and uses each check to
    // record the largest scale seen. A single reading could fall on a low point of the pulse.
    RunUntil([&] {
        largest = std::max(largest, screen->LstObjKey[1]->transform()->localScale().x);
        return false;
    }, 0.5);
    EXPECT_GT(largest, 1.3f) << "the marker pulses";
}

TEST_F(LevelScreenGoal, TappingTheGoalWhileItsBubbleIsUpOnlyClosesIt) {
    LevelScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->ShowInfoGoal1();
    // One frame passes after each tap so that the bubble's opening or closing has taken effect
    // before objects are counted.
    Frame();
    ASSERT_EQ(engine::FindObjectsOfType<UIWarningHandle>().size(), 1u);
    screen->ShowInfoGoal1();
    Frame();
    EXPECT_TRUE(engine::FindObjectsOfType<UIWarningHandle>().empty()) << "the bubble is closed";
    // Passing true also counts inactive objects. The closed bubble may remain as one of those, so
    // one is allowed, while two would mean the second tap created another.
    EXPECT_LE(engine::FindObjectsOfType<UIWarningHandle>(true).size(), 1u) << "and no new one opened";
}

// With the default tag setting no hard-level tag shows, even on a hard level.
TEST_F(LevelScreenGoal, TheHardTagShowsOnlyWhenTheTagSettingAsksForIt) {
    LevelScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The level stays hard with a reward of 4 through both halves; only the tag setting changes,
    // from 2 to 1, so it alone decides whether the group shows.
    GameSetting::isHardLevel = true;
    GameSetting::RewardHardLevel = 4;
    GameSetting::ShowTagSelectLevel = 2;
    screen->ShowInfoHardLevel();
    EXPECT_FALSE(Shown(screen->HardLevelGroup));
    GameSetting::ShowTagSelectLevel = 1;
    screen->ShowInfoHardLevel();
    EXPECT_TRUE(Shown(screen->HardLevelGroup));
    EXPECT_EQ(screen->txtRewardHard->text(), "4");
}

}  // namespace
