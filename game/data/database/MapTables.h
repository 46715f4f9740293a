#pragma once
// What the "Map" and "Restaurant" tables share: reading rows keyed by id, and whether a piece of
// downloaded content is on the device at the version its table expects.
#include <map>
#include <string>

#include "data/database/ConnectDB.h"
#include "data/database/RowReader.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

namespace map_tables {

// The key names the row; a row whose own id disagrees is still read under its key, with a line,
// so a hand-edited table cannot hide a restaurant.
template <class Row>
std::map<int, Row> ReadTable(const char* name) {
    std::map<int, Row> rows = ReadKeyedRows<Row>(ConnectDB::LoadTable(name), name);
    for (auto& [key, row] : rows) {
        if (row.id != key)
            engine::Log::Warning(std::string("Database table ") + name + ": row " + std::to_string(key) + " says id " +
                                 std::to_string(row.id) + "; reading it as " + std::to_string(key));
        row.id = key;
    }
    return rows;
}

// The preference `key` exists and equals the one named by `expectedKey`.
inline bool EntryEquals(const std::string& key, const std::string& expectedKey) {
    return !key.empty() && engine::Prefs::HasKey(key) && engine::Prefs::GetString(key) == engine::Prefs::GetString(expectedKey, "");
}

}  // namespace map_tables
