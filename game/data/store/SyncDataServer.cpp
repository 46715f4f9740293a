/*
 * Stores two integer flags through DataUtils; each setter overwrites its own fixed key with the
 * value it is given.
 */
#include "data/store/SyncDataServer.h"

#include "data/store/DataUtils.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(SyncDataServer);

void SyncDataServer::SetNeedCheckDataSync(int value) { DataUtils::SetInt("NEED_CHECK_DATA_SYNC", value); }

void SyncDataServer::SetNeedDoRequestForceSetupUserInfo(int value) {
    DataUtils::SetInt("NeedDoRequestForceSetupUserInfo", value);
}
