#pragma once
// The three progress documents of a decoration set (item layout, mission progress, big-mission
// progress), the set's mission tables, and the store keys and default tables each set uses. Every
// read and write goes through the keys of one named set, so one set's progress never lands in the
// other's document.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rows/MisionData.h"
#include "core/rows/MissionBigData.h"

// One item of the layout: the look it shows (0 while none was chosen) and whether it is shown.
struct DataDecorate {
    int decorate_id = 0;
    int option = 0;
    bool active = false;
};

// One mission's progress: whether its item is built and which of its three looks are owned.
struct ProcessMission {
    int ID = 0;
    bool Builted = false;
    int Phase = 0;
    bool BuyOtion1 = false;
    bool BuyOtion2 = false;
    bool BuyOtion3 = false;
};

// One big mission's progress: items built with cards credited to it, and whether it was claimed.
struct ProcessMissionBig {
    int Level = 0;
    int process = 0;
    bool Rewarded = false;
};

namespace DecorateDocuments {

// What one set reads and writes; null for any set but 1 and 2.
struct SetKeys {
    const char* layout;          // store key of the layout
    const char* mission;         // store key of the mission progress
    const char* missionBig;      // store key of the big-mission progress
    const char* missionTable;    // game-database table of the missions
    const char* missionBigTable;
    const char* defaultMission;  // table of the mission progress before anything is stored
    const char* defaultMissionBig;
};
const SetKeys* KeysOf(int set);

// A document that does not parse, or whose records lack a member or carry one of the wrong type,
// is refused whole with one log line naming `source`.
std::optional<std::vector<DataDecorate>> ParseLayout(std::string_view text, std::string_view source);
std::optional<std::vector<ProcessMission>> ParseProcess(std::string_view text, std::string_view source);
std::optional<std::vector<ProcessMissionBig>> ParseProcessBig(std::string_view text, std::string_view source);
std::optional<std::map<int, MisionData>> ParseMissions(std::string_view text, std::string_view source);
std::optional<std::map<int, MissionBigData>> ParseMissionBig(std::string_view text, std::string_view source);

// Arrays of records with their members in declaration order.
std::string ToJson(const std::vector<DataDecorate>& list);
std::string ToJson(const std::vector<ProcessMission>& list);
std::string ToJson(const std::vector<ProcessMissionBig>& list);

}  // namespace DecorateDocuments
