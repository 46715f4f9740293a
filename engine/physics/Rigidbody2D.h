#pragma once
// A 2D body simulated by Box2D (in the physics module, opened when the first body steps). The colliders on its object and on children without a body of their
// own become its fixtures. Dynamic bodies move their object; static and kinematic ones follow it,
// so a piece moved by a tween or a clip pushes what lies on it. The world steps on the engine's
// fixed step, so a headless run gives the same result every time.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

struct GmBody;
struct GmFixture;

namespace engine {

class Collider2D;

enum class BodyType2D { Static, Kinematic, Dynamic };

class Rigidbody2D : public Behaviour {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    BodyType2D bodyType = BodyType2D::Dynamic;
    float gravityScale = 1.f;
    float linearDamping = 0.f;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    // A body that does not simulate keeps its place and speed and touches nothing.
    bool simulated = true;

    // Adds a force at the centre of mass for the next step (newtons; world units and kilograms).
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    // Whether the body exists in the world yet (it is made at the first step after it is enabled).
    bool inWorld() const { return body_ != nullptr; }

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    friend struct Physics2DWorld;
    struct FixtureSlot {
        Handle<Collider2D> collider;
        GmFixture* fixture = nullptr;
        uintptr_t userData = 0;  // the handle of the collider that the fixture's contacts carry
    };
    GmBody* body_ = nullptr;
    unsigned worldGeneration_ = 0;
    std::vector<FixtureSlot> fixtures_;
    Vec2 pendingForce_{0, 0};
    Vec2 pendingImpulse_{0, 0};
    // Where the last step put the object, to see that something else moved it since.
    Vec3 lastWritten_{};
    float lastWrittenRotation_ = 0;
};

}  // namespace engine
