/*
 * Holds a player's record from the server and turns two of its JSON text fields into containers on
 * request. Both readers refill a member and return a reference to it, so a later call changes what
 * an earlier caller still holds.
 */
#include "social/APIUserDataModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"
#include "engine/platform/Log.h"

APIUserDataModel::APIUserDataModel(int coin, int gem, int heart, std::string max_level, std::string curr_level,
                                   std::string type_user)
    : coin(coin), gem(gem), heart(heart), max_level(std::move(max_level)), curr_level(std::move(curr_level)),
      type_user(std::move(type_user)) {}

APIUserDataModel::APIUserDataModel(int coin, int gem, int heart, std::string max_level, std::string curr_level,
                                   std::string type_user, std::string email, std::string birthday,
                                   std::string address, std::string last_client_info, std::string time_last_updated)
    : APIUserDataModel(coin, gem, heart, std::move(max_level), std::move(curr_level), std::move(type_user)) {
    // A constructor that delegates cannot also initialize members in its list, so the remaining
    // fields are assigned here.
    this->email = std::move(email);
    this->birthday = std::move(birthday);
    this->address = std::move(address);
    this->last_client_info = std::move(last_client_info);
    this->time_last_updated = std::move(time_last_updated);
}

namespace {
// Accepts whole numbers that fit an int; 3.0 is refused because JSON keeps it as a floating value.
bool WholeInt(const nlohmann::json& v, int& out) {
    if (!v.is_number_integer() && !v.is_number_unsigned()) return false;
    const long long n = v.get<long long>();
    // Huge unsigned values need their own test: 18446744073709551615 becomes -1 as a long long and
    // would pass the range check.
    if (n < INT32_MIN || n > INT32_MAX || (v.is_number_unsigned() && v.get<unsigned long long>() > INT32_MAX))
        return false;
    out = static_cast<int>(n);
    return true;
}
}  // namespace

// All or nothing: entries are gathered in a local map, and one bad value leaves the result empty.
// An empty text gives an empty map without an error.
const std::map<std::string, int>& APIUserDataModel::UpgradeListDict() {
    upgradeListDict = {};
    if (upgrade_list.empty()) return upgradeListDict;
    const nlohmann::json j = engine::ParseJson(upgrade_list);
    std::map<std::string, int> read;
    bool ok = j.is_object();
    if (ok) {
        for (const auto& [key, value] : j.items()) {
            int n = 0;
            if (!WholeInt(value, n)) {
                ok = false;
                break;
            }
            read[key] = n;
        }
    }
    if (ok) upgradeListDict = std::move(read);
    else engine::Log::Error("APIUserDataModel: upgrade_list of the server's record is not an object of numbers");
    return upgradeListDict;
}

// Unlike the upgrade map, this keeps what was read before a bad value: [3, 2, "x", 1] gives 3 and
// 2.
const std::vector<int>& APIUserDataModel::ListLevelStarPassed() {
    listLevelStarPassed = {};
    if (levelStarPassed.empty()) return listLevelStarPassed;
    const nlohmann::json j = engine::ParseJson(levelStarPassed);
    if (!j.is_array()) {
        engine::Log::Error("APIUserDataModel: levelStarPassed of the server's record is not an array");
        return listLevelStarPassed;
    }
    for (const auto& v : j) {
        int n = 0;
        if (!WholeInt(v, n)) {
            engine::Log::Error("APIUserDataModel: levelStarPassed of the server's record holds a value that is not a number");
            break;
        }
        listLevelStarPassed.push_back(n);
    }
    return listLevelStarPassed;
}
