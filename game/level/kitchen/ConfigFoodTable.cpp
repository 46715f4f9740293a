/*
 * Turns one restaurant's part of the "ConfigFood" JSON table into a map from dish key to layer
 * list, and converts dish values to those keys. Bad entries are logged and skipped one by one, so
 * the rest of the row still loads.
 */
#include "level/kitchen/ConfigFoodTable.h"

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "data/database/ConnectDB.h"
#include "engine/platform/Log.h"

ConfigFoodTable::Row ConfigFoodTable::LoadRow(int idRes) {
    Row row;
    const nlohmann::json table = ConnectDB::LoadTable("ConfigFood");
    const std::string key = std::to_string(idRes);
    if (!table.is_object() || !table.contains(key)) return row;
    const nlohmann::json& entries = table[key];
    if (!entries.is_object()) {
        engine::Log::Error("Database table ConfigFood: restaurant " + key + " is not an object of dish keys; no dish layers");
        return row;
    }
    for (const auto& [dish, layers] : entries.items()) {
        char* end = nullptr;
        const long dishKey = std::strtol(dish.c_str(), &end, 10);
        // The empty test is needed because strtol reads "" as 0 with end at the terminator; "12a"
        // stops at 'a' and is refused.
        if (dish.empty() || *end != '\0' || !layers.is_array()) {
            engine::Log::Error("Database table ConfigFood: restaurant " + key + " has a bad entry '" + dish + "'; skipped");
            continue;
        }
        // Creates the entry even for an empty array, so such a dish has a key with no layers.
        std::vector<int>& list = row[static_cast<int>(dishKey)];
        for (const nlohmann::json& layer : layers)
            if (layer.is_number_integer()) list.push_back(layer.get<int>());
            else engine::Log::Error("Database table ConfigFood: restaurant " + key + " dish " + dish + " lists a non-number layer; skipped");
    }
    return row;
}

std::optional<int> ConfigFoodTable::KeyOf(int idFood, int idRes) {
    if (idFood < 12) return idFood + 1;
    // Value 11 already maps to key 12, so 12 cannot keep its own number.
    if (idFood == 12) return idRes == 11 ? std::optional<int>(0) : std::nullopt;
    return idFood;
}
