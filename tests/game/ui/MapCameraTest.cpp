/*
 * Drives the world map with simulated drags, wheel turns and two fingers, then checks where the
 * camera stands and how far it is zoomed. The fixture opens world 1 and keeps the scroll view and
 * the camera manager, which the tests read side by side: position and orthographic size from the
 * one, content and view rectangles from the other. Simulated input is followed by frames or a
 * timed run before its result is checked. The last two tests skip input and call the camera
 * manager directly.
 */
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollRect.h"
#include "map/CameraMapManager.h"
#include "map/Toucher.h"
#include "support/EngineTest.h"
#include "support/MapSceneFixture.h"

namespace {

// World 1's shipped map with a player past the first tutorial.
class MapCamera : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        LoadMap(1);
        testsupport::HoldAutoLevelScreen();
        view = engine::GameObject::Find("Canvas/MapView")->GetComponent<engine::ScrollRect>();
        camera = CameraMapManager::instance();
        // A fatal assertion in SetUp keeps the test body from running, so the tests use both
        // pointers without checking them again.
        ASSERT_NE(view, nullptr);
        ASSERT_NE(camera, nullptr);
    }

    // The picture always covers the whole view.
    void ExpectPictureCoversView() {
        const engine::Rect c = view->ContentBounds();
        const engine::Rect v = view->ViewBounds();
        // Half a unit of slack on each edge absorbs rounding: a picture starting 0.4 inside the
        // view still passes, one starting 0.6 inside fails.
        EXPECT_LE(c.x, v.x + 0.5f);
        EXPECT_GE(c.xMax(), v.xMax() - 0.5f);
        EXPECT_LE(c.y, v.y + 0.5f);
        EXPECT_GE(c.yMax(), v.yMax() - 0.5f);
    }

    // Ctrl goes down a frame before the wheel turns and comes up a frame after, so the key is held
    // while the turn is handled. With ctrl, positive notches shrink the orthographic size and
    // negative ones enlarge it.
    void Wheel(float notches, bool ctrl) {
        if (ctrl) driver->Key(engine::KeyCode::LeftControl, true);
        Frame();
        driver->PointerMove(640, 360);
        engine::Input::InjectWheel({0, notches});
        Frame();
        if (ctrl) driver->Key(engine::KeyCode::LeftControl, false);
        Frame();
    }

    engine::ScrollRect* view = nullptr;
    CameraMapManager* camera = nullptr;
};

}  // namespace

TEST_F(MapCamera, OpensShowingTheWholeWidth) {
    EXPECT_FLOAT_EQ(camera->orthographicSize(), CameraMapManager::MaxZoom);
    EXPECT_FLOAT_EQ(view->contentRect()->localScale().x, 1.f);
}

TEST_F(MapCamera, DragsAndFlingsStopAtTheMapsEdges) {
    const float start = camera->position().y;
    driver->Drag({640, 200}, {640, 600}, 0.2f);
    RunFor(0.1);
    // Kept for the last check: more drags the same way must end higher than this, so the first
    // drag must stop short of the edge.
    const float dragged = camera->position().y;
    EXPECT_NE(dragged, start) << "a drag moves the view";
    ExpectPictureCoversView();
    // Far past the bottom edge and then far past the top: the view stops at each.
    for (int i = 0; i < 3; ++i) driver->Drag({640, 600}, {640, 100}, 0.1f);
    RunFor(2);
    ExpectPictureCoversView();
    for (int i = 0; i < 20; ++i) driver->Drag({640, 100}, {640, 700}, 0.1f);
    RunFor(2);
    ExpectPictureCoversView();
    EXPECT_GT(camera->position().y, dragged);
}

TEST_F(MapCamera, CtrlWheelZoomsWithinLimitsAndThePlainWheelScrolls) {
    const float y = camera->position().y;
    Wheel(1, false);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), CameraMapManager::MaxZoom);
    RunFor(0.5);
    EXPECT_NE(camera->position().y, y) << "the wheel alone scrolls";

    // Read afresh, because the plain wheel has just moved the map.
    const float before = camera->position().y;
    Wheel(2, true);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), CameraMapManager::MaxZoom - 2 * Toucher::WheelSpeed);
    EXPECT_NEAR(camera->position().y, before, 1.f) << "zooming keeps the point at the centre";
    ExpectPictureCoversView();
    // More notches than the range needs, so the surplus pushes against the limit and the size must
    // stop exactly on it.
    for (int i = 0; i < 30; ++i) Wheel(1, true);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), CameraMapManager::MinZoom);
    ExpectPictureCoversView();
    for (int i = 0; i < 40; ++i) Wheel(-1, true);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), CameraMapManager::MaxZoom);
    ExpectPictureCoversView();
}

TEST_F(MapCamera, TwoFingersPinchTheZoom) {
    driver->PointerDown(600, 360, 1);
    Frame();
    driver->PointerDown(680, 360, 2);
    Frame();
    // Both fingers move before the same frame, from 80 px apart (680 - 600) to 280 px (780 - 500).
    driver->PointerMove(500, 360, 1);
    driver->PointerMove(780, 360, 2);
    Frame();
    // Fingers 200 px further apart: the size shrinks by 2.
    EXPECT_NEAR(camera->orthographicSize(), CameraMapManager::MaxZoom - 2.f, 0.01f);
    driver->PointerUp(780, 360, 2);
    Frame();
    auto* toucher = engine::GameObject::Find("Canvas/MapView")->GetComponent<Toucher>();
    EXPECT_FALSE(toucher->isMultiTouch);
    EXPECT_TRUE(toucher->isSingleTouch) << "the finger left goes on dragging";
    driver->PointerUp(500, 360, 1);
    Frame();
    ExpectPictureCoversView();
}

TEST_F(MapCamera, ZoomStaysWithinItsLimits) {
    camera->ZoomByTouch(100);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), CameraMapManager::MinZoom);
    camera->ZoomByTouch(-100);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), CameraMapManager::MaxZoom);
    camera->ZoomCamera(12);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), CameraMapManager::DefaultZoom);
}

TEST_F(MapCamera, OneMoveAtATime) {
    int done = 0;
    camera->MoveCamera({0, 2000, 0}, 0.5f, [&] { ++done; });
    // Arrives while the first move is running and must be dropped together with its callback; the
    // different step of 10 would show in the count if it ran.
    camera->MoveCamera({0, 4000, 0}, 0.5f, [&] { done += 10; });
    RunFor(1);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(camera->position().y, 2000, 1.f);
    camera->MoveCamera({0, 3000, 0}, [&] { ++done; });
    RunFor(1.2);
    EXPECT_EQ(done, 2);
    EXPECT_NEAR(camera->position().y, 3000, 1.f);
}
