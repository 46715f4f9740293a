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
};
