#include "boot/LoadingController.h"

#include <string>

#include "engine/core/Registry.h"
#include "engine/platform/Log.h"

REGISTER_COMPONENT(LoadingController);

void LoadingController::Download(int idMap) {
    requestedMap = idMap;
    engine::Log::Warning("LoadingController: there is no map scene of world " + std::to_string(idMap) + " yet; staying here");
}
