#pragma once
// Hides the no-ads button it sits on once the player has the no-ads flag, checked when shown and
// again whenever a pack's reveal goes.
#include "engine/core/Component.h"

class DisableNoAdsIcon : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Check();

private:
    bool listening_ = false;
};
