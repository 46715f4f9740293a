#pragma once
// A decoration fish that jumps out of the water each time it is shown and splashes as it lands.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

class AnimFishFly : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> objFish;    // "Fish", an image
    engine::Handle<engine::GameObject> objEffect;  // "Splash", a particle effect

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Jump();
    std::array<engine::Tween, 5> tweens_;
};
