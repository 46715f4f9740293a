// The physics module: Box2D behind the plain table of PhysicsModule.h. Built apart from the engine
// and opened at run time, so only a run that simulates bodies loads Box2D.
#include "engine/physics/PhysicsModule.h"

#include <box2d/box2d.h>

#include <new>
#include <vector>

namespace {

// Collects contacts while Box2D runs. Callbacks arrive in the middle of a step, when the world is
// locked against changes, so they are only recorded here and read by the engine afterwards.
class Listener : public b2ContactListener {
public:
    std::vector<GmContact> contacts;
    void BeginContact(b2Contact* contact) override { Record(contact, 1); }
    void EndContact(b2Contact* contact) override { Record(contact, 0); }

private:
    void Record(b2Contact* contact, int begin) {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        // Both sides need user data, since the engine turns each value back into a collider handle
        // and would otherwise follow a null pointer.
        if (!a->GetUserData().pointer || !b->GetUserData().pointer) return;
        contacts.push_back({a->GetUserData().pointer, b->GetUserData().pointer, begin, a->IsSensor() || b->IsSensor()});
    }
};

}  // namespace

// Box2D keeps the address of the listener member, so a GmWorld has to stay where it was allocated
// and must not be copied or moved.
struct GmWorld {
    explicit GmWorld(GmVec2 gravity) : world(b2Vec2(gravity.x, gravity.y)) { world.SetContactListener(&listener); }
    b2World world;
    Listener listener;
};

