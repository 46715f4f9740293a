#pragma once
// A friend as the game server knows them.
#include <string>

struct InfoFriends {
    int id = 0;
    std::string name;
    int star = 0;
    int level = 0;
    int team_id = 0;
    std::string username;
    int avatar_id = 0;
    std::string avatar_url;
    int login_type = 0;
};
