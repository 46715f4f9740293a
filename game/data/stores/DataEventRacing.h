#pragma once
// The delivery-race player store.
#include "data/store/DataManagerBase.h"

class DataEventRacing : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "event_racing"; }
    // The player's rank group; 1 until the race says otherwise (stored on that first read).
    int rank() { return GetInt("rankEventRacing", 1); }
    // 1 while a race of the event runs, 0 between races.
    int start() { return GetInt("startEventRacing", 0); }
    void SetStart(int value) { SetInt("startEventRacing", value); }
    // 0 while the race is undecided, 1 when the player won it, 2 when a bot did.
    int isWinRacing() { return GetInt("isWinRacing", 0); }
    void SetIsWinRacing(int value) { SetInt("isWinRacing", value); }
    // Levels the player won during the race.
    int scoreUser() { return GetInt("scoreUser", 0); }
    void SetScoreUser(int value) { SetInt("scoreUser", value); }
};
