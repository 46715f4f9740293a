#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>

#include "engine/input/InputPointers.h"
#include "engine/input/PointerEvents.h"
#include "engine/loop/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

constexpr int KeyCount = static_cast<int>(KeyCode::Mouse2) + 1;

enum class RawKind { Down, Move, Up, Key, Text, Wheel };

struct RawEvent {
    RawKind kind = RawKind::Move;
    int pointerId = 0;
    Vec2 value;
    KeyCode key = KeyCode::None;
    bool down = false;
    std::string text;
};

struct PointerSlot {
    Vec2 position;
    Vec2 lastPosition;
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    long order = 0;  // press order, so touches list in the order fingers landed
};

// What a quiet frame reads (the flags, the queue's two ends) sits in the first line.
struct alignas(64) InputState {
    // The last frame left nothing to carry over (no pointer, edge, text or wheel): a frame without
    // events would rebuild the same empty state and dispatch nothing, so it is skipped. No pointer
    // is held or listed meanwhile, so the game's questions about the mouse button and the touches
    // are answered without reading them.
    bool settled = false;
    bool keyEdges = false;  // a key went down or up this frame
    bool mouseSeen = false;
    std::deque<RawEvent> queue;
    std::map<int, PointerSlot> pointers;
    std::vector<Touch> touches;
    std::array<bool, KeyCount> held{};
    std::array<bool, KeyCount> down{};
    std::array<bool, KeyCount> up{};
    std::vector<PointerState> current;
    Vec2 mousePosition;
    Vec2 lastHover;
    Vec2 wheel;
    std::string text;
    int primaryPointer = -1;  // the one pointer that counts while multi-touch is off
    long pressCounter = 0;
};

RawEvent Raw(RawKind kind, int pointerId = 0, Vec2 value = {}) {
    RawEvent e;
    e.kind = kind;
    e.pointerId = pointerId;
    e.value = value;
    return e;
}

// Built on first use (main thread only); the pointer spares the many calls of a frame the guard
// of a function-local static, so the look-up inlines.
InputState& MakeInputState() {
    static InputState s;
    return s;
}
InputState* SState = nullptr;
inline InputState& S() { return SState ? *SState : *(SState = &MakeInputState()); }

int KeyIndex(KeyCode k) {
    int i = static_cast<int>(k);
    return i >= 0 && i < KeyCount ? i : 0;
}

// A press and a release of the same pointer or key in one frame would cancel out; the release
// waits for the next frame instead.
bool ConflictsWithThisFrame(const RawEvent& e) {
    auto& s = S();
    switch (e.kind) {
        case RawKind::Down: {
            auto it = s.pointers.find(e.pointerId);
            return it != s.pointers.end() && it->second.releasedThisFrame;
        }
        case RawKind::Up: {
            auto it = s.pointers.find(e.pointerId);
            return it != s.pointers.end() && it->second.pressedThisFrame;
        }
        case RawKind::Key: {
            int i = KeyIndex(e.key);
            return e.down ? s.up[i] : s.down[i];
        }
        default: return false;
    }
}

bool PointerCounts(int id) {
    auto& s = S();
    if (Input::multiTouchEnabled) return true;
    return s.primaryPointer == -1 || s.primaryPointer == id;
}

void Apply(const RawEvent& e) {
    auto& s = S();
    switch (e.kind) {
        case RawKind::Down: {
            if (!PointerCounts(e.pointerId)) return;
            auto& p = s.pointers[e.pointerId];
            if (p.held) return;
            if (!p.releasedThisFrame) p.lastPosition = e.value;
            p.position = e.value;
            p.held = true;
            p.pressedThisFrame = true;
            p.order = ++s.pressCounter;
            if (s.primaryPointer == -1) s.primaryPointer = e.pointerId;
            if (e.pointerId == 0) { s.mousePosition = e.value; s.mouseSeen = true; }
            break;
        }
        case RawKind::Move: {
            if (e.pointerId == 0) { s.mousePosition = e.value; s.mouseSeen = true; }
            auto it = s.pointers.find(e.pointerId);
            if (it != s.pointers.end() && it->second.held) it->second.position = e.value;
            break;
        }
        case RawKind::Up: {
            auto it = s.pointers.find(e.pointerId);
            if (it == s.pointers.end() || !it->second.held) return;
            it->second.position = e.value;
            it->second.held = false;
            it->second.releasedThisFrame = true;
            if (e.pointerId == 0) s.mousePosition = e.value;
            break;
        }
        case RawKind::Key: {
            int i = KeyIndex(e.key);
            if (e.down && !s.held[i]) s.down[i] = s.keyEdges = true;
            if (!e.down && s.held[i]) s.up[i] = s.keyEdges = true;
            s.held[i] = e.down;
            break;
        }
        case RawKind::Text: s.text += e.text; break;
        case RawKind::Wheel: s.wheel += e.value; break;
    }
}

void BeginFrame() {
    auto& s = S();
    if (s.keyEdges) {
        s.down.fill(false);
        s.up.fill(false);
        s.keyEdges = false;
    }
    s.wheel = {};
    s.text.clear();
    for (auto it = s.pointers.begin(); it != s.pointers.end();) {
        if (it->second.releasedThisFrame && !it->second.held) {
            if (s.primaryPointer == it->first) s.primaryPointer = -1;
            it = s.pointers.erase(it);
            continue;
        }
        it->second.pressedThisFrame = false;
        it->second.releasedThisFrame = false;
        it->second.lastPosition = it->second.position;
        ++it;
    }
}

