#pragma once
// Where the level's loss popups live: above the level on the canvas's popup layer. The rescue and
// replay popups are built once and then re-activated; the level-failed popup is built anew for
// each loss once the last one has gone.
#include <string>

#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
class Transform;
}  // namespace engine
class GameLost;
class UIGameplayManager;

struct LossPopups {
    // The live popup `name` (the level's popups are registered under their template's last
    // segment), or a new one; null, with a log line, when its template cannot be built.
    static engine::GameObject* Kept(UIGameplayManager& ui, const std::string& name);
    // The replay popup, shown.
    static GameLost* ShowGameLose();
    // A level left or replayed after a loss gives up the food-festival points above the last
    // step reached.
    static void StepBackFoodFest();
    // The food-festival score that `score` falls back to on such a loss.
    static int FoodFestAfterStepBack(int score);
    // The upgrade steps restaurant `res` has (1 to 7), else 0.
    static int UpgradeStepsOf(int res);
    // Whether a loss popup offers the upgrades: past level 4 of world 1, and while the restaurant
    // has steps left (a restaurant without a step count always offers them).
    static bool OffersUpgrade();
    // The loss popups' character: "popup lose" once, then "popup lose loop", on real time.
    static engine::Routine PlayLoseCharacter(engine::Handle<engine::SkeletonGraphic> anim);
};
