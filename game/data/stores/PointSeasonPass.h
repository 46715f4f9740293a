#pragma once
// The player's season points, the season level they reach on the tier table and the points toward
// the next tier; a win that lifts the level marks an unlock for the season screen to play.
struct PointSeasonPass {
    // The base amount from which the points of a win are computed.
    static constexpr int PointGoc = 2;
    // A won level lifted the season level and the season screen has not played it yet.
    static inline bool isUnlockNextLevel = false;

    static int Point();
    static void SetPoint(int value);
    // The tiers 1, 2, ... whose points the season points cover in order, up to the last tier.
    static int GetCurrentLevel();
    // The points left after paying the tiers 0 to n - 1 (past the last tier, the last gift's cost).
    static int GetCurrentPoint(int n);
    // The points of tier `level`, or the last gift's cost when there is no such tier.
    static int GetPoinLevel(int level);
    // Adds the points of a win and raises the shown-level mark when the level rose.
    static void PlusPoint(int points);
};
