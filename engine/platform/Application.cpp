/*
 * Holds the process-wide application settings: product name, folder paths, frame rate and quit
 * flags. Each folder path is worked out from the environment or the executable's location when
 * first asked for and then kept until a setter replaces it. Strings are guarded by one mutex and
 * returned by value, while the simple flags are atomics read without it.
 */
#include "engine/platform/Application.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

#ifndef GRILLMOOR_VERSION
// Used only when the build does not define a version itself.
#define GRILLMOOR_VERSION "1.0.0"
#endif

namespace engine {
namespace {

// The mutex covers the strings and the two persistent-folder flags; the atomics below them need no
// lock. An empty path means it has not been decided yet.
struct AppState {
    std::mutex mutex;
    std::string productName = "Game";
    std::string persistentPath;
    bool persistentCreated = false;
    bool persistentFailureLogged = false;  // said once: every writer asks for the folder again
    std::string cachePath;
    std::string dataPath;
    std::string streamingPath;
    std::atomic<int> targetFrameRate{-1};
    std::atomic<bool> quitRequested{false};
    std::atomic<bool> quitting{false};
    std::atomic<bool> headless{false};
};

AppState& State() {
    static AppState state;
    return state;
}

// Lowercases ASCII letters and replaces each byte outside letters, digits, dot, underscore and
// dash, so "My Game!" becomes "my-game-". A character that takes two bytes in UTF-8 turns into two
// dashes.
std::string FolderName(const std::string& name) {
    std::string folder;
    for (char c : name) {
        const char lower = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        const bool keep = (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') || lower == '.' ||
                          lower == '_' || lower == '-';
        folder += keep ? lower : '-';
    }
    // Never a name that climbs out of the data home.
    return folder.empty() || folder == "." || folder == ".." ? std::string("game") : folder;
}

// Tries XDG_DATA_HOME, then HOME, then the temporary directory, so there is a result even with an
// empty environment.
std::string DefaultPersistentPath(const std::string& folder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // XDG says a relative value is to be ignored.
    if (xdg && *xdg == '/') return Files::Join(xdg, folder);
    const char* home = std::getenv("HOME");
    if (home && *home) return Files::Join(Files::Join(home, ".local/share"), folder);
    return Files::Join(std::filesystem::temp_directory_path().string(), folder);
}

std::string DefaultCachePath(const std::string& folder) {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg == '/') return Files::Join(xdg, folder);
    const char* home = std::getenv("HOME");
    if (home && *home) return Files::Join(Files::Join(home, ".cache"), folder);
    // In the temporary directory the data folder would have the same name, so the suffix keeps the
    // two apart.
    return Files::Join(std::filesystem::temp_directory_path().string(), folder + "-cache");
}

std::string DefaultDataPath() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If the executable's link cannot be read, the path falls back to one relative to the working
    // directory.
    const std::string beside = ec ? std::string("assets") : (exe.parent_path() / "assets").string();
#ifdef GRILLMOOR_SOURCE_ASSETS
    // Only development builds may run from the source tree; a release reads what ships with it.
    if (!std::filesystem::is_directory(beside, ec)) return GRILLMOOR_SOURCE_ASSETS;
#endif
    return beside;
}

std::string DefaultStreamingPath() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("bundles") : (exe.parent_path() / "bundles").string();
}

}  // namespace

void Application::SetProductName(const std::string& name) {
    {
        // The inner block releases the mutex before the logger is called.
        auto& s = State();
        std::lock_guard lock(s.mutex);
        s.productName = name;
    }
    Log::SetName(name);
}

std::string Application::productName() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.productName;
}

std::string Application::productFolderName() { return FolderName(productName()); }

std::string Application::persistentDataPath() {
    // Fetched before locking: productFolderName() takes the same mutex, which is not recursive, so
    // calling it under the lock would deadlock. The other functions that need the folder name do
    // the same.
    const std::string folder = productFolderName();
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Decided once: changing the product name later does not move a folder that has already been
    // chosen.
    if (s.persistentPath.empty()) s.persistentPath = DefaultPersistentPath(folder);
    // Creation is retried on each call until it succeeds. The path is returned even on failure, so
    // callers must still handle failed writes.
    if (!s.persistentCreated) {
        s.persistentCreated = Files::CreateDirectories(s.persistentPath);
        if (!s.persistentCreated && !s.persistentFailureLogged) {
            s.persistentFailureLogged = true;
            Log::Error("Application: cannot create the data folder " + s.persistentPath);
        }
    }
    return s.persistentPath;
}

// Unlike persistentDataPath(), this reports the problem through why instead of the log and
// attempts creation on every call. A folder that exists but refuses writes is ReadOnly, not
// Unusable.
Application::DataFolder Application::PreparePersistentDataPath(std::string& why) {
    const std::string folder = productFolderName();
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.persistentPath.empty()) s.persistentPath = DefaultPersistentPath(folder);
    std::error_code ec;
    if (std::filesystem::exists(s.persistentPath, ec) && !std::filesystem::is_directory(s.persistentPath, ec)) {
        why = "the data folder " + s.persistentPath + " is a file, not a folder";
        return DataFolder::Unusable;
    }
    s.persistentCreated = Files::CreateDirectories(s.persistentPath);
    if (!s.persistentCreated) {
        why = "the data folder " + s.persistentPath + " cannot be created";
        return DataFolder::Unusable;
    }
    return Files::CanWriteIn(s.persistentPath) ? DataFolder::Writable : DataFolder::ReadOnly;
}

void Application::SetPersistentDataPath(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.persistentPath = path;
    // The flags describe the old folder; resetting them makes the new one get created and lets its
    // own failure be logged.
    s.persistentCreated = false;
    s.persistentFailureLogged = false;
}

std::string Application::cachePath() {
    const std::string folder = productFolderName();
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Only the path is decided here; the folder itself is not created.
    if (s.cachePath.empty()) s.cachePath = DefaultCachePath(folder);
    return s.cachePath;
}

void Application::SetCachePath(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.cachePath = path;
}

std::string Application::dataPath() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.dataPath.empty()) s.dataPath = DefaultDataPath();
    return s.dataPath;
}

// Passing an empty string brings the default back at the next read, as with the other path
// setters.
void Application::SetDataPath(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.dataPath = path;
}

std::string Application::streamingAssetsPath() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.streamingPath.empty()) s.streamingPath = DefaultStreamingPath();
    return s.streamingPath;
}

void Application::SetStreamingAssetsPath(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.streamingPath = path;
}

std::string Application::version() { return GRILLMOOR_VERSION; }
std::string Application::platform() { return "Linux"; }

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates are all stored as -1, the same value as the initial state, so
    // readers have one value to test for.
    State().targetFrameRate = framesPerSecond <= 0 ? -1 : framesPerSecond;
}

// Only raises a flag that can still be withdrawn with ClearQuitRequest(). The separate quitting
// flag is set through SetQuitting() and is not touched here.
void Application::Quit() { State().quitRequested = true; }
void Application::ClearQuitRequest() { State().quitRequested = false; }
bool Application::isQuitRequested() { return State().quitRequested; }
bool Application::isQuitting() { return State().quitting; }
void Application::SetQuitting(bool quitting) { State().quitting = quitting; }

bool Application::isHeadless() { return State().headless; }
void Application::SetHeadless(bool headless) { State().headless = headless; }

}  // namespace engine
