#pragma once
// A social-network app request received by the player (an ask for lives or a gift of one).
#include <string>

struct RequetsInfo {
    std::string id;
    std::string title;
    std::string message;
    std::string btnName;
    std::string requetID;
};
