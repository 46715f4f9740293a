#pragma once
// Everything the player owns that is not tied to a world or restaurant: gems, heart capacity and timers, boosters, cards and stars.
#include "data/store/DataManagerBase.h"

class DataCurrency : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "cr"; }

    // Gems held; a plain read, so a fresh store is not written.
    int Gems() { return GetInt("pg"); }
    int PlayerMaxHeart() { return GetInt("PlayerMaxHeart", 5); }
    void SetPlayerMaxHeart(int value) { SetInt("PlayerMaxHeart", value); }
    // Time text from which the next heart refill is counted.
    std::string TimeHeart() { return GetString("time_heart1", ""); }
    void SetTimeHeart(std::string_view value) { SetString("time_heart1", value); }
};
