#pragma once
// An order image that hops up and down while it flies to a target, then removes itself.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class MoveOrder : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> _target;  // list "_target"
    int idFood = 0;

    void onComplete();

    void Awake() override;
    void Start() override;
};
