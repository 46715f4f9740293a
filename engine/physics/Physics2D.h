#pragma once
// The 2D world: gravity, the step and the contacts it reports to behaviours.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;

struct Collision2D {
    Collider2D* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;  // the other collider's object
    Collider2D* otherCollider = nullptr;  // this side's collider
};

// Behaviours on a collider's object (and on its body's object) that want contacts derive from this.
// Calls come after the step, so a handler may destroy objects or disable colliders.
struct ContactHandler2D {
    virtual ~ContactHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& c) { (void)c; }
    virtual void OnCollisionExit2D(const Collision2D& c) { (void)c; }
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
};

struct Physics2D {
    static Vec2 gravity;
    static constexpr int velocityIterations = 8;
    static constexpr int positionIterations = 3;
    // One step of `dt` seconds: bodies and fixtures follow the scene, the world steps, objects follow
    // their bodies, contacts are reported. The engine calls it on each fixed step.
    static void Step(float dt);
    // Bodies in the world now.
    static int BodyCount();
    // Steps taken since the engine started.
    static uint64_t StepCount();
};

}  // namespace engine
