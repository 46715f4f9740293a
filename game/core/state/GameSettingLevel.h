#pragma once
// What the global game state does around one play of a level: clearing the live score and end
// flags, consuming the pre-level boosters, freezing, resuming and removing the customers in play,
// the fast-service booster, the daily-task credit for booster use, the goal-note texts and the level numbers for analytics.
#include <string>

struct GameSettingLevel {
    // The stage key of the last level stage won on its first play.
    static inline std::string KeyLevelLastFirstWin;

    // Condition flags and every part of the live score back to 0.
    static void ResetDataGameplay();
    // The end-of-level flags, then the boosters used in the level.
    static void ResetGP();
    static void ResetAddScoreBoost();
    static void ResetCountUsingBoost();
    // Takes one of each booster chosen on the level start screen, unless it runs unlimited.
    static void OnUseBoostLevelscreen();
    // Asks the level driver to serve every food id 0 to 25, nine times over.
    static void UsingBoostFastService();
    // Daily task 1 earns its goal once numUseBoost equals that goal.
    static void CheckNumUseBoost();
    // Freezes every customer in play; a second call does nothing.
    static void OnPauseGame();
    static void UnPauseGame();
    // Returns every customer in play to the pool and empties the list.
    static void DestroyAllCus();
    // The level number counted from the first level of the current restaurant; 0 outside the known
    // worlds and restaurants.
    static int CheckLevelRest();
    // Whether the current level has a coin goal (neither a like nor a dish goal).
    static bool CheckTypeLevel();
    // Localised note of a goal or condition kind (1 to 6); empty for any other kind.
    static std::string OnGetGoalDescription(int type);
    // The level counted across worlds and stages, without gaps, as analytics reports it.
    static int SetCurrentLevelTracking(int level, int stage);
    static std::string GetLevelTrackingFormat(int level);
};
