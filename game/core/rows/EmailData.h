#pragma once
// One mail of the player's mailbox.
#include <string>

struct EmailData {
    int email_type = 0;
    std::string sent_by;
};
