#pragma once
// What a restaurant's levels order, read from the built-in tables: its world, its last level (the
// widest menu) and every food its orders name.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace testsupport {

inline nlohmann::json ReadTable(const std::string& name) {
    std::ifstream in(std::filesystem::path(GRILLMOOR_SOURCE_ASSETS) / "db" / (name + ".json"));
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions*/ false);
}

struct Menu {
    int world = 0, lastLevel = 0;
    std::set<int> foods;
};

inline Menu MenuOf(int restaurant) {
    Menu m;
    const nlohmann::json map = ReadTable("Map");
    if (map.is_object())
        for (const auto& [world, row] : map.items())
            if (row.value("ResStart", 0) <= restaurant && restaurant <= row.value("ResEnd", 0)) m.world = std::stoi(world);
    for (int tier = 1; tier <= 4; ++tier) {
        const nlohmann::json orders = ReadTable("Cus_Order" + std::to_string(restaurant) + std::to_string(tier));
        if (!orders.is_object()) continue;
        for (const auto& [level, rows] : orders.items()) {
            if (tier == 1) m.lastLevel = std::max(m.lastLevel, std::stoi(level));
            for (const auto& order : rows)
                for (const char* key : {"IdFood1", "IdFood2", "IdFood3"})
                    if (order.value(key, 0) > 0) m.foods.insert(order.value(key, 0));
        }
    }
    return m;
}

}  // namespace testsupport
