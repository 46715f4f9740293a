/*
 * Follows taps, drags and hovering from the driver through the event system to buttons and
 * recorders, and checks which object receives them. UI boxes made later lie on top of earlier
 * ones, and world objects are reached through the main camera and their colliders, behind any UI.
 * The tests build a scene, run a frame and only then point at it. The later ones deal with frames
 * in which nothing changes: work may be skipped there, but handlers and hovering must still see
 * the current state.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "../ui/UiFixture.h"

using namespace engine;
using uitest::Recorder;

namespace {

class PointerEventTest : public uitest::UiTest {
protected:
    Button* MakeButton(const std::string& name, Vec2 centre, int& clicks, GameObject* parent = nullptr) {
        GameObject* go = Box(name, centre, {200, 100}, parent);
        auto* b = go->AddComponent<Button>();
        // The listener holds a reference to the caller's counter, so that variable has to live as
        // long as the button can be clicked.
        b->onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
};

enum class Cover { None, BlockingPanel, PanelNotRaycastTarget, PanelInNonBlockingGroup };
struct CoverCase {
    Cover cover;
    bool clicked;
};

class ButtonUnderCover : public PointerEventTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(ButtonUnderCover, TapReachesButtonOnlyWhenNothingBlocks) {
    int clicks = 0;
    MakeButton("Btn", {500, 400}, clicks);
    if (GetParam().cover != Cover::None) {
        GameObject* panel = Box("Panel", screen / 2, screen);  // drawn after the button: on top
        if (GetParam().cover == Cover::PanelNotRaycastTarget) panel->GetComponent<Image>()->SetRaycastTarget(false);
        if (GetParam().cover == Cover::PanelInNonBlockingGroup) panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    }
    Frame();
    // Tap returns true even when the panel takes the press. It tells that the target was found,
    // not that it was clicked, which is why the counter is checked as well.
    EXPECT_TRUE(driver->Tap("Canvas/Btn"));
    EXPECT_EQ(clicks, GetParam().clicked ? 1 : 0);
    // True in each row, since either the panel or the button itself is under the pointer.
    EXPECT_EQ(EventSystem::current()->IsPointerOverUI(0), true);
}

INSTANTIATE_TEST_SUITE_P(PointerEvents, ButtonUnderCover,
                         ::testing::Values(CoverCase{Cover::None, true}, CoverCase{Cover::BlockingPanel, false},
                                           CoverCase{Cover::PanelNotRaycastTarget, true},
                                           CoverCase{Cover::PanelInNonBlockingGroup, true}));

// A tap sees the tree as it is at the time of the tap, whatever it held at the one before.
struct CoverChange {
    const char* name;
    bool clicked;
};

class CoverAfterChange : public PointerEventTest, public ::testing::WithParamInterface<CoverChange> {};

TEST_P(CoverAfterChange, TapFollowsTheTree) {
    int clicks = 0;
    MakeButton("Btn", {500, 400}, clicks);
    GameObject* panel = Box("Panel", screen / 2, screen);  // on top of the button
    // The panel gets a canvas of its own so that two of the rows can switch it off or sort it
    // separately from the button's canvas.
    Canvas* nested = panel->AddComponent<Canvas>();
    Frame();
    // This tap, blocked by the panel, comes before the change on purpose: hit targets remembered
    // from it and not refreshed would make the second tap go wrong.
    ASSERT_TRUE(driver->Tap("Canvas/Btn"));
    ASSERT_EQ(clicks, 0);

    // The row names are compared as text, so a name that matches no branch changes nothing, as
    // "Nothing" does. A new row needs its branch here with the same spelling.
    const std::string change = GetParam().name;
    if (change == "PanelHidden") panel->SetActive(false);
    if (change == "PanelImageTurnedOff") panel->GetComponent<Image>()->SetEnabled(false);
    if (change == "PanelCanvasTurnedOff") nested->SetEnabled(false);
    // Sorting the canvas apart does not put it behind the button, so this row still expects no
    // click.
    if (change == "PanelCanvasSortedApart") nested->SetOverrideSorting(true);
    if (change == "PanelMovedAway") panel->rectTransform()->SetAnchoredPositionX(panel->rectTransform()->anchoredPosition().x + 5000);
    Frame();
    ASSERT_TRUE(driver->Tap("Canvas/Btn"));
    EXPECT_EQ(clicks, GetParam().clicked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(PointerEvents, CoverAfterChange,
                         ::testing::Values(CoverChange{"Nothing", false}, CoverChange{"PanelHidden", true},
                                           CoverChange{"PanelImageTurnedOff", true}, CoverChange{"PanelCanvasTurnedOff", true},
                                           CoverChange{"PanelCanvasSortedApart", false}, CoverChange{"PanelMovedAway", true}),
                         [](const ::testing::TestParamInfo<CoverChange>& info) { return std::string(info.param.name); });

TEST_F(PointerEventTest, NonInteractableGroupDisablesButtonsBelowIt) {
    int clicks = 0;
    GameObject* group = Box("Group", screen / 2, screen, nullptr, false);
    auto* cg = group->AddComponent<CanvasGroup>();
    cg->interactable = false;
    Button* b = MakeButton("Btn", {500, 400}, clicks, group);
    Frame();
    driver->Tap(b->gameObject());
    EXPECT_EQ(clicks, 0);
    // The button's own settings are untouched; the group above it is enough to put it in the
    // Disabled state.
    EXPECT_EQ(b->currentState(), SelectionState::Disabled);

    // The value is assigned directly and the test runs no frame of its own before tapping, so the
    // change has to count by that tap.
    cg->interactable = true;
    driver->Tap(b->gameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventTest, ClickNeedsReleaseOverThePressedObject) {
    int clicksA = 0, clicksB = 0;
    MakeButton("A", {300, 300}, clicksA);
    MakeButton("B", {900, 300}, clicksB);
    Frame();
    driver->PointerDown(300, 300);
    driver->PointerMove(900, 300);
    driver->PointerUp(900, 300);
    // A was pressed but the release came over B, and B was never pressed, so neither gets a click.
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 0);

    // Wandering off and coming back still clicks.
    driver->PointerDown(300, 300);
    driver->PointerMove(900, 300);
    driver->PointerMove(310, 300);
    driver->PointerUp(310, 300);
    EXPECT_EQ(clicksA, 1);
}

TEST_F(PointerEventTest, DragBeginsPastThresholdAndEndsOnRelease) {
    auto* rec = Box("Handle", {400, 400}, {300, 300})->AddComponent<Recorder>();
    Frame();
    driver->PointerDown(400, 400);
    // The move is (5, 3), about 5.8 px long, so it still counts as a press held in place.
    driver->PointerMove(405, 403);  // under the 10 px threshold
    EXPECT_EQ(rec->Count("beginDrag"), 0);
    // Now 30 px from the press, the pointer is past the threshold and the drag begins. The release
    // at 460 is still over the box, which reaches to 550, so a click is sent as well, between "up"
    // and "endDrag".
    driver->PointerMove(430, 400);
    driver->PointerMove(460, 400);
    driver->PointerUp(460, 400);
    // Pointer 0 is the mouse: it still hovers after the release, so no exit.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "beginDrag", "drag", "up", "click", "endDrag"}));

    rec->events.clear();
    // This release at (900, 900) is off the box, so "up" and "endDrag" arrive without a click.
    driver->Drag({400, 400}, {900, 900}, 0.2f, /*finger*/ 4);
    // A finger leaves the box mid-drag, yet the drag stays with it until the release.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "beginDrag", "drag", "exit", "drag", "up", "endDrag"}));
}

