/*
 * Checks a parsed game table for numbers outside their permitted range and describes the first one
 * found. Check picks the rules whose table pattern fits the name, then a Walker goes depth first
 * through the JSON, carrying the path of the current row and the field name down to each number.
 * CheckNumber applies the general range or the matching rule and writes the fault text, and a
 * false result ends the walk at once. The Map table then gets a second pass that compares two
 * fields of the same row.
 */
#include "data/database/TableRanges.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// One range for one field name, both bounds included. It replaces the general range instead of
// narrowing it, which is how a minimum of -1 can allow what the general minimum of 0 forbids.
struct Rule {
    std::string_view table;  // a trailing '*' takes every table of that prefix
    std::string_view field;
    double min;
    double max;
};

// Beyond the rule for every number: what a level, a world and a restaurant need to be playable.
constexpr Rule kRules[] = {
    {"GamePlay*", "Level", 1, TableRanges::MaxNumber},
    {"GamePlay*", "CusNum", 1, TableRanges::MaxNumber},
    {"Map", "ResStart", 1, TableRanges::MaxRestaurant},
    {"Map", "ResEnd", 1, TableRanges::MaxRestaurant},
    {"Map", "maxLevelMap", 1, TableRanges::MaxNumber},
    {"Restaurant", "LevelStart", 1, TableRanges::MaxNumber},
    {"Restaurant", "maxLevelRes", 1, TableRanges::MaxNumber},
    // A chest's reward type of -1 leaves that slot empty.
    {"DailyTaskGif", "Type1", -1, TableRanges::MaxNumber},
    {"DailyTaskGif", "TypeBoost1", -1, TableRanges::MaxNumber},
    {"DailyTaskGif", "TypeBoost2", -1, TableRanges::MaxNumber},
};

// The star itself is dropped before comparing, so "GamePlay*" fits "GamePlay" as well as any
// longer name that starts with it. A table name shorter than the prefix compares unequal.
bool TableMatches(std::string_view pattern, std::string_view table) {
    if (!pattern.empty() && pattern.back() == '*') return table.substr(0, pattern.size() - 1) == pattern.substr(0, pattern.size() - 1);
    return table == pattern;
}

// Screen positions are the only numbers that may be negative.
bool Signed(std::string_view field) { return field.find("Pos") != std::string_view::npos || field == "dir"; }

// Ten significant digits keep the upper bound readable: plain %g would print 1000000 as 1e+06.
std::string Number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", v);
    return buffer;
}

struct Walker {
    std::string_view table;
    // Points into kRules, which lives as long as the program. Already filtered by table, so only
    // field names are left to compare.
    std::vector<const Rule*> rules;
    std::string fault;

    bool CheckNumber(const std::string& row, std::string_view field, double v) {
        double min = Signed(field) ? -TableRanges::MaxNumber : 0, max = TableRanges::MaxNumber;
        // There is no break, so if two rules name the same field the later one wins.
        for (const Rule* r : rules)
            if (r->field == field) min = r->min, max = r->max;
        if (std::isfinite(v) && v >= min && v <= max) return true;
        fault = (row.empty() ? "" : "row " + row + " ") + "field " + std::string(field) + " is " + Number(v) +
                ", outside " + Number(min) + ".." + Number(max);
        return false;
    }

    // `row` names the object that holds `field` ("12", "#3", "#3 StepTutorialLevel #2"); the numbers
    // of a list belong to the list's field.
    bool Walk(const nlohmann::json& v, const std::string& row, std::string_view field) {
        // Integers and fractions alike are compared as double; a fraction inside the range passes.
        if (v.is_number()) return CheckNumber(row, field, v.get<double>());
        if (v.is_array()) {
            for (size_t i = 0; i < v.size(); ++i) {
                const bool isRow = v[i].is_object();
                // Positions count from 1. The second object in the StepTutorialLevel list of the
                // third row becomes "#3", then "#3 StepTutorialLevel", then "#3 StepTutorialLevel
                // #2".
                const std::string at = Join(Join(row, std::string(field)), "#" + std::to_string(i + 1));
                if (!Walk(v[i], isRow ? at : row, isRow ? std::string_view{} : field)) return false;
            }
            return true;
        }
        if (v.is_object()) {
            for (auto it = v.begin(); it != v.end(); ++it) {
                const bool isRow = it.value().is_object();
                // An object extends the path and clears the field, since its members bring their
                // own names; any other value keeps the path and takes its key as the field.
                if (!Walk(it.value(), isRow ? Join(row, it.key()) : row, isRow ? std::string_view{} : std::string_view(it.key())))
                    return false;
            }
        }
        // Text, booleans and null hold no number to check, so they pass, as does an empty object.
        return true;
    }

    static std::string Join(const std::string& a, const std::string& b) {
        if (a.empty()) return b;
        return b.empty() ? a : a + " " + b;
    }
};

}  // namespace

std::string TableRanges::Check(std::string_view tableName, const nlohmann::json& table) {
    Walker walker{tableName, {}, {}};
    for (const Rule& r : kRules)
        if (TableMatches(r.table, tableName)) walker.rules.push_back(&r);
    if (!walker.Walk(table, {}, {})) return walker.fault;
    // A world's restaurants run from ResStart to ResEnd; the other way round it has none.
    if (tableName == "Map" && table.is_object()) {
        for (auto it = table.begin(); it != table.end(); ++it) {
            const nlohmann::json& row = it.value();
            // contains must come before the lookups, because operator[] on a const object requires
            // the key to exist. A row without both numbers is skipped, not reported.
            if (!row.is_object() || !row.contains("ResStart") || !row.contains("ResEnd") || !row["ResStart"].is_number() ||
                !row["ResEnd"].is_number())
                continue;
            // Equal ends pass: ResStart 3 with ResEnd 3 is a world of one restaurant, while 5 with
            // 4 is a fault.
            if (row["ResEnd"].get<double>() < row["ResStart"].get<double>())
                return "row " + it.key() + " field ResEnd is " + Number(row["ResEnd"].get<double>()) + ", below its ResStart " +
                       Number(row["ResStart"].get<double>());
        }
    }
    return {};
}
