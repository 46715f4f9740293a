#pragma once
// One name of the pool the game server hands out for the race bots.
#include <string>

struct BotInfo {
    std::string fullname;
};
