#pragma once
// Makes the picture it sits on pulse for as long as it is shown, also under a paused game.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class UIAvatarAnimation : public engine::Behaviour {
public:
    engine::Tween tween;

    void OnEnable() override;
    void OnDisable() override;
};
