#pragma once
// Starts one level straight from the command line: "--level WORLD:LEVEL[:TIER]". It loads the
// level's tables as the level start screen would, loads the level scene and starts the level when
// the scene has arrived (where the scene-change overlay would start it).
#include <string>
#include <string_view>

struct LevelEntry {
    // "1:1", "1:12:2"; false for anything else (world and level at least 1, tier 1 to 3).
    static bool Parse(std::string_view text, int& world, int& level, int& tier);
    // The restaurant that holds level `level` of world `world`; 0 when none does.
    static int RestaurantOf(int world, int level);
    // Reads the map's tables when they are not read yet: checked before anything starts.
    static bool Exists(int world, int level);
    // Loads the level's tables and the level scene; false (with one log line) when the level or
    // its scene cannot be found.
    static bool Start(int world, int level, int tier);

    // The one line a level that does not exist is refused with.
    static std::string MissingLine(int world, int level);

private:
    static bool BundleInstalled(int restaurant);
    static bool LoadLevelScene();
    static bool FetchBundleThenLoad(int restaurant);
};
