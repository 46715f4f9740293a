#include "effects/ScrollAnimController.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"

namespace Grillmoor::Base::Animation::Scroll {

REGISTER_COMPONENT_AS(ScrollAnimController, "ScrollAnimController");
REGISTER_COMPONENT_AS(ScrollItem, "ScrollItem");

namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

bool ScrollAnimController::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"scrollRect", "content", "midLeft", "midRight"}, error) &&
           engine::ReadProp(props, "scrollRect", scrollPath_, error) &&
           engine::ReadProp(props, "content", contentPath_, error) &&
           engine::ReadProp(props, "midLeft", leftPath_, error) &&
           engine::ReadProp(props, "midRight", rightPath_, error);
}

void ScrollAnimController::Awake() {
    if (!scrollPath_.empty()) scrollRect = engine::Handle<engine::ScrollRect>(Require<engine::ScrollRect>(scrollPath_));
    if (!contentPath_.empty()) content = engine::Handle<engine::GameObject>(RequireChild(contentPath_));
    if (!leftPath_.empty())
        if (engine::GameObject* o = RequireChild(leftPath_)) midLeft = engine::Handle<engine::Transform>(o->transform());
    if (!rightPath_.empty())
        if (engine::GameObject* o = RequireChild(rightPath_))
            midRight = engine::Handle<engine::Transform>(o->transform());
}

void ScrollAnimController::Init() {
    Init_Item();
    Init_Collider();
    Invoke("Active", [this] { Active(); }, 0.1f);
}

void ScrollAnimController::Init_Item() {
    if (!content) return;
    for (ScrollItem* item : content->GetComponentsInChildren<ScrollItem>())
        if (ColliderChild* child = item->Init(this)) watched_.push_back({engine::Handle<ColliderChild>(child)});
}

void ScrollAnimController::Init_Collider() { col = engine::Handle<engine::RectTransform>(gameObject()->rectTransform()); }

bool ScrollAnimController::Is_OnScreen(engine::Vec3 position) const {
    if (!midLeft || !midRight) return false;
    return midLeft->position().x <= position.x && position.x <= midRight->position().x;
}

void ScrollAnimController::LateUpdate() {
    if (!col) return;
    const engine::Rect area = col->WorldRect();
    for (Watched& w : watched_) {
        ColliderChild* child = w.child.get();
        if (!child || !child->gameObject()->activeInHierarchy()) continue;
        engine::RectTransform* rect = child->gameObject()->rectTransform();
        const bool now = rect && Overlap(area, rect->WorldRect());
        const bool was = w.known && w.overlapping;
        w.known = true;
        w.overlapping = now;
        if (now && !was) OnEnter(*child);
        else if (!now && was) child->Is_OnScreen();
    }
}

void ScrollAnimController::OnEnter(ColliderChild& child) {
    if (!isActive || child.isOnScreen) return;
    child.isOnScreen = true;
    child.Do_Anim();
}

bool ScrollItem::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"holder"}, error) && engine::ReadProp(props, "holder", holderPath_, error);
}

void ScrollItem::Awake() {
    if (holderPath_.empty()) return;
    if (engine::GameObject* o = RequireChild(holderPath_)) holder = engine::Handle<engine::Transform>(o->transform());
}

ColliderChild* ScrollItem::Init(ScrollAnimController* owner) {
    controller = engine::Handle<ScrollAnimController>(owner);
    rectTransform = engine::Handle<engine::RectTransform>(gameObject()->rectTransform());
    if (!holder) holder = engine::Handle<engine::Transform>(transform());
    baseScale = holder->localScale();
    engine::GameObject* go = engine::GameObject::Create("Collider", transform(), true);
    engine::RectTransform* rect = go->rectTransform();
    rect->SetLocalPosition(engine::Vec3::Zero());
    if (rectTransform) rect->SetSize(rectTransform->size());
    rect->SetLocalScale({1, 1, 1});
    col = engine::Handle<engine::RectTransform>(rect);
    auto* child = go->AddComponent<ColliderChild>();
    child->Init(this);
    return child;
}

bool ScrollItem::Is_OnScreen() const { return controller && controller->Is_OnScreen(transform()->position()); }

void ScrollItem::Do_Anim() {
    if (!holder) return;
    engine::Transform* t = holder.get();
    engine::Tweens::Kill(t);
    t->SetLocalScale(engine::Vec3{1, 1, 1} * 0.5f);
    engine::Tweens::Scale(t, baseScale, time).SetEase(engine::Ease::OutBack).SetTarget(t);
}

void ColliderChild::Init(ScrollItem* item) {
    controller = engine::Handle<ScrollItem>(item);
    Is_OnScreen();
}

void ColliderChild::Is_OnScreen() {
    if (controller) isOnScreen = controller->Is_OnScreen();
}

void ColliderChild::Do_Anim() {
    if (controller) controller->Do_Anim();
}

}  // namespace Grillmoor::Base::Animation::Scroll
