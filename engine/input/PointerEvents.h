#pragma once
// Pointer events for UI and world objects: the event data, the handler interfaces a Behaviour
// inherits to receive them, the EventSystem that raycasts and dispatches each frame, and
// EventTrigger for handlers given as functions.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/loop/Lifecycle.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    Vec2 scrollDelta;
    Vec3 worldPosition;           // where a world object was hit (through the main camera)
    Handle<GameObject> pointerEnter;
    Handle<GameObject> pointerPress;    // the object that took the press
    Handle<GameObject> rawPointerPress; // the object under the pointer at the press
    Handle<GameObject> pointerDrag;
    Handle<GameObject> pointerCurrentRaycast;
    int clickCount = 0;
    float clickTime = -1.f;
    int button = 0;               // 0 left / touch
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;
    void Use() { used = true; }
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect() = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect() = 0; };

// Finds and calls handlers. An object handles an event when one of its active, enabled
// behaviours implements the interface.
struct ExecuteEvents {
    template <class I> static bool CanHandle(const GameObject* go);
    // The first of `go` and its ancestors that handles I.
    template <class I> static GameObject* GetEventHandler(GameObject* go);
    // Calls every I on `go`; returns whether there was one.
    template <class I> static bool Execute(GameObject* go, const std::function<void(I&)>& call);
    template <class I> static GameObject* ExecuteHierarchy(GameObject* go, const std::function<void(I&)>& call);
};

// Raycasts each pointer against UI (front-most first), then world colliders, and dispatches the
// press, click, drag, hover and scroll events. There is always exactly one.
class EventSystem {
public:
    static EventSystem* current();

    float dragThreshold = 10.f;  // pixels a press must move before it becomes a drag
    float doubleClickTime = 0.3f;

    GameObject* currentSelected() const { return selected_.get(); }
    void SetSelected(GameObject* go);
    // Whether the pointer was over a UI element at this frame's input phase.
    bool IsPointerOverUI(int pointerId = 0) const;
    // The UI or world object hit at a screen point (UI first), null when nothing is there.
    GameObject* Raycast(Vec2 screen, bool* overUI = nullptr, Vec3* worldPoint = nullptr) const;
    GameObject* RaycastUI(Vec2 screen) const;
    GameObject* RaycastWorld(Vec2 screen, Vec3* worldPoint = nullptr) const;

    // Engine-internal: the input phase calls these.
    void Process();
    void Reset();

private:
    void ProcessPress(PointerEventData& e, GameObject* hit);
    void ProcessMove(PointerEventData& e);
    void ProcessRelease(PointerEventData& e, GameObject* hit);
    void ProcessHover(PointerEventData& e, GameObject* hit);
    void ProcessScroll(Vec2 screen, Vec2 wheel);

    // The last raycast of each pointer: a pointer resting on a screen that did not change hits the
    // same object again.
    struct RaycastMemo {
        bool valid = false;
        Vec2 position;
        long changedFrames = 0;
        Handle<GameObject> hit;
        bool hadHit = false;
        bool overUI = false;
        Vec3 worldPosition;
    };
    GameObject* RaycastPointer(int id, Vec2 screen, bool resting, bool& overUI, Vec3& worldPoint);

    std::map<int, PointerEventData> pointers_;
    std::map<int, bool> overUI_;
    std::map<int, RaycastMemo> memos_;
    Handle<GameObject> selected_;
};

inline bool IsPointerOverUI(int pointerId = 0) { return EventSystem::current()->IsPointerOverUI(pointerId); }

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Scroll };

// Pointer handlers given as functions, per event type.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler,
                     public IPointerUpHandler, public IPointerClickHandler, public IBeginDragHandler,
                     public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    using Callback = std::function<void(PointerEventData&)>;
    EventTrigger() { receivesFrameCalls_ = false; }

    void Add(EventTriggerType type, Callback fn) { callbacks_[type].push_back(std::move(fn)); }
    void Clear(EventTriggerType type) { callbacks_.erase(type); }
    void Clear() { callbacks_.clear(); }
    bool Has(EventTriggerType type) const {
        auto it = callbacks_.find(type);
        return it != callbacks_.end() && !it->second.empty();
    }

    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
    void OnScroll(PointerEventData& e) override { Fire(EventTriggerType::Scroll, e); }

    std::unique_ptr<Component> Clone() const override;

private:
    void Fire(EventTriggerType type, PointerEventData& e);
    std::map<EventTriggerType, std::vector<Callback>> callbacks_;
};

// ---- templates ----

template <class I> bool ExecuteEvents::CanHandle(const GameObject* go) {
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return false;
    for (auto& c : go->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (b && b->isActiveAndEnabled() && dynamic_cast<I*>(b)) return true;
    }
    return false;
}

template <class I> GameObject* ExecuteEvents::GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
        if (CanHandle<I>(g)) return g;
    return nullptr;
}

template <class I> GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* go, const std::function<void(I&)>& call) {
    GameObject* target = GetEventHandler<I>(go);
    if (target) Execute<I>(target, call);
    return target;
}

template <class I> bool ExecuteEvents::Execute(GameObject* go, const std::function<void(I&)>& call) {
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return false;
    // Handles: a handler may destroy its own object or its neighbours.
    std::vector<Handle<Behaviour>> targets;
    for (auto& c : go->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (b && b->isActiveAndEnabled() && dynamic_cast<I*>(b)) targets.emplace_back(b);
    }
    for (auto& h : targets) {
        Behaviour* b = h.get();
        if (!b || !b->isActiveAndEnabled()) continue;
        I* handler = dynamic_cast<I*>(b);
        Lifecycle::Call(b, "pointer event", [&] { call(*handler); });
    }
    return !targets.empty();
}

}  // namespace engine
