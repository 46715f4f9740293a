/*
 * Sorts the device by screen shape into two shared GameSetting flags and adjusts the splash layout
 * on squarer screens. Configure stores child paths, Awake turns them into handles and
 * OnCheckIPADDevice moves what they point to, so the steps are needed in that order.
 */
#include "core/util/UiSplashGame.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/SystemInfo.h"

REGISTER_COMPONENT(UiSplashGame);

void UiSplashGame::Awake() {
    // A handle that is already set wins over its path; with neither, it stays empty and the layout
    // step passes it by.
    if (!spMC && !spMCPath_.empty()) spMC = engine::Handle<engine::GameObject>(RequireChild(spMCPath_));
    if (!logoGame && !logoGamePath_.empty()) logoGame = engine::Handle<engine::GameObject>(RequireChild(logoGamePath_));
}

void UiSplashGame::OnCheckIPADDevice() {
    const int width = engine::SystemInfo::screenWidth();
    const int height = engine::SystemInfo::screenHeight();
    // Long over short side makes the ratio independent of rotation: 2048 by 1536 gives 1.33 and
    // sets isSceneIPAD, 2400 by 1080 gives 2.22 and sets isIphoneX, 1920 by 1080 gives 1.78 and
    // sets neither.
    const float longSide = static_cast<float>(std::max(width, height));
    const float shortSide = static_cast<float>(std::min(width, height));
    const float aspect = shortSide > 0.f ? longSide / shortSide : 0.f;
    GameSetting::isSceneIPAD = aspect <= 1.55f;
    GameSetting::isIphoneX = aspect > 2.f;
    const engine::ScreenRect safe = engine::SystemInfo::safeArea();
    // A safe area that differs from the screen sets isIphoneX whatever the ratio, so both flags
    // can be true at once.
    if (safe.width != static_cast<float>(width) || safe.height != static_cast<float>(height)) GameSetting::isIphoneX = true;
    if (!GameSetting::isSceneIPAD) return;
    if (spMC) spMC->transform()->SetLocalScale({0.9f, 0.9f, 0.9f});
    if (logoGame) logoGame->transform()->SetLocalPosition({287.f, 235.f, 0.f});
}

bool UiSplashGame::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"spMC", "logoGame"}, error)) return false;
    // Both keys may be absent, but one that is present and cannot be read as a string fails the
    // whole configuration.
    if (props.contains("spMC") && !engine::ReadString(props["spMC"], spMCPath_)) {
        error = "spMC must be the path of a child";
        return false;
    }
    if (props.contains("logoGame") && !engine::ReadString(props["logoGame"], logoGamePath_)) {
        error = "logoGame must be the path of a child";
        return false;
    }
    return true;
}
