/*
 * Turns the frame's pointer list into hover, press, drag, click and scroll calls on game objects.
 * Input::ProcessFrame calls Process after it has rebuilt that list. For each listed pointer,
 * Process finds the object under it, UI before world, and feeds the result to the hover, press,
 * move and release steps, whose order decides the order handlers see. What one step must tell a
 * later one, such as the pressed or dragged object, stays in a record kept per pointer between
 * frames, while the selection is shared by all pointers. EventTrigger, at the end, passes events
 * on to callbacks registered by type.
 */
#include "engine/input/PointerEvents.h"

#include <algorithm>
#include <set>

#include "engine/input/Input.h"
#include "engine/input/InputPointers.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Decides which colliders RaycastWorld may hit. Selection handlers are not in the list, so an
// object that implements only ISelectHandler does not count here.
bool HandlesAnyPointerEvent(const GameObject* go) {
    return ExecuteEvents::CanHandle<IPointerDownHandler>(go) || ExecuteEvents::CanHandle<IPointerUpHandler>(go) ||
           ExecuteEvents::CanHandle<IPointerClickHandler>(go) || ExecuteEvents::CanHandle<IBeginDragHandler>(go) ||
           ExecuteEvents::CanHandle<IDragHandler>(go) || ExecuteEvents::CanHandle<IPointerEnterHandler>(go) ||
           ExecuteEvents::CanHandle<IPointerExitHandler>(go) || ExecuteEvents::CanHandle<IScrollHandler>(go);
}

bool AnyAncestorHandles(GameObject* go) {
    // The walk starts at the object itself, so a bare collider under a parent with a handler still
    // counts as a target.
    for (GameObject* g = go; g; g = g->parent())
        if (HandlesAnyPointerEvent(g)) return true;
    return false;
}

// Lists the object first and its root last; null gives an empty list, which ProcessHover relies on
// when a pointer enters from or leaves to nothing.
std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> out;
    for (GameObject* g = go; g; g = g->parent()) out.push_back(g);
    return out;
}

}  // namespace

EventSystem* EventSystem::current() {
    static EventSystem system;
    return &system;
}

// Forgets all pointer state silently: no exit, end-drag or deselect handler is called.
void EventSystem::Reset() {
    pointers_.clear();
    overUI_.clear();
    memos_.clear();
    selected_.Reset();
}

void EventSystem::SetSelected(GameObject* go) {
    if (selected_.get() == go) return;
    GameObject* old = selected_.get();
    // The new selection is stored before any handler runs, so a handler that asks or selects again
    // sees it. If A's OnDeselect selects C while B is being selected, the check below finds C
    // instead of B and B gets no OnSelect.
    selected_ = go;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (go && selected_.get() == go)
        ExecuteEvents::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

// Answers from the last Process call, without a new raycast; a pointer with no record counts as
// not over UI.
bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto it = overUI_.find(pointerId);
    return it != overUI_.end() && it->second;
}

GameObject* EventSystem::RaycastUI(Vec2 screen) const {
    std::vector<Canvas*> canvases = Canvas::SortedCanvases();
    std::vector<Graphic*> graphics;
    // Both loops run backwards, so the last canvas and the last graphic collected are tested
    // first, and the first one to accept the point wins. The winner needs no event handler: a
    // plain graphic also keeps the pointer from reaching the world behind it.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        if (!*c || !(*c)->isActiveAndEnabled()) continue;
        graphics.clear();
        (*c)->CollectGraphics(graphics);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic* graphic = *g;
            // RaycastHit covers raycastTarget, the rect, mask clipping and blocking groups.
            if (!graphic->isActiveAndEnabled() || !graphic->RaycastHit(screen)) continue;
            return graphic->gameObject();
        }
    }
    return nullptr;
}

GameObject* EventSystem::RaycastWorld(Vec2 screen, Vec3* worldPoint) const {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    Vec3 world = cam->ScreenToWorldPoint(Vec3{screen.x, screen.y, 0});
    // Filled in before the colliders are tested, so the caller gets the point even when nothing is
    // hit. Without a main camera it stays untouched.
    if (worldPoint) *worldPoint = world;
    struct Candidate {
        GameObject* go;
        int layer;
        int order;
        float z;
    };
    std::vector<Candidate> hits;
    for (Collider2D* c : Physics2DQuery::OverlapPointAll(world.xy())) {
        GameObject* go = c->gameObject();
        if (!AnyAncestorHandles(go)) continue;
        // Without an enabled sprite renderer, a collider competes as order 0 on the Default layer.
        Candidate k{go, SortingLayerOrder("Default"), 0, c->transform()->position().z};
        if (auto* sr = go->GetComponent<SpriteRenderer>(); sr && sr->enabled()) {
            k.layer = SortingLayerOrder(sr->sortingLayerName);
            k.order = sr->sortingOrder;
        }
        hits.push_back(k);
    }
    if (hits.empty()) return nullptr;
    // Front-most: the highest sorting layer and order; nearer the camera (smaller z) on a tie.
    auto front = std::max_element(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) {
        // The comparison answers "a is behind b". With equal layers, order 5 beats order 3; with
        // equal orders too, z 1 beats z 2 because the z test is reversed.
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.z > b.z;
    });
    return front->go;
}

