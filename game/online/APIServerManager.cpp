#include "online/APIServerManager.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(APIServerManager);

void APIServerManager::DoLogin() {
    if (!enabled()) return;
    isCallLogin = true;
    ++loginCallCount_;
}
