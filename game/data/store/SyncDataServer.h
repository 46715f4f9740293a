#pragma once
// Writes the two sync request flags of the preference store.
#include "core/events/Singleton.h"

class SyncDataServer : public Singleton<SyncDataServer> {
public:
    SyncDataServer() { receivesFrameCalls_ = false; }
    void SetNeedCheckDataSync(int value);
    void SetNeedDoRequestForceSetupUserInfo(int value);
};
