#pragma once
// Short-lived tips of the social screens.
#include <functional>
#include <string>

#include "core/events/SharedEnums.h"
#include "core/language/KeyValueObj.h"
#include "engine/core/GameObject.h"

struct TipText {
    static constexpr float deltaPos = 40.f;  // how far the message drifts
    static constexpr float timeTween = 1.f;  // seconds the tip lives

    // Shows the tip "Prefab/Social/UITips" with the text of `keyMulti` under `anchor` (the scene's
    // "Canvas" when null), at the anchor's position plus the margins; its message drifts in
    // `direction` and the tip goes after `timeTween`, calling `onEnd`. `onStart` is never called.
    // A missing template shows nothing.
    static engine::GameObject* Create(engine::Transform* anchor, TipDirection direction, const std::string& keyMulti,
                                      std::function<void()> onStart = nullptr, std::function<void()> onEnd = nullptr,
                                      const I18nParams& params = {}, float width = -1, float height = -1,
                                      float marginPosX = 0, float marginPosY = 0);

    // Shows the tip "Prefab/Social/UITipsSocial" with the text of `keyMulti` on the front screen
    // canvas, pointing at `worldPoint`; -1 sizes keep the template's size. Returns the tip, or null when the template
    // is missing (logged). `onInit` runs once the tip is shown; the message drifts as Create's does and
    // the tip goes, calling `onEnd`.
    static engine::GameObject* CreateSocialError(engine::Vec3 worldPoint, TipDirection direction,
                                                 const std::string& keyMulti, std::function<void()> onInit = nullptr,
                                                 std::function<void()> onEnd = nullptr,
                                                 const std::string& textParams = "", float textWidth = -1,
                                                 float textHeight = -1, float marginPosX = 0, float marginPosY = 0);

private:
    static void Drift(engine::GameObject* tip, TipDirection direction, std::function<void()> onEnd);
};
