#pragma once
// A player's profile as the game server keeps it; the field names are also its JSON members.
#include <string>

struct ChangeProfileParam {
    int avatar_id = 0;
    std::string avatar_url;
    std::string fullname;
    int avatar_frame = 0;
};
