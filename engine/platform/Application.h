#pragma once
// The running program as the game sees it: its folders, version, platform, frame-rate target and the
// quit/headless flags the frame loop reads.
#include <string>

namespace engine {

struct Application {
    // Per-user writable folder: $XDG_DATA_HOME/grillmoor, else ~/.local/share/grillmoor; created on
    // first use. Prefs opens its store here lazily, so set the path before the first Prefs call.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(const std::string& path);

    // Read-only assets: assets/ beside the program, else the source tree's assets folder.
    static std::string dataPath();
    static void SetDataPath(const std::string& path);  // empty restores the default

    // Content bundles shipped with the program: bundles/ beside it (the build puts them there).
    static std::string streamingAssetsPath();
    static void SetStreamingAssetsPath(const std::string& path);  // empty restores the default

    static std::string version();
    static std::string platform();

    static int targetFrameRate();  // -1: uncapped, or as vsync allows
    static void SetTargetFrameRate(int framesPerSecond);

    static void Quit();
    static void ClearQuitRequest();  // a fresh engine starts with no quit pending
    static bool isQuitRequested();
    static bool isQuitting();
    static void SetQuitting(bool quitting);

    static bool isHeadless();
    static void SetHeadless(bool headless);
};

}  // namespace engine
