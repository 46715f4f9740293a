#pragma once
// Shrinks a popup to (0.8, 0.8, 0) on tablets when it starts; phones keep the authored scale.
#include "engine/core/GameObject.h"

class ScalePopupInit : public engine::Behaviour {
public:
    void Start() override;
};
