#pragma once
// A star that flies from where it appears to its target (the top bar) and then goes away.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class StarEffect : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> target;
    float flightSeconds = 0.5f;

    void Start() override;
};
