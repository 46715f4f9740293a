#pragma once
// The player's record as the game server keeps it: profile, currencies, levels and a few JSON texts.
// The start-up keeps one while the player chooses between the device's progress and the server's.
// An empty text stands for a field the server did not set.
#include <map>
#include <string>
#include <vector>

struct APIUserDataModel {
    std::string ForceSyncServerData;  // the stores' JSON text
    int ForceSyncDeleteOldKey = 0;

    std::string fb_id;
    std::string username;
    std::string avatar_url;
    std::string fullname;
    int coin = 0;
    int gem = 0;
    int heart = 0;
    std::string max_level;  // "level-stage", empty when the copy names none
    std::string curr_level;
    std::string type_user;
    std::string email;
    std::string birthday;
    std::string address;
    std::string last_client_info;
    std::string time_last_updated;
    std::string items;
    std::string chars;
    std::string levelStarPassed;  // a JSON array of numbers
    std::string heartTimeBar;
    std::string upgrade_list;  // a JSON object of upgrade key to number

    APIUserDataModel() = default;
    APIUserDataModel(int coin, int gem, int heart, std::string max_level, std::string curr_level,
                     std::string type_user);
    APIUserDataModel(int coin, int gem, int heart, std::string max_level, std::string curr_level,
                     std::string type_user, std::string email, std::string birthday, std::string address,
                     std::string last_client_info, std::string time_last_updated);

    // Each read is built afresh from its text; a text that does not read is logged and leaves an
    // empty map (or the elements read before the fault). Setting stores the value until the next read.
    const std::map<std::string, int>& UpgradeListDict();
    void SetUpgradeListDict(std::map<std::string, int> value) { upgradeListDict = std::move(value); }
    const std::vector<int>& ListLevelStarPassed();
    void SetListLevelStarPassed(std::vector<int> value) { listLevelStarPassed = std::move(value); }

private:
    std::map<std::string, int> upgradeListDict;
    std::vector<int> listLevelStarPassed;
};
