/*
 * Keeps a Box2D world in step with the scene, working through the function table that
 * PhysicsModule.h declares. Constructing a Rigidbody2D registers Physics2D::Step with the engine.
 * A step then syncs bodies and fixtures from the scene, advances the world, writes dynamic bodies
 * back to their transforms and reports contacts, in that order. The world, its generation number
 * and the step count live in one shared WorldState. An engine reset destroys the world and raises
 * the generation, which is how a body pointer from an earlier world is recognised.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Lifecycle.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/LazyLibrary.h"
#include "engine/platform/Log.h"

namespace engine {

REGISTER_COMPONENT(Rigidbody2D);

// Passed in when the world is made and again at each step, so a change made between steps takes
// effect at the next one.
Vec2 Physics2D::gravity{0.f, -9.81f};

namespace {

// Transform rotations are in degrees and Box2D angles in radians: multiply going in, divide coming
// back. 90 degrees becomes about 1.5708.
constexpr float DegToRad = 3.14159265358979f / 180.f;

// A contact copied out of the module's buffer. It holds the collider handles by value, so it stays
// usable after the fixtures that carried them are gone.
struct ContactEvent {
    Handle<Collider2D> a, b;
    bool begin = true;
    bool trigger = false;
};

// Box2D lives in the physics module, opened on the first step that has bodies. Without it the
// bodies stay where the scene puts them and nothing collides.
const GmPhysicsApi* Api() {
    // The function static makes this a single attempt: a null result is remembered too, and the
    // library is not looked for again on later steps.
    static const GmPhysicsApi* const api = OpenModuleTable<GmPhysicsApi>(
        "2D physics", "libgrillmoor_physics.so", GRILLMOOR_PHYSICS_ENTRY, GRILLMOOR_PHYSICS_API_VERSION);
    return api;
}

// The generation starts at 1 while a new Rigidbody2D holds 0, so a component that never had a body
// cannot match the current world.
struct WorldState {
    GmWorld* world = nullptr;
    unsigned generation = 1;
    uint64_t steps = 0;
    bool hooked = false;
};

WorldState& W() {
    static WorldState s;
    return s;
}

// Null when the module is missing or the world cannot be made.
GmWorld* World() {
    WorldState& w = W();
    if (!w.world) {
        const GmPhysicsApi* api = Api();
        if (!api) return nullptr;
        w.world = api->createWorld({Physics2D::gravity.x, Physics2D::gravity.y});
        // The world pointer stays null here, so the next call tries to create the world again.
        if (!w.world) Log::Error("no memory for the 2D world: bodies stay where they are");
    }
    return w.world;
}

int ToModule(BodyType2D t) {
    switch (t) {
        case BodyType2D::Static: return GM_BODY_STATIC;
        case BodyType2D::Kinematic: return GM_BODY_KINEMATIC;
        case BodyType2D::Dynamic: return GM_BODY_DYNAMIC;
    }
    // Reached only by a value outside the enum, which is treated as dynamic, as the module's
    // BodyType does.
    return GM_BODY_DYNAMIC;
}

Vec2 ToBody(const Affine& m, Vec2 p) {
    Vec3 q = m.Apply(Vec3{p.x, p.y, 0});
    return {q.x, q.y};
}

// Each fixture carries a handle of its collider, so a contact never reaches a freed one.
void FreeUserData(uintptr_t data) { delete reinterpret_cast<Handle<Collider2D>*>(data); }

// Builds the collider's shape in body space and hands it to the module, which copies it, so the
// local points need to last only for the call. On success the caller owns the heap handle through
// userData and must pass it to FreeUserData when the fixture goes.
GmFixture* MakeFixture(GmBody* body, const Collider2D& c, const Affine& toBody, uintptr_t& userData) {
    const BodyShape2D shape = c.ShapeInBody(toBody);
    std::vector<GmVec2> points;
    for (Vec2 p : shape.points) points.push_back({p.x, p.y});
    GmFixtureDef def{};
    def.shape = shape.circle ? GM_SHAPE_CIRCLE : GM_SHAPE_POLYGON;
    def.points = points.data();
    def.pointCount = static_cast<int>(points.size());
    def.center = {shape.center.x, shape.center.y};
    def.radius = shape.radius;
    def.density = c.density;
    def.friction = c.friction;
    def.restitution = c.bounciness;
    def.isSensor = c.isTrigger ? 1 : 0;
    auto* handle = new Handle<Collider2D>(const_cast<Collider2D*>(&c));
    def.userData = reinterpret_cast<uintptr_t>(handle);
    GmFixture* fixture = Api()->createFixture(body, &def);
    userData = fixture ? def.userData : 0;
    // No fixture took the handle, so nothing else would free it; userData is already 0.
    if (!fixture) delete handle;
    return fixture;
}

// Position and rotation only, with scale fixed at 1, because a Box2D body has no scale. The
// collider's own scale therefore ends up in its shape points.
Affine BodyFrame(const Transform* t) {
    const Vec3 p = t->position();
    return Affine::TRS(p, t->rotationZ(), {1, 1});
}

}  // namespace

BodyShape2D BoxCollider2D::ShapeInBody(const Affine& m) const {
    const float hx = size.x / 2, hy = size.y / 2;
    BodyShape2D s;
    // Corners run counterclockwise from the lower left before the transform. Size {2, 1} with no
    // offset gives (-1,-0.5), (1,-0.5), (1,0.5), (-1,0.5).
    s.points = {ToBody(m, offset + Vec2{-hx, -hy}), ToBody(m, offset + Vec2{hx, -hy}), ToBody(m, offset + Vec2{hx, hy}),
                ToBody(m, offset + Vec2{-hx, hy})};
    return s;
}

BodyShape2D CircleCollider2D::ShapeInBody(const Affine& m) const {
    BodyShape2D s;
    s.circle = true;
    s.center = ToBody(m, offset);
    // A circle cannot become an ellipse, so the larger of the two axis scales wins: radius 0.5
    // under scales 2 and 3 gives 1.5. The floor of 0.001 keeps a collider scaled to zero from
    // yielding a zero radius.
    const float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
    s.radius = std::max(radius * std::max(sx, sy), 0.001f);
    return s;
}

BodyShape2D PolygonCollider2D::ShapeInBody(const Affine& m) const {
    BodyShape2D s;
    for (Vec2 p : points) s.points.push_back(ToBody(m, offset + p));
    return s;
}

struct Physics2DWorld {
    static void DestroyBody(Rigidbody2D& rb) {
        if (!rb.body_) return;
        // After a reset the old world has already taken its bodies and handles with it, so a body
        // of another generation is only forgotten. Passing its pointer to the module would touch
        // freed memory.
        if (rb.worldGeneration_ == W().generation && W().world) {
            // Destroying the body destroys its fixtures but knows nothing of the heap handles, so
            // they are freed first, while the slots still list them.
            for (auto& slot : rb.fixtures_)
                if (slot.fixture) FreeUserData(slot.userData);
            Api()->destroyBody(W().world, rb.body_);
        }
        rb.body_ = nullptr;
        rb.fixtures_.clear();
    }

    // Static and kinematic bodies are left out because their object drives them, and sleeping or
    // disabled ones because they hold their place.
    static void WriteBackIfMoving(const GmPhysicsApi& api, Rigidbody2D& rb) {
        if (rb.body_ && rb.bodyType == BodyType2D::Dynamic && api.isEnabled(rb.body_) && api.isAwake(rb.body_))
            WriteBack(api, rb);
    }

    static void WriteBack(const GmPhysicsApi& api, Rigidbody2D& rb) {
        Transform* t = rb.transform();
        const GmVec2 p = api.position(rb.body_);
        const Vec3 old = t->position();
        // The simulation has no depth, so the object keeps its own z.
        t->SetPosition({p.x, p.y, old.z});
        t->SetRotationZ(api.angle(rb.body_) / DegToRad);
        // Read back from the transform rather than taken from the body, so rounding in the
        // conversion is not mistaken by the next Sync for a move made by something else.
        rb.lastWritten_ = t->position();
        rb.lastWrittenRotation_ = t->rotationZ();
    }

    // Makes the body and fixtures match the scene: new colliders become fixtures, disabled or
    // destroyed ones leave, and a body that something else moved is put where its object is.
    static void Sync(const GmPhysicsApi& api, GmWorld* world, Rigidbody2D& rb, bool treeChanged) {
        Transform* t = rb.transform();
        bool made = false;
        if (!rb.body_ || rb.worldGeneration_ != W().generation) {
            rb.body_ = nullptr;
            rb.fixtures_.clear();
            // Type, damping and fixed rotation are handed over only when the body is made. Gravity
            // scale and the simulated flag are also compared or pushed on every Sync below.
            GmBodyDef def{};
            def.type = ToModule(rb.bodyType);
            const Vec3 p = t->position();
            def.position = {p.x, p.y};
            def.angle = t->rotationZ() * DegToRad;
            def.gravityScale = rb.gravityScale;
            def.linearDamping = rb.linearDamping;
            def.angularDamping = rb.angularDamping;
            def.fixedRotation = rb.fixedRotation ? 1 : 0;
            rb.body_ = api.createBody(world, &def);
            rb.worldGeneration_ = W().generation;
            rb.lastWritten_ = p;
            rb.lastWrittenRotation_ = t->rotationZ();
            made = true;
        }
        GmBody* body = rb.body_;
        api.setGravityScale(body, rb.gravityScale);
        if ((api.isEnabled(body) != 0) != rb.simulated) api.setEnabled(body, rb.simulated ? 1 : 0);

        const Vec3 p = t->position();
        const float rot = t->rotationZ();
        // A small tolerance separates a real move from rounding. If the last step left x at 2 and
        // a script set it to 2.5, the difference of 0.5 teleports the body; a body made just above
        // compares equal and is not moved again.
        const bool moved = std::fabs(p.x - rb.lastWritten_.x) > 1e-5f || std::fabs(p.y - rb.lastWritten_.y) > 1e-5f ||
                           std::fabs(rot - rb.lastWrittenRotation_) > 1e-4f;
        if (moved || (rb.bodyType != BodyType2D::Dynamic && !made)) {
            if (moved) api.setTransform(body, {p.x, p.y}, rot * DegToRad);
            // Setting a transform does not wake a Box2D body, so one that follows its object is
            // woken explicitly.
            if (moved && rb.bodyType != BodyType2D::Dynamic) api.setAwake(body, 1);
            rb.lastWritten_ = p;
            rb.lastWrittenRotation_ = rot;
        }

        // Searching the children is the costly part, so it runs only for a new body or after the
        // object tree changed.
        if (made || treeChanged) {
            std::vector<Collider2D*> colliders = rb.gameObject()->GetComponentsInChildren<Collider2D>(true);
            for (Collider2D* c : colliders) {
                // A collider belongs to the nearest body above it; one under a nested Rigidbody2D
                // is left to that body.
                if (c->GetComponentInParent<Rigidbody2D>() != &rb) continue;
                bool known = false;
                for (auto& slot : rb.fixtures_) known = known || slot.collider.get() == c;
                if (!known) rb.fixtures_.push_back({Handle<Collider2D>(c), nullptr, 0});
            }
        }
        // For an object at x = 10 with scale 2, the inverse frame removes the 10 but keeps the
        // scale, so a unit box reaches from -1 to 1 in body space.
        const Affine toBody = BodyFrame(t).Inverse();
        bool massChanged = false;
        // A slot outlives its fixture: a disabled collider keeps an empty slot and gets a new
        // fixture once enabled, without another tree search. Only a destroyed collider's slot is
        // erased.
        for (auto it = rb.fixtures_.begin(); it != rb.fixtures_.end();) {
            Collider2D* c = it->collider.get();
            const bool wanted = c && c->isActiveAndEnabled();
            if (!wanted && it->fixture) {
                FreeUserData(it->userData);
                api.destroyFixture(body, it->fixture);
                it->fixture = nullptr;
                it->userData = 0;
                massChanged = true;
            } else if (wanted && !it->fixture) {
                it->fixture = MakeFixture(body, *c, toBody * c->transform()->LocalToWorld(), it->userData);
                massChanged = true;
            }
            if (!c) it = rb.fixtures_.erase(it);
            else ++it;
        }
        // Must come before the impulse below, which changes velocity at once by impulse times
        // inverse mass: 6 on a mass of 2 adds 3.
        if (massChanged) api.resetMassData(body);

        // Applying a force or impulse wakes the body, so zero ones are skipped; otherwise no body
        // could stay asleep.
        if (rb.pendingForce_.x != 0 || rb.pendingForce_.y != 0) api.applyForceToCenter(body, {rb.pendingForce_.x, rb.pendingForce_.y});
        if (rb.pendingImpulse_.x != 0 || rb.pendingImpulse_.y != 0)
            api.applyImpulseToCenter(body, {rb.pendingImpulse_.x, rb.pendingImpulse_.y});
        rb.pendingForce_ = {0, 0};
        rb.pendingImpulse_ = {0, 0};
    }

    // Tells both sides of the contact, each receiving the other's collider. Handlers are found on
    // the collider's object and, where that is a different one, on the object of its body.
    static void Dispatch(const ContactEvent& e) {
        auto send = [&e](Collider2D* self, Collider2D* other) {
            if (!self || !other) return;
            std::vector<GameObject*> targets{self->gameObject()};
            if (Rigidbody2D* rb = self->GetComponentInParent<Rigidbody2D>(); rb && rb->gameObject() != self->gameObject())
                targets.push_back(rb->gameObject());
            Handle<Collider2D> otherHandle(other);
            for (GameObject* go : targets) {
                // Gathered as handles before any call, because a handler may add or remove
                // components and upset the loop over them.
                std::vector<Handle<Behaviour>> handlers;
                for (auto& comp : go->components())
                    if (auto* b = comp->As<Behaviour>(); b && dynamic_cast<ContactHandler2D*>(b)) handlers.emplace_back(b);
                for (auto& h : handlers) {
                    // Looked up again for each call, since an earlier handler may have destroyed
                    // this behaviour or the other collider, or disabled the behaviour.
                    Behaviour* b = h.get();
                    Collider2D* o = otherHandle.get();
                    if (!b || !o || !b->isActiveAndEnabled()) continue;
                    auto* handler = dynamic_cast<ContactHandler2D*>(b);
                    Lifecycle::Call(b, e.trigger ? "OnTrigger2D" : "OnCollision2D", [&] {
                        Collision2D c{o, o->gameObject(), self};
                        if (e.trigger) e.begin ? handler->OnTriggerEnter2D(o) : handler->OnTriggerExit2D(o);
                        else e.begin ? handler->OnCollisionEnter2D(c) : handler->OnCollisionExit2D(c);
                    });
                }
            }
        };
        send(e.a.get(), e.b.get());
        // The handles are resolved afresh here, so if the first side's handlers destroyed either
        // collider, this call does nothing.
        send(e.b.get(), e.a.get());
    }
};

Rigidbody2D::Rigidbody2D() {
    receivesFrameCalls_ = false;
    WorldState& w = W();
    // Only the first body registers the step; a second registration would advance the world twice
    // per physics phase.
    if (!w.hooked) {
        w.hooked = true;
        Engine::AddSystem(Phase::Physics, "physics2d", [] { Physics2D::Step(Time::fixedDeltaTime); });
    }
}

Rigidbody2D::~Rigidbody2D() { Physics2DWorld::DestroyBody(*this); }

// Forces add up until the next Sync, so this works before the body exists. Two calls with (0, 5)
// apply (0, 10) once, and then the sum is cleared.
void Rigidbody2D::AddForce(Vec2 force) { pendingForce_ = pendingForce_ + force; }
void Rigidbody2D::AddImpulse(Vec2 impulse) { pendingImpulse_ = pendingImpulse_ + impulse; }

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return {0, 0};
    const GmVec2 v = Api()->linearVelocity(body_);
    return {v.x, v.y};
}

// Does nothing while there is no body; unlike forces, the velocity is not stored for later.
void Rigidbody2D::SetVelocity(Vec2 v) {
    if (body_) Api()->setLinearVelocity(body_, {v.x, v.y});
}

bool Rigidbody2D::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"bodyType", "gravityScale", "linearDamping", "angularDamping", "fixedRotation", "simulated"},
                        error))
        return false;
    std::string type;
    if (!ReadProp(props, "bodyType", type, error)) return false;
    if (type == "static") bodyType = BodyType2D::Static;
    else if (type == "kinematic") bodyType = BodyType2D::Kinematic;
    else if (type == "dynamic") bodyType = BodyType2D::Dynamic;
    else if (props.contains("bodyType")) {
        error = "bodyType must be \"static\", \"kinematic\" or \"dynamic\"";
        return false;
    }
    return ReadProp(props, "gravityScale", gravityScale, error) && ReadProp(props, "linearDamping", linearDamping, error) &&
           ReadProp(props, "angularDamping", angularDamping, error) && ReadProp(props, "fixedRotation", fixedRotation, error) &&
           ReadProp(props, "simulated", simulated, error);
}

// Copies settings only. The clone starts without a body, fixtures or pending forces and gets its
// own at its first Sync; sharing the pointers would free them twice.
std::unique_ptr<Component> Rigidbody2D::Clone() const {
    auto c = std::make_unique<Rigidbody2D>();
    CopyIdentityTo(*c);
    c->bodyType = bodyType;
    c->gravityScale = gravityScale;
    c->linearDamping = linearDamping;
    c->angularDamping = angularDamping;
    c->fixedRotation = fixedRotation;
    c->simulated = simulated;
    return c;
}

namespace {
// Tree generation seen by the previous step; any difference makes Sync look for new colliders.
uint64_t lastTree = 0;
}

void Physics2D::Step(float dt) {
    WorldState& w = W();
    std::vector<Rigidbody2D*> bodies = FindObjectsOfType<Rigidbody2D>(true);
    // With no bodies and no world yet, the physics module is not even opened. Once a world exists
    // it keeps stepping, even when empty.
    if (bodies.empty() && !w.world) return;
    GmWorld* world = World();
    if (!world) return;
    const GmPhysicsApi& api = *Api();
    api.setGravity(world, {gravity.x, gravity.y});
    const uint64_t tree = TreeGeneration();
    const bool treeChanged = tree != lastTree;
    lastTree = tree;
    for (Rigidbody2D* rb : bodies) {
        if (rb->isActiveAndEnabled()) Physics2DWorld::Sync(api, world, *rb, treeChanged);
        else Physics2DWorld::DestroyBody(*rb);
    }
    // On failure the step is not counted, and neither positions nor contacts are read back.
    if (!api.step(world, dt, velocityIterations, positionIterations)) {
        Log::WarningOnce("physics2d:step", "a 2D step ran out of memory: its contacts are lost");
        return;
    }
    ++w.steps;
    for (Rigidbody2D* rb : bodies) Physics2DWorld::WriteBackIfMoving(api, *rb);
    // The handles are copied before any handler runs: one may destroy a body and free its fixtures'.
    const GmContact* contacts = nullptr;
    const int count = api.contacts(world, &contacts);
    std::vector<ContactEvent> events;
    events.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        events.push_back({*reinterpret_cast<Handle<Collider2D>*>(contacts[i].a), *reinterpret_cast<Handle<Collider2D>*>(contacts[i].b),
                          contacts[i].begin != 0, contacts[i].trigger != 0});
    for (const ContactEvent& e : events) Physics2DWorld::Dispatch(e);
}

int Physics2D::BodyCount() { return W().world ? Api()->bodyCount(W().world) : 0; }
uint64_t Physics2D::StepCount() { return W().steps; }

namespace {
// The engine steps the world on each fixed step; a reset starts an empty world.
const bool registered = [] {
    Engine::AddResetListener([] {
        WorldState& w = W();
        if (w.world) {
            // Destroying the world does not free the heap handles, so they must go first, while
            // the fixtures can still be walked.
            Api()->forEachUserData(w.world, [](void*, uintptr_t data) { FreeUserData(data); }, nullptr);
            Api()->destroyWorld(w.world);
            w.world = nullptr;
        }
        // Marks every body pointer held by a component as stale: DestroyBody then only forgets it,
        // and Sync builds a new body.
        ++w.generation;
        w.steps = 0;
    });
    return true;
}();
}  // namespace

}  // namespace engine
