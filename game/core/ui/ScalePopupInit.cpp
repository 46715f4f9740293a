/*
 * Replaces the authored scale once, at start, when GetDeviceType() yields zero or false.
 */
#include "core/ui/ScalePopupInit.h"

#include "core/util/DeviceTypeChecker.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(ScalePopupInit);

void ScalePopupInit::Start() {
    if (!DeviceTypeChecker::GetDeviceType()) transform()->SetLocalScale(engine::Vec3{0.8f, 0.8f, 0.f});
}
