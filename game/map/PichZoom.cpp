#include "map/PichZoom.h"

#include "engine/core/Registry.h"
#include "map/CameraMapManager.h"

REGISTER_COMPONENT(PichZoom);

void PichZoom::MoveCamera(float x, float y) {
    if (CameraMapManager* camera = CameraMapManager::instance()) camera->MoveCamera({x, y, 0}, MoveSeconds, nullptr);
}
