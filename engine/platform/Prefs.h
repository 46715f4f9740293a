#pragma once
// The key-value preference store the whole game keeps its settings and progress in. Each key holds
// one int, float or string. Reads come from memory; every write is committed to SQLite at once, so
// a crash or kill loses at most the write in flight. Main thread use; calls from other threads are
// serialised, not forbidden.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Prefs {
    // A key of another kind reads as the default, as it does in the familiar API.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // A write replaces the key whatever its kind was. If the store refuses it, an error is logged and
    // the key keeps the value that is on disk.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Every write is already committed; kept so game code reads as it always has.
    static void Save();
    static std::vector<std::string> AllKeys();  // sorted

    // The store opens by itself at persistentDataPath()/prefs.db on first use; Open picks another
    // file (closing the current one) and says whether it is on disk. A damaged file is moved aside to
    // <file>.corrupt-<time> and a fresh store started; if none can be had, values last this session.
    static bool Open(const std::string& path);
    static void Close();
    // Closes as the end of the program does: a small journal stays beside the store for the next
    // start to read, a large one is folded in. Either way nothing written is lost.
    static void CloseForExit();
    static bool IsOpen();
    // The store's folder takes no writes: what was saved there is read, and every write lasts
    // this session only.
    static bool IsReadOnly();
    static std::string Path();
};

}  // namespace engine
