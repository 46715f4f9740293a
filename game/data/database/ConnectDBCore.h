#pragma once
// The game database's one primitive: a table's JSON by name, from the downloaded database when it is
// usable, else from the built-in copy; plus the general configuration row. Every loader reads through
// here. A downloaded table that is missing or is not valid JSON is read from the built-in copy.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "data/database/TableGameConfig.h"

struct ConnectDBCore {
    // The JSON text of table `fileName`; empty (logged) when neither source has it.
    static std::string LoadFileJson(std::string_view fileName);
    // The same table parsed. Null (logged once) when neither source has valid JSON; the shape
    // readers of RowReader.h read null as an empty table without logging again.
    static nlohmann::json LoadTable(std::string_view fileName);

    // The downloaded database is used when its folder exists and "VersionDB" + app version is stored.
    static bool IsDownloadedDatabaseUsable();
    static std::string DownloadedDatabaseFolder();  // persistent-data folder + "/Database"
    static std::string BuiltInTablePath(std::string_view fileName);

    static void LoadGameConfig();

    static inline TableGameConfig tableGameConfig{};
    // Tables read so far in this process; lets tests and the bench see whether a cache parsed again.
    static inline int tablesRead = 0;
};
