#pragma once
// Opening and releasing the content bundles of restaurants, world maps and decorations, whose assets
// go into GameSettingCaches' name-keyed dictionaries.
#include <string>

struct GameSettingBundles {
    // A bundle shipped with the program ("decorate1", "res2" to "res4").
    static std::string GetPath(const std::string& name);
    // Keeps restaurant `id`'s bundle the loaded one, unloading another restaurant's first.
    static void CheckLoadBundleRes(int id);
    static void LoadBundleRes(int id);
    static void LoadBundleMap(int world);
    static void LoadBundleMap2(const std::string& file);
    static void ClearCacheMap2();
    static void LoadBundleDecorate(int id);
    static void ClearCacheResort();
};
