#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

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
#include "engine/physics/Rigidbody2D.h"

namespace engine {

REGISTER_COMPONENT(Rigidbody2D);

Vec2 Physics2D::gravity{0.f, -9.81f};

namespace {

constexpr float DegToRad = 3.14159265358979f / 180.f;

struct ContactEvent {
    Handle<Collider2D> a, b;
    bool begin = true;
    bool trigger = false;
};

// Keeps the handles of the colliders behind the fixtures, so a contact never reaches a freed one.
class Listener : public b2ContactListener {
public:
    std::vector<ContactEvent> events;
    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

private:
    void Record(b2Contact* contact, bool begin) {
        auto* a = reinterpret_cast<Handle<Collider2D>*>(contact->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<Handle<Collider2D>*>(contact->GetFixtureB()->GetUserData().pointer);
        if (!a || !b) return;
        events.push_back({*a, *b, begin, contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()});
    }
};

struct WorldState {
    std::unique_ptr<b2World> world;
    Listener listener;
    unsigned generation = 1;
    uint64_t steps = 0;
    bool hooked = false;
};

WorldState& W() {
    static WorldState s;
    return s;
}

b2World& World() {
    WorldState& w = W();
    if (!w.world) {
        w.world = std::make_unique<b2World>(b2Vec2(Physics2D::gravity.x, Physics2D::gravity.y));
        w.world->SetContactListener(&w.listener);
    }
    return *w.world;
}

b2BodyType ToB2(BodyType2D t) {
    switch (t) {
        case BodyType2D::Static: return b2_staticBody;
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Dynamic: return b2_dynamicBody;
    }
    return b2_dynamicBody;
}

b2FixtureDef BaseDef(const Collider2D& c) {
    b2FixtureDef def;
    def.density = c.density;
    def.friction = c.friction;
    def.restitution = c.bounciness;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(new Handle<Collider2D>(const_cast<Collider2D*>(&c)));
    return def;
}

b2Vec2 ToBody(const Affine& m, Vec2 p) {
    Vec3 q = m.Apply(Vec3{p.x, p.y, 0});
    return {q.x, q.y};
}

void FreeUserData(b2Fixture* f) {
    delete reinterpret_cast<Handle<Collider2D>*>(f->GetUserData().pointer);
    f->GetUserData().pointer = 0;
}

void DestroyFixture(b2Body* body, b2Fixture* f) {
    FreeUserData(f);
    body->DestroyFixture(f);
}

b2Fixture* PolygonFixture(b2Body* body, const Collider2D& c, const std::vector<b2Vec2>& pts) {
    b2FixtureDef def = BaseDef(c);
    b2PolygonShape poly;
    b2ChainShape chain;
    if (pts.size() <= b2_maxPolygonVertices) {
        poly.Set(pts.data(), static_cast<int32>(pts.size()));
        def.shape = &poly;
    } else {
        chain.CreateLoop(pts.data(), static_cast<int32>(pts.size()));
        def.shape = &chain;
    }
    return body->CreateFixture(&def);
}

Affine BodyFrame(const Transform* t) {
    const Vec3 p = t->position();
    return Affine::TRS(p, t->rotationZ(), {1, 1});
}

}  // namespace

b2Fixture* BoxCollider2D::MakeFixture(b2Body* body, const Affine& m) const {
    const float hx = size.x / 2, hy = size.y / 2;
    std::vector<b2Vec2> pts{ToBody(m, offset + Vec2{-hx, -hy}), ToBody(m, offset + Vec2{hx, -hy}),
                            ToBody(m, offset + Vec2{hx, hy}), ToBody(m, offset + Vec2{-hx, hy})};
    return PolygonFixture(body, *this, pts);
}

b2Fixture* CircleCollider2D::MakeFixture(b2Body* body, const Affine& m) const {
    b2FixtureDef def = BaseDef(*this);
    b2CircleShape circle;
    circle.m_p = ToBody(m, offset);
    const float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
    circle.m_radius = std::max(radius * std::max(sx, sy), 0.001f);
    def.shape = &circle;
    return body->CreateFixture(&def);
}

b2Fixture* PolygonCollider2D::MakeFixture(b2Body* body, const Affine& m) const {
    std::vector<b2Vec2> pts;
    for (Vec2 p : points) pts.push_back(ToBody(m, offset + p));
    return PolygonFixture(body, *this, pts);
}

struct Physics2DWorld {
    static void DestroyBody(Rigidbody2D& rb) {
        if (!rb.body_) return;
        if (rb.worldGeneration_ == W().generation && W().world) {
            for (auto& slot : rb.fixtures_)
                if (slot.fixture) FreeUserData(slot.fixture);
            W().world->DestroyBody(rb.body_);
        }
        rb.body_ = nullptr;
        rb.fixtures_.clear();
    }

