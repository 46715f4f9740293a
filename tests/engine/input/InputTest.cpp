#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class InputTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        Input::multiTouchEnabled = true;
        EngineTest::TearDown();
    }
};

struct MultiTouchCase {
    bool multiTouch;
    int touchesWhileBothDown;
};

class TouchCount : public InputTest, public ::testing::WithParamInterface<MultiTouchCase> {};

TEST_P(TouchCount, CountsSecondFingerOnlyWithMultiTouch) {
    Input::multiTouchEnabled = GetParam().multiTouch;
    driver->PointerDown(100, 100, 1);
    driver->PointerDown(300, 300, 2);
    EXPECT_EQ(Input::touchCount(), GetParam().touchesWhileBothDown);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);

    driver->PointerUp(100, 100, 1);
    driver->Frame();
    // The second finger was never taken while multi-touch was off, so nothing is left.
    EXPECT_EQ(Input::touchCount(), GetParam().touchesWhileBothDown - 1);
}

INSTANTIATE_TEST_SUITE_P(Input, TouchCount, ::testing::Values(MultiTouchCase{true, 2}, MultiTouchCase{false, 1}));

TEST_F(InputTest, TouchGoesThroughItsPhasesAndLeaves) {
    driver->PointerDown(10, 10, 3);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    driver->Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    driver->PointerMove(40, 10, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{30, 0}));
    driver->PointerUp(40, 10, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    driver->Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A press and release queued for the same frame show as a down, then an up, never as nothing;
// later events wait behind them in order.
TEST_F(InputTest, PressAndReleaseInOneFrameStillShowTheDown) {
    Input::InjectKey(KeyCode::Space, true);
    Input::InjectKey(KeyCode::Space, false);
    Input::InjectPointerDown(0, {5, 5});
    Input::InjectPointerUp(0, {5, 5});
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, TextAndWheelLastOneFrame) {
    Input::InjectText("ab");
    Input::InjectText("ç");
    Input::InjectWheel({0, 2});
    Frame();
    EXPECT_EQ(Input::inputString(), "abç");
    EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 2}));
    Frame();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 0}));
}

}  // namespace
