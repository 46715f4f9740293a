#pragma once
// One mail of the player's mailbox, as the game server sends it.
#include <string>

struct EmailData {
    int id = 0;
    std::string title;
    std::string content;
    std::string time_send;
    std::string sent_by;
    std::string expire_time;
    int email_type = 0;
    int is_read = 0;
    std::string gift;  // JSON text, or empty
    std::string tracking_location;
};
