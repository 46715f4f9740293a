#pragma once
// Installs a downloaded database archive without ever exposing a half-written one: the archive is
// unpacked into a staging folder beside "Database", every table in it must parse, and only then is
// it swapped in with one rename. A failure or a kill at any point leaves the previous tables in use;
// leftovers of an interrupted install are cleared by the next one.
#include <functional>
#include <string>

struct DatabaseUpdate {
    // True once the archive's tables are the live "Database" folder. The caller records the version
    // only after that. False, with one log line naming the archive, leaves everything as it was.
    static bool Install(const std::string& archivePath);
    // Removes what an interrupted install left behind.
    static void ClearLeftovers();

    static std::string StagingFolder();  // persistent-data folder + "/Database.staging"
    // Told of each step ("extracted", "checked", "swapped"); lets a test stop the install there.
    static inline std::function<void(const char* step)> stepHook;
};
