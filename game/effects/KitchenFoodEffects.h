#pragma once
// Small food effects of the kitchen: an icon that hops into an order bubble and vanishes, an icon
// that takes its picture's size when shown, and a smoke puff that plays when shown.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
}

class FoodEffectDonut : public engine::Behaviour {
public:
    FoodEffectDonut() { receivesFrameCalls_ = false; }
    engine::Handle<engine::Image> iconFood;
    int _typeFood = 0;
    // Shrinks to half while it hops twice onto `position`, then goes.
    void MoveToBubble(engine::Vec3 position);
};

class FoodEffectRes2 : public engine::Behaviour {
public:
    FoodEffectRes2() { receivesFrameCalls_ = false; }
    engine::Handle<engine::Image> iconFood;
    int _typeFood = 0;
    void OnEnable() override;
};

class PlaySmoke : public engine::Behaviour {
public:
    PlaySmoke() { receivesFrameCalls_ = false; }
    void OnEnable() override;
};
