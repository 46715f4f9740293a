#pragma once
// One team as the game server sends it; the field names are its JSON members. A new record (join
// status -1) means no team.
#include <string>

struct TeamData {
    int id = 0;
    std::string name;
    int avatar_id = 0;
    std::string avatar_url;
    int type = 0;
    std::string description;
    int member = 0;
    int request = 0;
    int score = 0;
    int owner_id = 0;
    std::string owner_name;
    int owner_avatar_id = 0;
    std::string owner_avatar_url;
    int total_help_boost = 0;
    int total_help_heart = 0;
    int join_status = -1;
    int require_star = 0;
};
