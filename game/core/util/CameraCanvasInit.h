#pragma once
// Markers that scenes carry on their interface camera and their tablet background; they do nothing.
#include "engine/core/Component.h"

class CameraCanvasInit : public engine::Behaviour {
public:
    CameraCanvasInit() { receivesFrameCalls_ = false; }
};

class BGipad : public engine::Behaviour {
public:
    BGipad() { receivesFrameCalls_ = false; }
};