GameObject* EventSystem::Raycast(Vec2 screen, bool* overUI, Vec3* worldPoint) const {
    // A UI hit ends the search before the world is tried, and worldPoint then keeps whatever value
    // the caller had in it.
    if (GameObject* ui = RaycastUI(screen)) {
        if (overUI) *overUI = true;
        return ui;
    }
    if (overUI) *overUI = false;
    return RaycastWorld(screen, worldPoint);
}

void EventSystem::Process() {
    std::set<int> seen;
    // Copy: handlers may inject input or create objects.
    std::vector<PointerState> pointers = CurrentPointers();
    for (const PointerState& p : pointers) {
        seen.insert(p.id);
        // Created when the pointer is first seen and then reused, so press, drag and hover state
        // carry over from earlier frames; only the fields set below are refreshed.
        PointerEventData& e = pointers_[p.id];
        e.pointerId = p.id;
        e.position = p.position;
        e.delta = p.delta;
        e.used = false;
        bool ui = false;
        GameObject* hit = RaycastPointer(p.id, p.position, !p.pressedThisFrame && !p.releasedThisFrame, ui, e.worldPosition);
        overUI_[p.id] = ui;
        e.pointerCurrentRaycast = hit;

        if (p.pressedThisFrame) {
            // Hover is updated before the press so that an object gets its enter call before its
            // pointer-down.
            ProcessHover(e, hit);
            ProcessPress(e, hit);
        }
        // Runs before the release, so the last stretch of movement can still start or continue a
        // drag before ProcessRelease ends it.
        if (p.held || p.releasedThisFrame) ProcessMove(e);
        if (p.releasedThisFrame) {
            ProcessRelease(e, hit);
            // A finger that lifts leaves whatever it was over; the mouse keeps hovering.
            ProcessHover(e, p.id == 0 ? hit : nullptr);
        } else {
            ProcessHover(e, hit);
        }
    }
    // Pointers gone without a release (the filter dropped them) leave their hover and drag.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (seen.count(it->first)) { ++it; continue; }
        PointerEventData& e = it->second;
        if (e.dragging && e.pointerDrag)
            ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
        ProcessHover(e, nullptr);
        overUI_.erase(it->first);
        memos_.erase(it->first);
        it = pointers_.erase(it);
    }
    // Scrolling uses the mouse position directly and does not depend on the mouse being in the
    // pointer list.
    Vec2 wheel = Input::mouseScrollDelta();
    if (wheel.x != 0 || wheel.y != 0) ProcessScroll(Input::mousePosition(), wheel);
}

GameObject* EventSystem::RaycastPointer(int id, Vec2 screen, bool resting, bool& overUI, Vec3& worldPoint) {
    RaycastMemo& memo = memos_[id];
    const long changes = RenderSystem::changedFrames();
    GameObject* remembered = memo.hit.get();
    // The remembered answer is reused only for a pointer that is neither pressed nor released this
    // frame, has not moved, and sees the same changedFrames count. hadHit tells "nothing was
    // there" from "the object has since gone": a null handle with hadHit set forces a new raycast,
    // as does an object that became inactive.
    if (resting && memo.valid && memo.position == screen && memo.changedFrames == changes &&
        (remembered || !memo.hadHit) && (!remembered || remembered->activeInHierarchy())) {
        overUI = memo.overUI;
        worldPoint = memo.worldPosition;
        return remembered;
    }
    GameObject* hit = Raycast(screen, &overUI, &worldPoint);
    memo.valid = true;
    memo.position = screen;
    memo.changedFrames = changes;
    memo.hit = hit;
    memo.hadHit = hit != nullptr;
    memo.overUI = overUI;
    memo.worldPosition = worldPoint;
    return hit;
}

