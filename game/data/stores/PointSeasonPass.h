#pragma once
// The player's season-pass points and the pass level they reach.
struct PointSeasonPass {
    // Levels whose points the player's points cover, walking rows 1, 2, 3 ... of the pass in order.
    static int GetCurrentLevel();
    // The base points of a level.
    static constexpr int PointGoc = 2;
    // Adds `a` to the player's season-pass points.
    static void PlusPoint(int a);
};
