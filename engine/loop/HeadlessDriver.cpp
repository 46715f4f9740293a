/*
 * Drives the engine from code, one fixed step at a time. Everything that lets time pass goes
 * through Frame(), which moves the manual clock and the engine by the same step. The input methods
 * inject an event first and then run a frame, so its input phase comes after the event. Taps on
 * objects are first turned into a screen point, then sent as a plain press and release.
 */
#include "engine/loop/HeadlessDriver.h"

#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"

#include "engine/loop/Engine.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"

namespace engine {

HeadlessDriver::HeadlessDriver(double step) : step_(step > 0 ? step : 1.0 / 60.0) {
    Application::SetHeadless(true);
    // A clock that is already manual keeps its time, so a date set before the driver is built
    // survives.
    if (!Clock::IsManual()) Clock::SetUtcNow(Clock::UtcNow());
    if (!Engine::IsInitialized()) Engine::Init();
}

void HeadlessDriver::Frame() {
    if (beforeFrame) beforeFrame(*this);
    // Game time stands still while the game server or the content host is asked, so a fast machine
    // does not play on past a reply that a slow one would already have.
    Http::WaitForHeldRequests(heldWaitsEnd_);
    Clock::Advance(step_);
    // Engine::Frame caps scaled time at Time::maximumDeltaTime, so with a larger step game time
    // falls behind the clock.
    Engine::Frame(step_);
    ++frames_;
}

void HeadlessDriver::LimitHeldWaits(double realSeconds) {
    // Measured on the steady clock because the manual one stands still during a wait. A negative
    // limit counts as zero.
    heldWaitsEnd_ = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(std::max(0.0, realSeconds)));
}

void HeadlessDriver::RunFor(double seconds) {
    // Rounds to the nearest frame: at 1/60, 0.5 s gives 30 frames, while 0.005 s gives 0.3 and
    // runs none.
    const long count = std::lround(seconds / step_);
    for (long i = 0; i < count && !Application::isQuitRequested(); ++i) Frame();
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& pred, double timeout) {
    const long limit = std::lround(timeout / step_);
    for (long i = 0; i < limit; ++i) {
        if (pred()) return true;
        Frame();
    }
    // Asked once more so the last frame's effect counts; with a timeout of 0 this is the only
    // check.
    return pred();
}

// ---- input ----

bool HeadlessDriver::ScreenPointOf(GameObject* object, Vec2& out) {
    if (!object || object->IsDestroyed() || !object->activeInHierarchy()) return false;
    if (RectTransform* rt = object->rectTransform()) {
        RenderSystem::UpdateCanvasLayout(RenderSystem::ScreenSize());  // aim where the next frame will raycast
        Rect r = rt->WorldRect();
        if (r.width <= 0 || r.height <= 0) return false;
        out = r.center();
        return true;
    }
    Camera* cam = Camera::main();
    if (!cam) return false;
    Vec3 world = object->transform()->position();
    // The offset is in the collider's local space, so the transform applies its rotation and scale
    // too.
    if (auto* c = object->GetComponent<Collider2D>()) world = c->transform()->TransformPoint(Vec3{c->offset.x, c->offset.y, 0});
    out = cam->WorldToScreenPoint(world).xy();
    return true;
}

bool HeadlessDriver::Tap(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    if (!go) {
        Log::Warning("Tap: no active object '" + path + "'");
        return false;
    }
    return Tap(go);
}

bool HeadlessDriver::Tap(GameObject* object) {
    Vec2 at;
    if (!ScreenPointOf(object, at)) {
        Log::Warning("Tap: '" + (object && !object->IsDestroyed() ? object->PathInScene() : std::string("(destroyed)")) + "' is not on screen");
        return false;
    }
    // Press and release take a frame each, both at the point measured before the first.
    PointerDown(at.x, at.y);
    PointerUp(at.x, at.y);
    return true;
}

void HeadlessDriver::PointerDown(float x, float y, int id) {
    Input::InjectPointerDown(id, {x, y});
    Frame();
}

void HeadlessDriver::PointerMove(float x, float y, int id) {
    Input::InjectPointerMove(id, {x, y});
    Frame();
}

void HeadlessDriver::PointerUp(float x, float y, int id) {
    Input::InjectPointerUp(id, {x, y});
    Frame();
}

void HeadlessDriver::Drag(Vec2 from, Vec2 to, float seconds, int id) {
    PointerDown(from.x, from.y, id);
    // At least one move, even for zero seconds. At 1/60, 0.1 s gives 6 moves, the last exactly at
    // `to`, and 8 frames with press and release.
    const long frames = std::max(1L, std::lround(seconds / step_));
    for (long i = 1; i <= frames; ++i) {
        Vec2 p = Vec2::Lerp(from, to, static_cast<float>(i) / frames);
        PointerMove(p.x, p.y, id);
    }
    PointerUp(to.x, to.y, id);
}

void HeadlessDriver::Key(KeyCode key, bool down) {
    Input::InjectKey(key, down);
    Frame();
}

void HeadlessDriver::PressKey(KeyCode key) {
    Key(key, true);
    Key(key, false);
}

void HeadlessDriver::Type(const std::string& text) {
    Input::InjectText(text);
    Frame();
}

}  // namespace engine
