// The 2D world: bodies fall on the fixed step, rest on static shapes, report contacts to the
// behaviours of both sides, stop when they do not simulate, and give the same result every run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Keeps the callbacks as strings in the order they arrive. The tests compare the whole list, so a
// repeated, missing or misplaced event fails as surely as a wrong one.
struct Recorder : Behaviour, ContactHandler2D {
    std::vector<std::string> seen;
    void OnCollisionEnter2D(const Collision2D& c) override { seen.push_back("enter " + c.gameObject->name()); }
    void OnCollisionExit2D(const Collision2D& c) override { seen.push_back("exit " + c.gameObject->name()); }
    void OnTriggerEnter2D(Collider2D* other) override { seen.push_back("trigger " + other->gameObject()->name()); }
    void OnTriggerExit2D(Collider2D* other) override { seen.push_back("leave " + other->gameObject()->name()); }
};

class Physics : public testsupport::EngineTest {
protected:
    // The box is 10 wide and 1 high around the given height, so its top is y + 0.5 and it reaches
    // from x = -5 to x = 5. A ball of radius 0.25 therefore rests at y + 0.75.
    GameObject* Ground(const std::string& name, float y, bool trigger = false) {
        GameObject* go = Object(name);
        go->transform()->SetPosition({0, y, 0});
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = {10, 1};
        box->isTrigger = trigger;
        go->AddComponent<Rigidbody2D>()->bodyType = BodyType2D::Static;
        return go;
    }
    // Leaves the body type at its default, which has to be one that falls, and sets only the
    // radius that the resting heights are worked out from.
    GameObject* Ball(const std::string& name, Vec2 at) {
        GameObject* go = Object(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        go->AddComponent<CircleCollider2D>()->radius = 0.25f;
        go->AddComponent<Rigidbody2D>();
        return go;
    }
};

TEST_F(Physics, ABallFallsOntoTheGroundAndBothSidesHearTheContact) {
    GameObject* ground = Ground("Ground", 0);
    auto* groundEar = ground->AddComponent<Recorder>();
    GameObject* ball = Ball("Ball", {0, 3});
    auto* ballEar = ball->AddComponent<Recorder>();
    // Short enough to read the ball in mid-air, before the longer run lets it settle.
    RunFor(0.3);
    EXPECT_LT(ball->transform()->position().y, 3.f - 0.3f) << "it falls under gravity";
    RunFor(3);
    // At rest on top of the ground: its centre a radius above the ground's top at 0.5.
    EXPECT_NEAR(ball->transform()->position().y, 0.75f, 0.03f);
    // One enter and no exit: a ball at rest must not report the same contact again on later steps
    // or lose it while settling.
    EXPECT_EQ(ballEar->seen, (std::vector<std::string>{"enter Ground"}));
    EXPECT_EQ(groundEar->seen, (std::vector<std::string>{"enter Ball"}));
}

TEST_F(Physics, ATriggerReportsEnterAndLeaveAndStopsNothing) {
    // The zone covers heights 0.5 to 1.5, right in the path of a ball dropped from 3.
    GameObject* zone = Ground("Zone", 1, true);
    (void)zone;
    Ground("Ground", -5);
    GameObject* ball = Ball("Ball", {0, 3});
    auto* ear = ball->AddComponent<Recorder>();
    RunFor(3);
    EXPECT_LT(ball->transform()->position().y, -3.f);
    // The order follows the fall: into the zone, out of it, then onto the solid ground, which
    // reports a collision and not a trigger.
    EXPECT_EQ(ear->seen, (std::vector<std::string>{"trigger Zone", "leave Zone", "enter Ground"}));
}

TEST_F(Physics, ADisabledColliderLetsTheBallThroughAndABodyThatDoesNotSimulateStays) {
    GameObject* pin = Ground("Pin", 0);
    Ground("Ground", -5);
    GameObject* ball = Ball("Ball", {0, 2});
    RunFor(2);
    EXPECT_NEAR(ball->transform()->position().y, 0.75f, 0.03f);
    // The ball is already lying on the pin, so switching the collider off must also set a resting
    // body moving again. It then lands on the lower ground, whose top is -4.5, and rests at -4.25.
    pin->GetComponent<BoxCollider2D>()->SetEnabled(false);
    RunFor(2);
    EXPECT_NEAR(ball->transform()->position().y, -4.25f, 0.03f);

    GameObject* held = Ball("Held", {3, 2});
    // Switched off before the first step runs, so the height must be exactly the starting one.
    held->GetComponent<Rigidbody2D>()->simulated = false;
    RunFor(1);
    EXPECT_FLOAT_EQ(held->transform()->position().y, 2.f);
}

TEST_F(Physics, AForceIsAppliedOnceAndTheSameSceneEndsInTheSamePlaceEveryRun) {
    auto run = [this] {
        GameObject* ground = Ground("Ground", 0);
        std::vector<GameObject*> balls;
        // Neighbours start about 0.61 apart, more than the 0.5 diameter, so no two overlap at
        // first. They then land close together, and the result also depends on how contacts
        // between balls are solved.
        for (int i = 0; i < 6; ++i) balls.push_back(Ball("B" + std::to_string(i), {0.1f * i, 2.f + 0.6f * i}));
        balls[0]->GetComponent<Rigidbody2D>()->AddForce({20, 0});
        RunFor(3);
        std::vector<float> out;
        // Stores x then y for each ball, so the first element of the result is the x of the pushed
        // ball, which started at 0.
        for (GameObject* b : balls) {
            out.push_back(b->transform()->position().x);
            out.push_back(b->transform()->position().y);
            Destroy(b);
        }
        Destroy(ground);
        Frame();
        return out;
    };
    const std::vector<float> first = run();
    EXPECT_GT(first[0], 0.5f) << "the push moved the first ball sideways";
    // A run of the program starts from an empty world.
    Engine::Shutdown();
    Engine::Init();
    EXPECT_EQ(Physics2D::BodyCount(), 0);
    // Compares twelve floats with no tolerance, so a tiny difference in step count or solving
    // order between the two runs fails the test.
    EXPECT_EQ(run(), first);
}

}  // namespace
