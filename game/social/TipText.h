#pragma once
// Short-lived tips of the social screens.
#include <functional>
#include <string>

#include "core/events/SharedEnums.h"
#include "engine/core/GameObject.h"

struct TipText {
    // Shows the tip "Prefab/Social/UITipsSocial" with the text of `keyMulti`, pointing at
    // `worldPoint`; -1 sizes keep the template's size. Returns the tip, or null when the template
    // is missing (logged). `onInit` runs once the tip is shown; the template takes the tip away after
    // a moment.
    // Stand-in: the tip's pointing arrow and `onEnd` come with the tip's own behaviour.
    static engine::GameObject* CreateSocialError(engine::Vec3 worldPoint, TipDirection direction,
                                                 const std::string& keyMulti, std::function<void()> onInit = nullptr,
                                                 std::function<void()> onEnd = nullptr,
                                                 const std::string& textParams = "", float textWidth = -1,
                                                 float textHeight = -1, float marginPosX = 0, float marginPosY = 0);
};
