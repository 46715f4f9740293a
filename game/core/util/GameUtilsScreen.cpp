/*
 * Sorts the screen by its width over its height and by whether the safe area fills it. The two
 * ratio tests are exact opposites, so exactly one holds for a given screen.
 */
#include "core/util/GameUtils.h"

#include "engine/platform/SystemInfo.h"

namespace {

float Aspect() {
    const int height = engine::SystemInfo::screenHeight();
    return height > 0 ? static_cast<float>(engine::SystemInfo::screenWidth()) / static_cast<float>(height) : 0.f;
}

}  // namespace

// 2048 by 1536 gives 1.33 and passes, 1920 by 1080 gives 1.78 and does not; a height of 0 reads as
// ratio 0.
bool GameUtils::IsScreenIpad() { return Aspect() < 1.65f; }

bool GameUtils::IsIphoneX() { return !(Aspect() < 1.65f); }

bool GameUtils::IPhoneX() {
    const engine::ScreenRect safe = engine::SystemInfo::safeArea();
    return safe.width != static_cast<float>(engine::SystemInfo::screenWidth()) ||
           safe.height != static_cast<float>(engine::SystemInfo::screenHeight());
}
