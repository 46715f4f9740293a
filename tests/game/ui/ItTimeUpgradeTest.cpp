// The level start screen's time-to-upgrade hint: shown only while the level needs an item level
// the player lacks, and its badge drops in, then nods on its clock.
#include "core/state/GameSetting.h"
#include "data/store/GameData.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "boot/bot/AutoPlayerMap.h"
#include "map/LevelScreen.h"
#include "support/MapSceneFixture.h"
#include "upgrades/DataItemUpgrade.h"
#include "upgrades/ItTimeUpgrade.h"

namespace {

class TimeToUpgradeHint : public testsupport::MapSceneFixture {
protected:
    // Puts the player in front of level 4 of world 1 with stage 1 stored for the three levels
    // before it. All of this, the tutorial flags included, is written before LoadMap, because
    // nothing here taps a level: the wait relies on the start screen coming up by itself.
    LevelScreen* OpenStartScreen() {
        for (int level = 1; level <= 3; ++level) data->SetLevelStage(1, level, 1);
        data->SetWorldMapKeys(1, 3);
        GameData::OnSetLevelUnlock(1, 4);
        for (const char* flag : {"UNLOCKGIFT", "TUTORIAL_MINIGAME", "TUTORIAL_NEXT_LEVEL"}) data->SetTutorial(flag, 1);
        LoadMap(1);
        return WaitForStartScreen();
    }

    // Names the animation on track 0. An empty track gives an empty string, so a comparison fails
    // plainly instead of reading through null.
    static std::string Playing(engine::SkeletonGraphic* anim) {
        auto entry = anim->animationState().GetCurrent(0);
        return entry ? entry->animationName() : "";
    }
};

TEST_F(TimeToUpgradeHint, ShownOnlyWhileTheLevelNeedsAMissingUpgrade) {
    LevelScreen* screen = OpenStartScreen();
    ASSERT_NE(screen, nullptr);
    engine::Transform* found = screen->transform()->Find("Main/BtnUpgrade/ItTime");
    ASSERT_NE(found, nullptr);
    engine::GameObject* hint = found->gameObject();
    EXPECT_FALSE(hint->activeSelf()) << "restaurant 1's early levels need no upgrade";

    // Restaurant 10's level 61 at its second stage needs item 2 at level 2.
    GameSetting::IDRestaurant = 10;
    GameSetting::Num_Levels = 61;
    // A stored stage of 1 is what puts level 61 at its second stage.
    data->SetLevelStage(1, 61, 1);
    // New settings alone are not relied on to move the hint: the screen is hidden, shown again and
    // given a frame before each check.
    auto reopen = [&] {
        screen->gameObject()->SetActive(false);
        screen->gameObject()->SetActive(true);
        Frame();
    };
    reopen();
    EXPECT_TRUE(hint->activeSelf());
    DataItemUpgrade::OnUpgradeLevel(2, 2);
    reopen();
    EXPECT_FALSE(hint->activeSelf()) << "the needed level is reached";
}

TEST_F(TimeToUpgradeHint, BadgeDropsInThenNodsOnItsClock) {
    engine::GameObject* host = engine::GameObject::Create("ItTime");
    // The host stays inactive until the skeleton handle is assigned, so the badge's first showing,
    // from which the times below are counted, already has its skeleton.
    host->SetActive(false);
    engine::GameObject* animObject = engine::GameObject::Create("Anim");
    animObject->transform()->SetParent(host->transform(), false);
    auto* anim = animObject->AddComponent<engine::SkeletonGraphic>();
    anim->SetSkeletonData("Upgrade/it_time_upgrade");
    auto* badge = host->AddComponent<ItTimeUpgrade>();
    badge->ItTimeSkeleton = engine::Handle<engine::SkeletonGraphic>(anim);

    host->SetActive(true);
    RunFor(0.3);
    EXPECT_FALSE(animObject->activeSelf()) << "the first showing waits for the screen's pop-in";
    RunFor(0.15);
    ASSERT_TRUE(animObject->activeSelf());
    EXPECT_EQ(Playing(anim), "in");
    RunFor(3.7);  // 4.15 s after showing
    EXPECT_EQ(Playing(anim), "idle");

    // The second showing starts over with the badge hidden, but it appears within 0.15 s, where
    // the first took between 0.3 s and 0.45 s.
    host->SetActive(false);
    host->SetActive(true);
    EXPECT_FALSE(animObject->activeSelf());
    RunFor(0.15);
    EXPECT_TRUE(animObject->activeSelf()) << "a later showing follows at once";
    EXPECT_EQ(Playing(anim), "in");
    host->SetActive(false);
    // Five seconds is longer than the 4.15 s after which the visible badge was found in "idle". A
    // clock that ran on while hidden would therefore leave "idle" here instead of "in".
    RunFor(5);
    host->SetActive(true);
    EXPECT_EQ(Playing(anim), "in") << "nothing nodded while the badge was hidden";
}

}  // namespace
