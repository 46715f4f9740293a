#pragma once
// The star that flies from a collected bonus coin to the top bar: its parent travels straight to
// the target while the star swings out to the side and back, and the target pulses on arrival.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class StarEffect : public engine::Behaviour {
public:
    StarEffect() { receivesFrameCalls_ = false; }

    engine::Handle<engine::GameObject> target;
    float speed = 0.f;
    float time = 0.5f;  // seconds of the flight
    int Coins = 0;
    int index = 0;

    void Start() override;
    void scaleTopbar();
    bool Configure(const engine::Json& props, std::string& error) override;
};
