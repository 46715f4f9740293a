#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "shop/WatchVideoBubble.h"
#include "support/EngineTest.h"

namespace {

class VideoBubble : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bubble = engine::GameObject::Create("Bubble");
        bubble->SetActive(false);
        bubble->AddComponent<WatchVideoBubble>();
    }
    void ExpectAt(engine::Vec3 pos, float scale, const char* when) {
        const engine::Vec3 p = bubble->transform()->localPosition();
        EXPECT_NEAR(p.x, pos.x, 0.5f) << when;
        EXPECT_NEAR(p.y, pos.y, 0.5f) << when;
        EXPECT_NEAR(bubble->transform()->localScale().x, scale, 0.02f) << when;
    }
    engine::GameObject* bubble = nullptr;
};

// It pops out in half a second, is tucked away again three seconds in, rests three seconds and
// pops out again; hidden, it waits tucked away.
TEST_F(VideoBubble, PopsOutTucksInAndComesBackAfterItsRest) {
    bubble->SetActive(true);
    RunFor(0.6);
    ExpectAt(WatchVideoBubble::OutPosition, 1.1f, "out");
    RunFor(2.6);
    ExpectAt(WatchVideoBubble::RestPosition, 0.f, "tucked in");
    RunFor(2.5);
    ExpectAt(WatchVideoBubble::RestPosition, 0.f, "resting");
    RunFor(1.0);
    ExpectAt(WatchVideoBubble::OutPosition, 1.1f, "out again");
    bubble->SetActive(false);
    ExpectAt(WatchVideoBubble::RestPosition, 0.f, "hidden");
}

}  // namespace
