/*
 * Pins down how input state changes from frame to frame. Events go in through the Inject
 * functions, which queue them for the next Frame call, or through the driver, whose pointer calls
 * can be read back without one. The tests then read the getters and check that presses, releases,
 * text and wheel show for a single frame, also when idle frames came before.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class InputTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // The flag is shared by all tests in the process, so a row that turns it off must not
        // leave it off for the next test.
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
    // A lifted finger stays listed as Ended for the rest of its frame. Only after this call does
    // the count drop, from 2 to 1 or from 1 to 0.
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
    // The delta is measured from the last position, 40 - 10 = 30, not from the screen origin.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{30, 0}));
    driver->PointerUp(40, 10, 3);
    // The ended touch can still be read at index 0 here; the next frame removes it.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    driver->Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A press and release queued for the same frame show as a down, then an up, never as nothing;
// later events wait behind them in order.
TEST_F(InputTest, PressAndReleaseInOneFrameStillShowTheDown) {
    // The first frame takes the key press and stops at its release. The second takes that release
    // and the button press behind it, and stops at the button release, which the third takes. The
    // fourth has nothing left to show.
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
    // Texts injected before the same frame are joined in order, so "ab" and "ç" are read as one
    // string.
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

namespace {

// Frames with no event and nothing left from the last one are skipped; an event after such quiet
// frames must still show for exactly one frame, and leave nothing behind the next.
struct AfterQuiet {
    const char* name;
    // The rows for a release queue the press here, as there must be something held to let go. The
    // other rows leave it empty.
    std::function<void()> before;  // queued ahead of the quiet frames
    std::function<void()> inject;
    std::function<bool()> shows;
};

// GoogleTest finds this through the row's namespace and prints the name in failures; the
// std::function members have no readable form.
void PrintTo(const AfterQuiet& row, std::ostream* os) { *os << row.name; }

class EventAfterQuietFrames : public InputTest, public ::testing::WithParamInterface<AfterQuiet> {};

TEST_P(EventAfterQuietFrames, ShowsForOneFrame) {
    const AfterQuiet& row = GetParam();
    row.before();
    // The first of these frames takes whatever before() queued, and the rest let its one-frame
    // state pass. The ASSERT below then proves that the row's condition is not already true, so a
    // later pass must come from inject().
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_FALSE(row.shows()) << row.name;
    row.inject();
    Frame();
    EXPECT_TRUE(row.shows()) << row.name;
    Frame();
    EXPECT_FALSE(row.shows()) << row.name << " is left over";
    Frame();
    EXPECT_FALSE(row.shows()) << row.name << " comes back";
}

INSTANTIATE_TEST_SUITE_P(
    Input, EventAfterQuietFrames,
    ::testing::Values(
        AfterQuiet{"key down", [] {}, [] { Input::InjectKey(KeyCode::A, true); },
                   [] { return Input::GetKeyDown(KeyCode::A) && Input::GetKey(KeyCode::A); }},
        AfterQuiet{"key up", [] { Input::InjectKey(KeyCode::A, true); }, [] { Input::InjectKey(KeyCode::A, false); },
                   [] { return Input::GetKeyUp(KeyCode::A) && !Input::GetKey(KeyCode::A); }},
        AfterQuiet{"text", [] {}, [] { Input::InjectText("x"); }, [] { return Input::inputString() == "x"; }},
        AfterQuiet{"wheel", [] {}, [] { Input::InjectWheel({0, 1}); }, [] { return Input::mouseScrollDelta().y == 1; }},
        AfterQuiet{"press", [] {}, [] { Input::InjectPointerDown(4, {9, 9}); },
                   [] { return Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Began; }},
        AfterQuiet{"release", [] { Input::InjectPointerDown(4, {9, 9}); }, [] { Input::InjectPointerUp(4, {9, 9}); },
                   [] { return Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Ended; }}),
    [](const auto& info) {
        // GoogleTest does not accept spaces in test names, so "key down" becomes "key_down". Two
        // rows must not end up with the same name.
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

}  // namespace
