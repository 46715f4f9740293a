#pragma once
// Records what a won level changes in the player's progress, in one pass: the bonus-level pointer,
// the level's key and card when the stage won carries them, the star, the stage, the next unlocked
// level, "MAX_LEVEL", the restaurant's completion and the first world's attribution milestones.
struct SetKeyPrefsGameWin {
    // `levelStage` is the stage just won (1 to 3); `maxLevelWorld` caps worlds beyond the third.
    static void SetKeyPrefs(int levelStage, int maxLevelWorld);
    // The last level of the current restaurant.
    static int MaxLevelRes();
    // The bonus level a world restarts from once its pointer has passed the world's end.
    static int SelectLevel();
    static void CheckCompleteRes();
    static void SetMaxLevel(int rank, int worldmap, int level);
};