TEST_F(PointerEventTest, HoverEntersAndExitsWithTheMouse) {
    auto* rec = Box("Hover", {400, 400}, {100, 100})->AddComponent<Recorder>();
    Frame();
    driver->PointerMove(400, 400);
    // Still inside the box, which spans 350 to 450 both ways, so this move must not give a second
    // "enter".
    driver->PointerMove(420, 410);
    driver->PointerMove(800, 800);
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "exit"}));
}

class WorldPointerTest : public PointerEventTest {
protected:
    void SetUp() override {
        PointerEventTest::SetUp();
        GameObject* cam = Object("Main Camera");
        cam->SetTag("MainCamera");
        // The camera stands back from the stations at z 0 and is centred on the origin, so world
        // (0, 0) appears in the middle of the screen.
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 5;
    }
    // The collider makes the object hittable and the sprite renderer supplies the order that
    // decides which of two overlapping stations is in front. The Recorder is returned so that a
    // test can count what arrived.
    Recorder* Station(const std::string& name, Vec3 at, int order) {
        GameObject* go = Object(name);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider2D>()->size = {2, 2};
        go->AddComponent<SpriteRenderer>()->sortingOrder = order;
        return go->AddComponent<Recorder>();
    }
};

TEST_F(WorldPointerTest, TapGoesToTheFrontMostColliderThroughTheCamera) {
    Recorder* back = Station("Back", {1, 1, 0}, 0);
    // Each collider is 2 wide, so Back covers x 0 to 2 and Front 0.5 to 2.5. Back's centre at x 1
    // lies in both, and order 5 beats 0.
    Recorder* front = Station("Front", {1.5f, 1, 0}, 5);
    Frame();
    ASSERT_TRUE(driver->Tap("Back"));  // the centre of Back is also inside Front
    EXPECT_EQ(front->Count("click"), 1);
    EXPECT_EQ(back->Count("click"), 0);
    // A collider in the world took the tap, and that does not count as being over the UI.
    EXPECT_FALSE(EventSystem::current()->IsPointerOverUI(0));

    // At x 0.2 only Back is hit, as Front starts at 0.5. The driver takes screen positions, so the
    // world point is converted first.
    const Vec3 left = Camera::main()->WorldToScreenPoint({0.2f, 1, 0});
    driver->PointerDown(left.x, left.y);
    driver->PointerUp(left.x, left.y);
    EXPECT_EQ(back->Count("click"), 1);
}

