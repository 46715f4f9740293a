#pragma once
// The running program as the game sees it: its folders, version, platform, frame-rate target and the
// quit/headless flags the frame loop reads.
#include <string>

namespace engine {

struct Application {
    // The program's name: the window title, the log's name and, in lower case, its data folder's
    // name. The program sets it before anything else; until then it is "Game".
    static void SetProductName(const std::string& name);
    static std::string productName();
    static std::string productFolderName();  // lower case, with anything but [a-z0-9._-] as '-'

    // Per-user writable folder: $XDG_DATA_HOME/<folder name>, else ~/.local/share/<folder name>;
    // created on first use. Prefs opens its store here lazily, so set the path before the first
    // Prefs call.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(const std::string& path);
    // Makes the data folder when it is missing and finds out whether anything can be saved there,
    // before the program starts: a folder that cannot be one (a file stands there, its parent
    // refuses) is Unusable, with `why` the line that says so; one that can be read but not written is ReadOnly.
    enum class DataFolder { Writable, ReadOnly, Unusable };
    static DataFolder PreparePersistentDataPath(std::string& why);

    // Per-user cache of what can be fetched again: $XDG_CACHE_HOME/<folder name>, else
    // ~/.cache/<folder name>; not created here. Empty restores the default.
    static std::string cachePath();
    static void SetCachePath(const std::string& path);

    // Read-only assets: assets/ beside the program; development builds fall back to the source
    // tree's assets folder. The folder may be missing: the program checks before it starts.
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
