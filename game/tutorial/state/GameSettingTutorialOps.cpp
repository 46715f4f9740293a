/*
 * Chooses the tutorial for the current level and attaches it to the level screen's holder.
 * LoadTutorials tries the step table first, then the burn tutorial, then the condition tutorials,
 * and starts at most one. Callers reach it through GameSettingTutorialOps, for which a static
 * object is installed at startup.
 */
#include "core/state/GameSettingTutorial.h"

#include <algorithm>
#include <limits>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/tracking/ByteBrewTracking.h"
#include "engine/platform/Log.h"
#include "level/flow/UIGameplayManager.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/MoreTutorialBase.h"

namespace {

// Tutorial levels count on across worlds: world 2 adds 90, world 3 adds 220.
bool EntryIsDue(const StepTut& entry, int world, int level, bool finished) {
    // Entry 5 means level 5 of world 1, 95 means level 5 of world 2, and 225 means level 5 of
    // world 3.
    if (entry.Level == level && entry.Level < 90) return !finished && world == 1;
    const bool ofWorld2 = world == 2 && entry.Level > 90 && entry.Level == level + 90;
    const bool ofWorld3 = world == 3 && entry.Level > 220 && entry.Level == level + 220;
    return (ofWorld2 || ofWorld3) && !finished;
}

engine::GameObject* TutorialHolder() {
    UIGameplayManager* ui = UIGameplayManager::Instance();
    engine::GameObject* holder = ui ? ui->ObjectTut.get() : nullptr;
    if (!holder) engine::Log::Warning("LoadTutorials: the level screen has no tutorial holder");
    return holder;
}

void StartFeatureTutorial(TypeMoreTutorial kind) {
    if (engine::GameObject* holder = TutorialHolder()) holder->AddComponent<MoreTutorialBase>()->InitStep(kind);
}

int StoredStage(int world, int level) {
    DataManager* manager = DataManager::GetInstance();
    // Without a data manager the stage is 0, which LoadTutorials treats as a first play.
    return manager ? manager->GetLevelStage(world, level) : 0;
}

}  // namespace

namespace {

// The bodies of GameSettingTutorial, which reach the tutorials, the level screen and the stores; installed
// below.
struct GameSettingTutorialBodies final : GameSettingTutorial, GameSettingTutorialOps {
    void LoadTutorials() override;
};

}  // namespace

void GameSettingTutorialBodies::LoadTutorials() {
    const int world = GameSetting::IDWorldMap;
    const int level = GameSetting::Num_Levels;
    const std::string levelKey = TutorialKey(world, level);
    const bool levelFinished = HasTutorial(levelKey);
    const int stage = StoredStage(world, level);
    // A stored stage of 0 gives 1 and 2 gives 3; higher values stay at 3.
    const int playedStage = stage <= 2 ? stage + 1 : 3;

    for (const StepTut& entry : GameSetting::Tutorial) {
        if (!EntryIsDue(entry, world, level, levelFinished)) continue;
        if (ByteBrewTracking* tracking = ByteBrewTracking::Instance()) tracking->stepTus = 0;
        ByteBrewTracking::TrackTutorial(level);
        if (engine::GameObject* holder = TutorialHolder()) holder->AddComponent<BaseTutorial>()->InitStep();
        // The first due entry ends the search even if the holder was missing, so no feature
        // tutorial takes its place.
        return;
    }

    if (level == 9 && playedStage == 1 && !levelFinished && GameSetting::IDRestaurant == 1) {
        StartFeatureTutorial(TypeMoreTutorial::TutorialBurnLevel);
        return;
    }
    const int condition = GameSetting::Condition_Level;
    // Each condition has its own flag, so finishing one tutorial does not silence the other two.
    if ((condition == 1 && !HasTutorial("tut_notrash")) || (condition == 3 && !HasTutorial("tut_nocusleave")) ||
        (condition == 2 && !HasTutorial("tut_noburn")))
        StartFeatureTutorial(TypeMoreTutorial::TutorialCondition);
}

namespace {

GameSettingTutorialBodies bodies;
// Must stay below bodies, because statics in one source file are initialized in order; the comma
// expression yields true after installing.
const bool installedGameSettingTutorialBodies = (Required<GameSettingTutorialOps>::Install(&bodies), true);

}  // namespace