    static void WriteBackIfMoving(Rigidbody2D& rb) {
        if (rb.body_ && rb.bodyType == BodyType2D::Dynamic && rb.body_->IsEnabled() && rb.body_->IsAwake()) WriteBack(rb);
    }

    static void WriteBack(Rigidbody2D& rb) {
        Transform* t = rb.transform();
        const b2Vec2 p = rb.body_->GetPosition();
        const Vec3 old = t->position();
        t->SetPosition({p.x, p.y, old.z});
        t->SetRotationZ(rb.body_->GetAngle() / DegToRad);
        rb.lastWritten_ = t->position();
        rb.lastWrittenRotation_ = t->rotationZ();
    }

    // Makes the body and fixtures match the scene: new colliders become fixtures, disabled or
    // destroyed ones leave, and a body that something else moved is put where its object is.
    static void Sync(Rigidbody2D& rb, bool treeChanged) {
        b2World& world = World();
        Transform* t = rb.transform();
        bool made = false;
        if (!rb.body_ || rb.worldGeneration_ != W().generation) {
            rb.body_ = nullptr;
            rb.fixtures_.clear();
            b2BodyDef def;
            def.type = ToB2(rb.bodyType);
            const Vec3 p = t->position();
            def.position.Set(p.x, p.y);
            def.angle = t->rotationZ() * DegToRad;
            def.gravityScale = rb.gravityScale;
            def.linearDamping = rb.linearDamping;
            def.angularDamping = rb.angularDamping;
            def.fixedRotation = rb.fixedRotation;
            rb.body_ = world.CreateBody(&def);
            rb.worldGeneration_ = W().generation;
            rb.lastWritten_ = p;
            rb.lastWrittenRotation_ = t->rotationZ();
            made = true;
        }
        b2Body* body = rb.body_;
        body->SetGravityScale(rb.gravityScale);
        if (body->IsEnabled() != rb.simulated) body->SetEnabled(rb.simulated);

        const Vec3 p = t->position();
        const float rot = t->rotationZ();
        const bool moved = std::fabs(p.x - rb.lastWritten_.x) > 1e-5f || std::fabs(p.y - rb.lastWritten_.y) > 1e-5f ||
                           std::fabs(rot - rb.lastWrittenRotation_) > 1e-4f;
        if (moved || (rb.bodyType != BodyType2D::Dynamic && !made)) {
            if (moved) body->SetTransform({p.x, p.y}, rot * DegToRad);
            if (moved && rb.bodyType != BodyType2D::Dynamic) body->SetAwake(true);
            rb.lastWritten_ = p;
            rb.lastWrittenRotation_ = rot;
        }

        if (made || treeChanged) {
            std::vector<Collider2D*> colliders = rb.gameObject()->GetComponentsInChildren<Collider2D>(true);
            for (Collider2D* c : colliders) {
                if (c->GetComponentInParent<Rigidbody2D>() != &rb) continue;
                bool known = false;
                for (auto& slot : rb.fixtures_) known = known || slot.collider.get() == c;
                if (!known) rb.fixtures_.push_back({Handle<Collider2D>(c), nullptr});
            }
        }
        const Affine toBody = BodyFrame(t).Inverse();
        bool massChanged = false;
        for (auto it = rb.fixtures_.begin(); it != rb.fixtures_.end();) {
            Collider2D* c = it->collider.get();
            const bool wanted = c && c->isActiveAndEnabled();
            if (!wanted && it->fixture) {
                DestroyFixture(body, it->fixture);
                it->fixture = nullptr;
                massChanged = true;
            } else if (wanted && !it->fixture) {
                it->fixture = c->MakeFixture(body, toBody * c->transform()->LocalToWorld());
                massChanged = true;
            }
            if (!c) it = rb.fixtures_.erase(it);
            else ++it;
        }
        if (massChanged) body->ResetMassData();

        if (rb.pendingForce_.x != 0 || rb.pendingForce_.y != 0) body->ApplyForceToCenter({rb.pendingForce_.x, rb.pendingForce_.y}, true);
        if (rb.pendingImpulse_.x != 0 || rb.pendingImpulse_.y != 0)
            body->ApplyLinearImpulseToCenter({rb.pendingImpulse_.x, rb.pendingImpulse_.y}, true);
        rb.pendingForce_ = {0, 0};
        rb.pendingImpulse_ = {0, 0};
    }

