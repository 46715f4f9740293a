#pragma once
// One player as a team member or a listed user, as the game server sends it.
#include <string>

struct MemberData {
    int id = 0;
    std::string name;
    int star = 0;
    int avatar_id = 0;
    std::string avatar_url;
    int leader = 0;
    int boost_point = 0;
    int heart_point = 0;
    int score = 0;
    int team_id = 0;
    int avatar_frame = 0;
    std::string username;
    int rank = 0;
};
