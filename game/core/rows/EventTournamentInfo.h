#pragma once
// The current food tournament as the server returned it; id 0 means there is none. Times are texts
// "yyyy/MM/dd HH:mm:ss".
#include <string>

struct EventTournamentInfo {
    int id = 0;
    int status = 0;
    std::string time_to;
    std::string time_from;
    std::string event_name;
    int max_user = 0;
    int join_require = 0;
    std::string time_show_to;
};
