#pragma once
// Spawns the jumping fish every 3 s, by turns at two spots, the three fish half a second apart.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
}
class AnimFishFly;

class AnimFishFlyController : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> objFishPfrefab;  // list "objFishPfrefab": the fish group
    engine::Handle<AnimFishFly> fish1, fish2, fish3;      // list "fish"
    engine::Vec3 vec1{20, 10, 0};
    engine::Vec3 vec2{120, 25, 0};
    bool ran = false;

    void InitAnim();
    void ActiveFish2();
    void ActiveFish3();

    void Awake() override;
    void Start() override;

private:
    static void Show(const engine::Handle<AnimFishFly>& fish, bool on);
};
