#pragma once
// The values a game table may hold. A downloaded database is checked against these before it
// replaces the tables in use, so a table that parses but cannot be played never goes live.
// Include only from database sources: it brings in the full JSON reader.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

struct TableRanges {
    // No table number of the game comes near this; it keeps every sum of table values inside an int.
    static constexpr double MaxNumber = 1'000'000;
    // Restaurant ids run from 1 to at most this; a world's row reaching past it is not read.
    static constexpr int MaxRestaurant = 64;

    // Empty when every value of `table` is one the game can play; else where the first bad one is
    // and why: "row 12 field CusNum is 0, outside 1..1000000".
    static std::string Check(std::string_view tableName, const nlohmann::json& table);
};