TEST_F(WorldPointerTest, UiInFrontOfTheWorldTakesTheTap) {
    Recorder* station = Station("Station", {0, 0, 0}, 0);
    // The box lies over the middle of the screen, where the station at the world origin is seen.
    Box("Hud", screen / 2, {400, 400});
    Frame();
    driver->Tap("Station");
    // Counting "down" is stricter than counting clicks: the station must not even see the press.
    EXPECT_EQ(station->Count("down"), 0);
    EXPECT_TRUE(EventSystem::current()->IsPointerOverUI(0));
}

// A window's frames are compared, and a mouse resting on an unchanged picture is not raycast again;
// what appears under it, or stops taking taps without looking any different, still reaches it.
TEST_F(PointerEventTest, RestingMouseNoticesWhatChangesUnderIt) {
    struct DiscardingRenderer : Renderer {
        Vec2 OutputSize() const override { return {1280, 720}; }
        void BeginFrame(Color) override {}
        void FillTriangles(const std::vector<Vec2>&, Color) override {}
        void DrawTextRun(const std::string&, Vec2, const TextStyle&) override {}
        void Present() override {}
        bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
        bool SavePng(const std::string&) override { return false; }
        void ApplyClip(const Rect*) override {}
    };
    RenderSystem::SetRenderer(std::make_unique<DiscardingRenderer>());
    driver->PointerMove(400, 400);
    // The mouse comes to rest over nothing before the box exists, so the "enter" expected below
    // can only come from the box appearing, not from the move.
    Frame();
    Frame();
    GameObject* box = Box("Late", {400, 400}, {100, 100});
    auto* rec = box->AddComponent<Recorder>();
    Frame();
    Frame();
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter"}));
    EXPECT_TRUE(EventSystem::current()->IsPointerOverUI(0));

    // This changes nothing that is drawn, so comparing pictures alone would miss it and the "exit"
    // would never come.
    box->GetComponent<Image>()->SetRaycastTarget(false);
    Frame();
    Frame();
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverUI(0));
    // The render system owns the renderer and is shared with other tests, so it is taken out
    // again. Only EXPECTs stand above, and these do not leave the test, so this line is reached
    // after a failed check too.
    RenderSystem::SetRenderer(nullptr);
}

// Without a mouse (a run with no window) a tap leaves nothing hovering once the finger lifts.
TEST_F(PointerEventTest, WithoutHoverPointerATapLeavesNothingOver) {
    Input::hoverPointer = false;
    auto* rec = Box("Btn", {400, 400}, {100, 100})->AddComponent<Recorder>();
    Frame();
    ASSERT_TRUE(driver->Tap("Canvas/Btn"));
    Frame();
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverUI(0));
    Input::hoverPointer = true;
}

