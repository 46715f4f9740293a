#pragma once
// A decoration car that drives across restaurant 1 again and again, from a random side, with
// turning wheels; it stands at the far end for 5 s of every cycle.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

class CarDonut : public engine::Behaviour {
public:
    std::array<engine::Handle<engine::GameObject>, 2> wheels;  // list "wheels"
    float timeRotion = 9.f;
    float x = 0.f;  // the wheels' turn; beside what turns them, all read by every frame
    int speedWheel = 35;
    engine::Vec2 PosLeft{-1000, 295};
    engine::Vec2 PosRight{1000, 295};
    engine::Vec3 localscale{1, 1, 1};

    // Which way the current drive goes; true when it came from the right.
    bool fromRight() const { return fromRight_; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine Drive();
    engine::Tween move_;
    bool fromRight_ = false;
};
