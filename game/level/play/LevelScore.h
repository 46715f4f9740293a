#pragma once
// The one writer of the level's score (GameSetting::Current_Coins, Current_Dishes, Current_Likes)
// during play. Whatever earns something dispatches ScoreEarned; the owner adds it and tells the
// listeners (the in-level top bar) the new score with ScoreChanged. It listens for the whole run.
#include "core/events/EventPayloads.h"

class LevelScore {
public:
    // The owner of the run; listening from the start.
    static LevelScore& Instance();

    // A new level, or a skipped one: the score goes back to nothing.
    static void Reset();
    static void ResetCoins();
    // The level's goal kind (1 coins, 2 dishes, 3 likes, others coins) reached at once.
    static void ReachGoal(int typeLevel, int goal);

    // Writes to the score since the start of the run, for the tests.
    int Writes() const { return writes_; }

private:
    LevelScore();
    void Add(const EarnedScore& earned);
    static void Announce();
    int writes_ = 0;
};