namespace {

// GmBody is only a name for the C interface: the pointer is really a b2Body, and these casts are
// the way back.
b2Body* B(GmBody* body) { return reinterpret_cast<b2Body*>(body); }
const b2Body* B(const GmBody* body) { return reinterpret_cast<const b2Body*>(body); }
GmVec2 V(const b2Vec2& v) { return {v.x, v.y}; }
b2Vec2 V(GmVec2 v) { return {v.x, v.y}; }

// A failed allocation becomes null, which the engine's World() tests for, instead of an exception
// crossing the module boundary.
GmWorld* CreateWorld(GmVec2 gravity) { return new (std::nothrow) GmWorld(gravity); }
void DestroyWorld(GmWorld* world) { delete world; }
void SetGravity(GmWorld* world, GmVec2 gravity) { world->world.SetGravity(V(gravity)); }

int Step(GmWorld* world, float dt, int velocityIterations, int positionIterations) {
    // Destroying a fixture between steps also ends its contacts and records them, with user data
    // that may already be freed. Clearing before the step drops those entries.
    world->listener.contacts.clear();
    try {
        world->world.Step(dt, velocityIterations, positionIterations);
    } catch (...) {  // out of memory for the contacts: nothing may leave the module
        return 0;
    }
    return 1;
}

int Contacts(const GmWorld* world, const GmContact** out) {
    *out = world->listener.contacts.data();
    // The array still belongs to the listener. Destroying a touching body later can add entries
    // and move it, so the caller copies what it needs before running other code.
    return static_cast<int>(world->listener.contacts.size());
}

int BodyCount(const GmWorld* world) { return world->world.GetBodyCount(); }

// The callback may free what the user data points to but must not destroy fixtures or bodies,
// since the walk reads the next link after each call.
void ForEachUserData(GmWorld* world, void (*fn)(void*, uintptr_t), void* context) {
    for (b2Body* b = world->world.GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) fn(context, f->GetUserData().pointer);
}

b2BodyType BodyType(int type) {
    switch (type) {
        case GM_BODY_STATIC: return b2_staticBody;
        case GM_BODY_KINEMATIC: return b2_kinematicBody;
        default: return b2_dynamicBody;
    }
}

GmBody* CreateBody(GmWorld* world, const GmBodyDef* d) {
    b2BodyDef def;
    def.type = BodyType(d->type);
    def.position.Set(d->position.x, d->position.y);
    def.angle = d->angle;
    def.gravityScale = d->gravityScale;
    def.linearDamping = d->linearDamping;
    def.angularDamping = d->angularDamping;
    def.fixedRotation = d->fixedRotation != 0;
    return reinterpret_cast<GmBody*>(world->world.CreateBody(&def));
}

void DestroyBody(GmWorld* world, GmBody* body) { world->world.DestroyBody(B(body)); }
void SetGravityScale(GmBody* body, float scale) { B(body)->SetGravityScale(scale); }
int IsEnabled(const GmBody* body) { return B(body)->IsEnabled() ? 1 : 0; }
void SetEnabled(GmBody* body, int enabled) { B(body)->SetEnabled(enabled != 0); }
int IsAwake(const GmBody* body) { return B(body)->IsAwake() ? 1 : 0; }
void SetAwake(GmBody* body, int awake) { B(body)->SetAwake(awake != 0); }
void SetTransform(GmBody* body, GmVec2 position, float angle) { B(body)->SetTransform(V(position), angle); }
GmVec2 Position(const GmBody* body) { return V(B(body)->GetPosition()); }
float Angle(const GmBody* body) { return B(body)->GetAngle(); }
GmVec2 LinearVelocity(const GmBody* body) { return V(B(body)->GetLinearVelocity()); }
void SetLinearVelocity(GmBody* body, GmVec2 v) { B(body)->SetLinearVelocity(V(v)); }
// The final true wakes a sleeping body, which would otherwise ignore the force.
void ApplyForceToCenter(GmBody* body, GmVec2 f) { B(body)->ApplyForceToCenter(V(f), true); }
void ApplyImpulseToCenter(GmBody* body, GmVec2 i) { B(body)->ApplyLinearImpulseToCenter(V(i), true); }
void ResetMassData(GmBody* body) { B(body)->ResetMassData(); }

GmFixture* CreateFixture(GmBody* body, const GmFixtureDef* d) {
    b2FixtureDef def;
    def.density = d->density;
    def.friction = d->friction;
    def.restitution = d->restitution;
    def.isSensor = d->isSensor != 0;
    def.userData.pointer = d->userData;
    // All three shapes are declared outside the branches because def.shape points to one of them
    // until CreateFixture clones it.
    b2PolygonShape poly;
    b2ChainShape chain;
    b2CircleShape circle;
    std::vector<b2Vec2> pts;
    if (d->shape == GM_SHAPE_CIRCLE) {
        circle.m_p = V(d->center);
        circle.m_radius = d->radius;
        def.shape = &circle;
    } else {
        for (int i = 0; i < d->pointCount; ++i) pts.push_back(V(d->points[i]));
        // A box's 4 corners make a solid convex polygon. With Box2D's usual limit of 8, an outline
        // of 12 points becomes a closed chain instead: edges only, with no interior and no mass.
        if (pts.size() <= b2_maxPolygonVertices) {
            poly.Set(pts.data(), static_cast<int32>(pts.size()));
            def.shape = &poly;
        } else {
            chain.CreateLoop(pts.data(), static_cast<int32>(pts.size()));
            def.shape = &chain;
        }
    }
    return reinterpret_cast<GmFixture*>(B(body)->CreateFixture(&def));
}

void DestroyFixture(GmBody* body, GmFixture* fixture) { B(body)->DestroyFixture(reinterpret_cast<b2Fixture*>(fixture)); }

// Filled by position, so the order must match GmPhysicsApi exactly. Swapping two entries of the
// same signature, such as the force and impulse functions, would still compile.
const GmPhysicsApi api = {
    GRILLMOOR_PHYSICS_API_VERSION, CreateWorld, DestroyWorld, SetGravity, Step, Contacts, BodyCount, ForEachUserData,
    CreateBody, DestroyBody, SetGravityScale, IsEnabled, SetEnabled, IsAwake, SetAwake, SetTransform, Position, Angle,
    LinearVelocity, SetLinearVelocity, ApplyForceToCenter, ApplyImpulseToCenter, ResetMassData, CreateFixture,
    DestroyFixture,
};

}  // namespace

// C linkage keeps the symbol name equal to GRILLMOOR_PHYSICS_ENTRY, by which the engine looks it
// up. A version mismatch yields null, so a table with a different layout is never used.
extern "C" __attribute__((visibility("default"))) const GmPhysicsApi* grillmoor_physics_api(int version) {
    return version == GRILLMOOR_PHYSICS_API_VERSION ? &api : nullptr;
}