    static void Dispatch(const ContactEvent& e) {
        auto send = [&e](Collider2D* self, Collider2D* other) {
            if (!self || !other) return;
            std::vector<GameObject*> targets{self->gameObject()};
            if (Rigidbody2D* rb = self->GetComponentInParent<Rigidbody2D>(); rb && rb->gameObject() != self->gameObject())
                targets.push_back(rb->gameObject());
            Handle<Collider2D> otherHandle(other);
            for (GameObject* go : targets) {
                std::vector<Handle<Behaviour>> handlers;
                for (auto& comp : go->components())
                    if (auto* b = comp->As<Behaviour>(); b && dynamic_cast<ContactHandler2D*>(b)) handlers.emplace_back(b);
                for (auto& h : handlers) {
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
        send(e.b.get(), e.a.get());
    }
};

Rigidbody2D::Rigidbody2D() {
    receivesFrameCalls_ = false;
    WorldState& w = W();
    if (!w.hooked) {
        w.hooked = true;
        Engine::AddSystem(Phase::Physics, "physics2d", [] { Physics2D::Step(Time::fixedDeltaTime); });
    }
}

Rigidbody2D::~Rigidbody2D() { Physics2DWorld::DestroyBody(*this); }

void Rigidbody2D::AddForce(Vec2 force) { pendingForce_ = pendingForce_ + force; }
void Rigidbody2D::AddImpulse(Vec2 impulse) { pendingImpulse_ = pendingImpulse_ + impulse; }

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return {0, 0};
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (body_) body_->SetLinearVelocity({v.x, v.y});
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
uint64_t lastTree = 0;
}

void Physics2D::Step(float dt) {
    WorldState& w = W();
    std::vector<Rigidbody2D*> bodies = FindObjectsOfType<Rigidbody2D>(true);
    if (bodies.empty() && !w.world) return;
    b2World& world = World();
    world.SetGravity({gravity.x, gravity.y});
    const uint64_t tree = TreeGeneration();
    const bool treeChanged = tree != lastTree;
    lastTree = tree;
    for (Rigidbody2D* rb : bodies) {
        if (rb->isActiveAndEnabled()) Physics2DWorld::Sync(*rb, treeChanged);
        else Physics2DWorld::DestroyBody(*rb);
    }
    w.listener.events.clear();
    world.Step(dt, velocityIterations, positionIterations);
    ++w.steps;
    for (Rigidbody2D* rb : bodies) Physics2DWorld::WriteBackIfMoving(*rb);
    std::vector<ContactEvent> events;
    events.swap(w.listener.events);
    for (const ContactEvent& e : events) Physics2DWorld::Dispatch(e);
}

int Physics2D::BodyCount() { return W().world ? W().world->GetBodyCount() : 0; }
uint64_t Physics2D::StepCount() { return W().steps; }

namespace {
// The engine steps the world on each fixed step; a reset starts an empty world.
const bool registered = [] {
    Engine::AddResetListener([] {
        WorldState& w = W();
        if (w.world) {
            for (b2Body* b = w.world->GetBodyList(); b; b = b->GetNext())
                for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) FreeUserData(f);
        }
        w.world.reset();
        w.listener.events.clear();
        ++w.generation;
        w.steps = 0;
    });
    return true;
}();
}  // namespace

}  // namespace engine
