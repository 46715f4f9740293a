#include "core/util/DeviceTypeChecker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/SystemInfo.h"

float DeviceTypeChecker::DeviceDiagonalSizeInInches() {
    const float dpi = static_cast<float>(engine::SystemInfo::dpi());
    // An unknown density gives no size to go by, so only the shape can make the screen a phone.
    if (dpi <= 0.f) return std::numeric_limits<float>::infinity();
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
