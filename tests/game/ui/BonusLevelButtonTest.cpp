// The level start screen of a bonus level explains bonus levels from its own button: the screen's
// content steps aside while the explainer is up and comes back when it is closed.
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "boot/bot/AutoPlayerMap.h"
#include "map/LevelScreen.h"
#include "support/MapSceneFixture.h"
#include "tutorial/TutBonusLevel.h"

namespace {

// Each step waits for the map to reach a state before acting on it, because the tutorials, the
// start screen and the explainer all appear over several frames.
class BonusLevelButton : public testsupport::MapSceneFixture {};

TEST_F(BonusLevelButton, OpensTheExplainerAndClosingBringsTheScreenBack) {
    // Progress is written before LoadMap, so the map is built from it: levels 1 to 3 have a stage,
    // the three keys match them, and level 4 is unlocked.
    for (int level = 1; level <= 3; ++level) data->SetLevelStage(1, level, 1);
    data->SetWorldMapKeys(1, 3);
    GameData::OnSetLevelUnlock(1, 4);
    for (const char* flag : {"UNLOCKGIFT", "TUTORIAL_MINIGAME", "TUTORIAL_NEXT_LEVEL"}) data->SetTutorial(flag, 1);
    LoadMap(1);
    // The auto player stops stepping as soon as the screen exists; the remaining waiting is only
    // for it to become active.
    ASSERT_TRUE(RunUntil([&] {
        if (!LevelScreen::instance) AutoPlayerMap::Step(*driver);
        return LevelScreen::instance && LevelScreen::instance->gameObject()->activeInHierarchy();
    }, 20)) << "the map's proposed level opens its start screen";
    ASSERT_TRUE(RunUntil([] { return !UIMapHandle::Instance()->is_check_show_something; }, 10));
    RunFor(1);
    LevelScreen* screen = LevelScreen::instance.get();
    ASSERT_NE(screen, nullptr);
    // Find returns the button even while it is inactive, which is why the pointer must be non-null
    // here although the button is expected to be hidden.
    engine::Transform* found = screen->transform()->Find("Main/ExtraJob/BtnTutBonusLevel");
    ASSERT_NE(found, nullptr) << "the bonus level's explainer button";
    engine::GameObject* button = found->gameObject();
    engine::GameObject* content = screen->transform()->Find("Main")->gameObject();
    EXPECT_FALSE(button->activeInHierarchy()) << "an ordinary level has no bonus explainer";

    // The ordinary level already on screen is turned into a bonus level by its flag. ShowContent
    // has to follow, as it is the call that lays the screen out again.
    screen->isLevelExtra = true;
    screen->ShowContent();
    RunFor(0.5);
    ASSERT_TRUE(driver->Tap(button));
    ASSERT_TRUE(RunUntil([] { return TutBonusLevel::Instance && TutBonusLevel::Instance->gameObject()->activeInHierarchy(); }, 2));
    EXPECT_FALSE(content->activeSelf()) << "the screen's content steps aside";

    RunFor(0.5);
    ASSERT_TRUE(driver->Tap(TutBonusLevel::Instance->transform()->Find("Main/BtnClose")->gameObject()));
    RunFor(0.5);
    EXPECT_TRUE(content->activeSelf());
    // The button sits under Main, so it is active in the hierarchy only if both Main and the
    // button itself are switched on again.
    EXPECT_TRUE(button->activeInHierarchy());
}

}  // namespace
