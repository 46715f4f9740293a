#include "core/util/DeviceTypeChecker.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/SystemInfo.h"

float DeviceTypeChecker::DeviceDiagonalSizeInInches() {
    const float dpi = static_cast<float>(engine::SystemInfo::dpi());
    if (dpi <= 0.f) return 0.f;  // an unknown density reads as a small screen
    const float width = engine::SystemInfo::screenWidth() / dpi;
    const float height = engine::SystemInfo::screenHeight() / dpi;
    return std::sqrt(width * width + height * height);
}

bool DeviceTypeChecker::GetDeviceType() {
    const int width = engine::SystemInfo::screenWidth();
    const int height = engine::SystemInfo::screenHeight();
    const int longSide = std::max(width, height);
    const int shortSide = std::min(width, height);
    const int ratio = shortSide > 0 ? longSide / shortSide : 0;
    return ratio > 1 || DeviceDiagonalSizeInInches() <= 6.5f;
}
