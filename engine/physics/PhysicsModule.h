#pragma once
// The plain C face of the physics module (libgrillmoor_physics.so beside the program), the only unit
// that links Box2D: the program opens it on the first step that has bodies, so a run without them
// never loads Box2D. Only C types cross it, and nothing throws across it.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define GRILLMOOR_PHYSICS_API_VERSION 1

typedef struct GmWorld GmWorld;
typedef struct GmBody GmBody;
typedef struct GmFixture GmFixture;

typedef struct GmVec2 {
    float x, y;
} GmVec2;

enum { GM_BODY_STATIC = 0, GM_BODY_KINEMATIC = 1, GM_BODY_DYNAMIC = 2 };

typedef struct GmBodyDef {
    int type;
    GmVec2 position;
    float angle;  // radians
    float gravityScale;
    float linearDamping;
    float angularDamping;
    int fixedRotation;
} GmBodyDef;

enum { GM_SHAPE_POLYGON = 0, GM_SHAPE_CIRCLE = 1 };

typedef struct GmFixtureDef {
    int shape;
    // A polygon's points in the body's space; more than a convex polygon can hold make a closed chain.
    const GmVec2* points;
    int pointCount;
    GmVec2 center;  // a circle's
    float radius;
    float density;
    float friction;
    float restitution;
    int isSensor;
    uintptr_t userData;  // 0: the fixture reports no contact
} GmFixtureDef;

typedef struct GmContact {
    uintptr_t a, b;  // the two fixtures' user data
    int begin;       // 1 when the contact began in the step, 0 when it ended
    int trigger;     // either side is a sensor
} GmContact;

typedef struct GmPhysicsApi {
    int version;
    // Null when out of memory.
    GmWorld* (*createWorld)(GmVec2 gravity);
    void (*destroyWorld)(GmWorld* world);
    void (*setGravity)(GmWorld* world, GmVec2 gravity);
    // Steps the world and keeps the contacts that began or ended in it; 0 when the step failed.
    int (*step)(GmWorld* world, float dt, int velocityIterations, int positionIterations);
    // The last step's contacts, valid until the next step.
    int (*contacts)(const GmWorld* world, const GmContact** out);
    int (*bodyCount)(const GmWorld* world);
    // Calls `fn` with the user data of every fixture in the world.
    void (*forEachUserData)(GmWorld* world, void (*fn)(void* context, uintptr_t userData), void* context);

    GmBody* (*createBody)(GmWorld* world, const GmBodyDef* def);
    void (*destroyBody)(GmWorld* world, GmBody* body);
    void (*setGravityScale)(GmBody* body, float scale);
    int (*isEnabled)(const GmBody* body);
    void (*setEnabled)(GmBody* body, int enabled);
    int (*isAwake)(const GmBody* body);
    void (*setAwake)(GmBody* body, int awake);
    void (*setTransform)(GmBody* body, GmVec2 position, float angle);
    GmVec2 (*position)(const GmBody* body);
    float (*angle)(const GmBody* body);
    GmVec2 (*linearVelocity)(const GmBody* body);
    void (*setLinearVelocity)(GmBody* body, GmVec2 velocity);
    void (*applyForceToCenter)(GmBody* body, GmVec2 force);
    void (*applyImpulseToCenter)(GmBody* body, GmVec2 impulse);
    void (*resetMassData)(GmBody* body);

    GmFixture* (*createFixture)(GmBody* body, const GmFixtureDef* def);
    void (*destroyFixture)(GmBody* body, GmFixture* fixture);
} GmPhysicsApi;

// The module's one entry point: its table of functions, or null when it does not speak `version`.
typedef const GmPhysicsApi* (*GmPhysicsEntry)(int version);
#define GRILLMOOR_PHYSICS_ENTRY "grillmoor_physics_api"

#ifdef __cplusplus
}
#endif
