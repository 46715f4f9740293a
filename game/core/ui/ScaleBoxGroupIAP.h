#pragma once
// Pops a group of shop boxes in whenever it is enabled (game time).
#include "engine/core/GameObject.h"

class ScaleBoxGroupIAP : public engine::Behaviour {
public:
    void OnEnable() override { Show(); }
    void Show();
};
