#pragma once
// What the global game state answers about map progress: the current world's key gate, the keys
// and cards levels have given, fully starred restaurants, ten-level groups, worlds and game, the
// restaurant a level lies in, where the find-key help points and first plays of a level stage.

struct GameSettingStars {
    static int GetKeyUnlock();
    // Capped at the level count of worlds 1 to 3.
    static void SetKeyUnlock(int key);
    static bool CheckKeyDone(int world, int level);
    static bool CheckCardDone(int world, int level);
    // Every level of the restaurant at stage 3, read in the current world.
    static bool CheckFullStarRes(int restaurant);
    // The level's ten-level group all at stage 3 in the current world; `world` is not read, as
    // every caller passes the current one.
    static bool CheckFullStarGroup(int world, int level);
    // Sets LevelStartGroupKey and LevelEndGroupKey; true once the world's keys reach the group end.
    static bool CheckFullKeyGroup(int level);
    // IDResTracking and the star group bounds of the level (0: the find-key level).
    static void SetLevelStartEndGroup(int level);
    static bool CheckFullStarGame();
    // What the bonus level asks to be fully starred first.
    static bool CheckFullLevel();
    // The keys of all worlds that count towards the restaurant; also marks the restaurants reached
    // in StatusAllRes. 0 for an unknown restaurant.
    static int GetCurrentKeyRes(int restaurant);
    // LevelFindKey: the highest unlocked level, or, at a key gate without enough keys, the first of
    // the ten levels before it that has not given its key.
    static void SetlevelKey();
    static int Get_CurrentRes(int level, int world);
    // True the first time the current level is played at its current stage; remembers that it was.
    static bool CanShowText(int levelScreenLevel);
};