void BuildTouches() {
    auto& s = S();
    std::vector<std::pair<long, int>> order;
    for (auto& [id, p] : s.pointers) order.emplace_back(p.order, id);
    std::sort(order.begin(), order.end());
    s.touches.clear();
    s.current.clear();
    bool mouseListed = false;
    for (auto& [o, id] : order) {
        (void)o;
        const PointerSlot& p = s.pointers[id];
        Touch t;
        t.fingerId = id;
        t.position = p.position;
        t.deltaPosition = p.position - p.lastPosition;
        if (p.pressedThisFrame && !p.releasedThisFrame) t.phase = TouchPhase::Began;
        else if (p.releasedThisFrame) t.phase = TouchPhase::Ended;
        else if (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) t.phase = TouchPhase::Moved;
        else t.phase = TouchPhase::Stationary;
        s.touches.push_back(t);
        s.current.push_back({id, p.position, t.deltaPosition, p.held, p.pressedThisFrame, p.releasedThisFrame});
        mouseListed = mouseListed || id == 0;
    }
    if (!mouseListed && s.mouseSeen && Input::hoverPointer && (Input::multiTouchEnabled || s.primaryPointer == -1))
        s.current.push_back({0, s.mousePosition, s.mousePosition - s.lastHover, false, false, false});
    s.lastHover = s.mousePosition;
}

const bool registered = [] {
    Engine::AddSystem(Phase::Input, "input", [] { Input::ProcessFrame(); });
    Engine::AddResetListener([] { Input::Reset(); });
    return true;
}();

}  // namespace

const std::vector<PointerState>& CurrentPointers() { return S().current; }

void Input::InjectPointerDown(int pointerId, Vec2 screen) { S().queue.push_back(Raw(RawKind::Down, pointerId, screen)); }
void Input::InjectPointerMove(int pointerId, Vec2 screen) { S().queue.push_back(Raw(RawKind::Move, pointerId, screen)); }
void Input::InjectPointerUp(int pointerId, Vec2 screen) { S().queue.push_back(Raw(RawKind::Up, pointerId, screen)); }
void Input::InjectKey(KeyCode key, bool down) {
    RawEvent e = Raw(RawKind::Key);
    e.key = key;
    e.down = down;
    S().queue.push_back(e);
}
void Input::InjectText(const std::string& utf8) {
    RawEvent e = Raw(RawKind::Text);
    e.text = utf8;
    S().queue.push_back(e);
}
void Input::InjectWheel(Vec2 delta) { S().queue.push_back(Raw(RawKind::Wheel, 0, delta)); }

bool Input::GetKey(KeyCode key) { return S().held[KeyIndex(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().down[KeyIndex(key)]; }
bool Input::AnyKeyChanged() { return S().keyEdges; }
bool Input::GetKeyUp(KeyCode key) { return S().up[KeyIndex(key)]; }

bool Input::GetMouseButton(int button) {
    if (button == 0) {
        if (S().settled) return false;
        auto it = S().pointers.find(0);
        return it != S().pointers.end() && it->second.held;
    }
    return GetKey(button == 1 ? KeyCode::Mouse1 : KeyCode::Mouse2);
}
bool Input::GetMouseButtonDown(int button) {
    if (button == 0) {
        if (S().settled) return false;
        auto it = S().pointers.find(0);
        return it != S().pointers.end() && it->second.pressedThisFrame;
    }
    return GetKeyDown(button == 1 ? KeyCode::Mouse1 : KeyCode::Mouse2);
}
bool Input::GetMouseButtonUp(int button) {
    if (button == 0) {
        if (S().settled) return false;
        auto it = S().pointers.find(0);
        return it != S().pointers.end() && it->second.releasedThisFrame;
    }
    return GetKeyUp(button == 1 ? KeyCode::Mouse1 : KeyCode::Mouse2);
}

Vec2 Input::mousePosition() { return S().mousePosition; }
Vec2 Input::mouseScrollDelta() { return S().wheel; }
int Input::touchCount() { return S().settled ? 0 : static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[index];
}
const std::string& Input::inputString() { return S().text; }

void Input::ProcessFrame() {
    auto& s = S();
    // A resting mouse would be listed (and raycast) each frame once hovering is switched on.
    if (s.settled && s.queue.empty() && !(s.mouseSeen && hoverPointer)) return;
    s.settled = false;  // what the dispatch below reads of the pointers is this frame's
    BeginFrame();
    while (!s.queue.empty()) {
        if (ConflictsWithThisFrame(s.queue.front())) break;
        RawEvent e = std::move(s.queue.front());
        s.queue.pop_front();
        Apply(e);
    }
    BuildTouches();
    // A scene loaded at the end of the last frame has not been laid out yet; raycasts need it.
    if (!s.current.empty()) RenderSystem::UpdateCanvasLayout(RenderSystem::ScreenSize());
    EventSystem::current()->Process();
    s.settled = s.current.empty() && s.pointers.empty() && !s.keyEdges && s.text.empty() && s.wheel.x == 0 &&
                s.wheel.y == 0;
}

void Input::Reset() {
    auto& s = S();
    s = InputState{};
    EventSystem::current()->Reset();
}

}  // namespace engine
