#pragma once
// A copy of the player's progress taken from the game server, as the start-up adopts it.
#include <string>

struct APIUserDataModel {
    int ForceSyncDeleteOldKey = 0;
    std::string ForceSyncServerData;  // the stores' JSON text
    std::string max_level;            // "level-stage", empty when the copy names none
};