void EventSystem::ProcessPress(PointerEventData& e, GameObject* hit) {
    e.eligibleForClick = true;
    // Movement within the press frame is not dragged. If a pointer goes down at x 100 and moves to
    // 130 in one frame, it arrives with position 130 and delta 30; pressPosition becomes 130 and
    // delta 0, so ProcessMove measures a distance of 0 and sends no OnDrag.
    e.delta = {};
    e.dragging = false;
    e.pressPosition = e.position;
    e.rawPointerPress = hit;

    // Pressing elsewhere takes the selection away (an input field loses focus).
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    if (selected_ && selectable != selected_.get()) SetSelected(nullptr);

    // The object that takes the pointer-down owns the press. If none does, the click handler owns
    // it, so an object that handles only clicks can still be clicked.
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    const float now = Time::unscaledTime;
    if (pressed && e.pointerPress.id() == pressed->GetInstanceID() && now - e.clickTime < doubleClickTime) ++e.clickCount;
    else e.clickCount = 1;
    e.clickTime = now;
    e.pointerPress = pressed;

    // The drag target is fixed at the press; later moves go to it even when the pointer is over
    // something else.
    e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (e.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(e.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::ProcessMove(PointerEventData& e) {
    if (!e.pointerDrag) return;
    if (!e.dragging) {
        // The threshold only gates the start: with a threshold of 10, a distance of 9 waits and 10
        // begins the drag. After that, any nonzero delta is sent, even if the pointer returns to
        // where it was pressed.
        if (Vec2::Distance(e.position, e.pressPosition) < dragThreshold) return;
        e.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(e.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        // A drag that starts on something else (a list under a button) cancels that press.
        if (e.pointerPress && e.pointerPress.id() != e.pointerDrag.id()) {
            ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            e.eligibleForClick = false;
            // With the press cleared, ProcessRelease sends neither a second OnPointerUp nor a
            // click. When one object handles both press and drag, this branch is skipped and a
            // click can still follow the drag.
            e.pointerPress.Reset();
            e.rawPointerPress.Reset();
        }
    }
    if (e.dragging && e.pointerDrag && (e.delta.x != 0 || e.delta.y != 0))
        ExecuteEvents::Execute<IDragHandler>(e.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::ProcessRelease(PointerEventData& e, GameObject* hit) {
    if (GameObject* pressed = e.pointerPress.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        // A click needs the release to lead to the same object that owns the press; sliding off a
        // button before lifting gives it only OnPointerUp.
        GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        if (e.eligibleForClick && clickTarget == pressed)
            ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (e.dragging && e.pointerDrag)
        ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.eligibleForClick = false;
    e.dragging = false;
    e.pointerPress.Reset();
    e.rawPointerPress.Reset();
    e.pointerDrag.Reset();
}

void EventSystem::ProcessHover(PointerEventData& e, GameObject* hit) {
    GameObject* old = e.pointerEnter.get();
    // Nothing to do if the target is unchanged. A null hit goes on when the handle was set but its
    // object is gone, so that the stale handle is reset below.
    if (old == hit && (hit || !e.pointerEnter.WasSet())) return;
    std::vector<GameObject*> oldChain = Chain(old);
    std::vector<GameObject*> newChain = Chain(hit);
    auto contains = [](const std::vector<GameObject*>& v, GameObject* g) { return std::find(v.begin(), v.end(), g) != v.end(); };
    // Only the objects that differ between the two chains are told: moving from one button to its
    // sibling exits the first and enters the second, while their shared parent hears nothing.
    // Handles are kept instead of raw pointers because an earlier handler may destroy a later
    // object in the list.
    std::vector<Handle<GameObject>> exits, enters;
    for (GameObject* g : oldChain)
        if (!contains(newChain, g)) exits.emplace_back(g);
    for (GameObject* g : newChain)
        if (!contains(oldChain, g)) enters.emplace_back(g);
    e.pointerEnter = hit;
    if (!hit) e.pointerEnter.Reset();
    for (auto& h : exits)
        if (GameObject* g = h.get()) ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
    for (auto& h : enters)
        if (GameObject* g = h.get()) ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& x) { x.OnPointerEnter(e); });
}

void EventSystem::ProcessScroll(Vec2 screen, Vec2 wheel) {
    // A separate event record keeps scrolling from disturbing the mouse's press, drag and hover
    // state.
    PointerEventData e;
    e.pointerId = 0;
    e.position = screen;
    e.scrollDelta = wheel;
    GameObject* hit = Raycast(screen, nullptr, &e.worldPosition);
    e.pointerCurrentRaycast = hit;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(e); });
}

// ---- EventTrigger ----

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    // An event type with no registered callbacks is ignored.
    auto it = callbacks_.find(type);
    if (it == callbacks_.end()) return;
    std::vector<Callback> calls = it->second;  // a callback may change the list
    for (auto& fn : calls)
        if (fn) Lifecycle::Call(this, "EventTrigger callback", [&] { fn(e); });
}

std::unique_ptr<Component> EventTrigger::Clone() const {
    auto copy = std::make_unique<EventTrigger>();
    CopyIdentityTo(*copy);
    // The clone gets its own copy of the lists, so callbacks added to one later do not appear in
    // the other.
    copy->callbacks_ = callbacks_;
    return copy;
}

}  // namespace engine