// Quiet frames with no pointer are skipped; switching hover on must list the resting mouse again.
TEST_F(PointerEventTest, HoverSwitchedOnAfterQuietFramesFindsTheRestingMouse) {
    Input::hoverPointer = false;
    auto* rec = Box("Btn", {400, 400}, {100, 100})->AddComponent<Recorder>();
    Frame();
    ASSERT_TRUE(driver->Tap("Canvas/Btn"));
    for (int i = 0; i < 3; ++i) Frame();
    // Drops the events of the tap itself, so the list below holds just what switching hover on
    // causes. No move is sent: the mouse is found where the tap left it.
    rec->events.clear();
    Input::hoverPointer = true;
    Frame();
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter"}));
    EXPECT_TRUE(EventSystem::current()->IsPointerOverUI(0));
}

// What a handler asks of the input while the press and the release are dispatched.
class PollingHandler : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::vector<std::string> seen;
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }

private:
    void Note(const char* what) {
        // The getters are read while the event is being dispatched, which a check after the frame
        // could not do. The button states are written as 1 or 0, and the rows compare the whole
        // text, so its wording and order must match theirs.
        seen.push_back(std::string(what) + " touches=" + std::to_string(Input::touchCount()) +
                       " held=" + std::to_string(Input::GetMouseButton(0)) +
                       " pressed=" + std::to_string(Input::GetMouseButtonDown(0)) +
                       " released=" + std::to_string(Input::GetMouseButtonUp(0)));
    }
};

struct PollCase {
    const char* name;
    bool hover;
    int pointer;  // 0 is the mouse
    std::vector<std::string> seen;
};

void PrintTo(const PollCase& row, std::ostream* os) { *os << row.name; }

class PollAfterQuietFrames : public PointerEventTest, public ::testing::WithParamInterface<PollCase> {
protected:
    void TearDown() override {
        // TearDown also runs when a check has ended the test early, so the shared flag is restored
        // in that case too.
        Input::hoverPointer = true;
        PointerEventTest::TearDown();
    }
};

// Quiet frames are skipped; a handler of the press that ends them must already see this frame's
// pointers, and once the tap is over and frames are quiet again, the next tap must too.
TEST_P(PollAfterQuietFrames, HandlersSeeTheFramesPointers) {
    const PollCase& row = GetParam();
    Input::hoverPointer = row.hover;
    auto* handler = Box("Btn", {400, 400}, {100, 100})->AddComponent<PollingHandler>();
    for (int i = 0; i < 3; ++i) Frame();
    // The second round starts from the state the first tap and its quiet frames left behind, which
    // the first round cannot cover.
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        handler->seen.clear();
        driver->PointerDown(400, 400, row.pointer);
        EXPECT_EQ(Input::touchCount(), 1);
        driver->PointerUp(400, 400, row.pointer);
        // The released pointer is still listed in its last frame, so the count is 1 here and falls
        // to 0 only after the frames below.
        EXPECT_EQ(Input::touchCount(), 1);
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_EQ(handler->seen, row.seen);
        EXPECT_EQ(Input::touchCount(), 0);
        EXPECT_FALSE(Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0));
    }
}

// The mouse counts as a touch too, so touches is 1 in each row, even during the release. Finger 3
// does not act as mouse button 0, so its three button values stay 0. The names go to GoogleTest
// unchanged and therefore use underscores.
INSTANTIATE_TEST_SUITE_P(
    PointerEvents, PollAfterQuietFrames,
    ::testing::Values(
        PollCase{"mouse_without_hover", false, 0,
                 {"down touches=1 held=1 pressed=1 released=0", "up touches=1 held=0 pressed=0 released=1"}},
        PollCase{"mouse_with_hover", true, 0,
                 {"down touches=1 held=1 pressed=1 released=0", "up touches=1 held=0 pressed=0 released=1"}},
        PollCase{"finger", false, 3,
                 {"down touches=1 held=0 pressed=0 released=0", "up touches=1 held=0 pressed=0 released=0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerEventTest, TapOfMissingObjectFailsWithALogLine) {
    // A path that leads to no object makes Tap return false and leave a warning with that path, so
    // a mistyped path in a test can be traced.
    EXPECT_FALSE(driver->Tap("Canvas/Nothing"));
    EXPECT_TRUE(Logged("Canvas/Nothing", LogLevel::Warning));
}

}  // namespace
