/*
 * Darkens the screen around a tutorial pointer and passes a tap on it to the tutorial's click
 * handling. Awake finds the cover, its panels and the pointer slots; OnTutorial then records the
 * shape, measures the hole from the pointer images and starts the fade. Update advances that fade,
 * and both it and AddOneFocus draw through LayCover, which reads the stored hole, shape and alpha.
 * The pointer images must be placed before OnTutorial runs, because the hole is measured there and
 * not again each frame.
 */
#include "tutorial/TargetTutorial.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tutorial/FocusCover.h"

REGISTER_COMPONENT(TargetTutorial);

namespace {

// Also the divisor in LayCover and the value of fadeTime_ that means finished, so it must stay
// above zero.
constexpr float FadeSeconds = 0.5f;

engine::Image* TapOf(engine::Image* reference) {
    if (!reference) return nullptr;
    engine::Transform* tap = reference->transform()->Find("Tap");
    return tap ? tap->gameObject()->GetComponent<engine::Image>() : nullptr;
}

// The order matters: null and destroyed images are ruled out before their game object is touched.
// An inactive parent also counts as not shown.
bool Shown(const engine::Image* image) { return image && !image->IsDestroyed() && image->gameObject()->activeInHierarchy(); }

}  // namespace

void TargetTutorial::Awake() {
    if (engine::Transform* cover = transform()->Find("Cover")) {
        _coverImage = engine::Handle<engine::Image>(cover->gameObject()->GetComponent<engine::Image>());
        covers = FindFocusPanels(cover->As<engine::RectTransform>());
    }
    if (!_coverImage) ReportBindingFailure("TargetTutorial: no Cover below " + gameObject()->name());
    // The reference images are the overlay's pointer slots, beside the mask.
    engine::GameObject* owner = transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    // Empty entries are kept as null handles, since the position in the list decides which shape
    // uses an image.
    if (owner->HasList("imgFocus"))
        for (const auto& go : owner->List("imgFocus"))
            imgFocus.emplace_back(go ? go->GetComponent<engine::Image>() : nullptr);
    for (const auto& reference : imgFocus)
        if (engine::Image* tap = TapOf(reference.get()))
            if (auto* button = tap->gameObject()->GetComponent<engine::Button>())
                button->onClick.AddListener([self = engine::Handle<TargetTutorial>(this)] {
                    if (self) self->OnClick();
                });
}

void TargetTutorial::OnTutorial(engine::Vec3 position, const std::any& data, std::function<void()> fn) {
    // fn is moved away here, so the check at the end has to read the callback member and not fn.
    ItemTutorialBase::OnTutorial(position, data, std::move(fn));
    SetTapTargets(true);
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. Even a
    // plain int 1 is no match for Circle, and the mask is then left as it was.
    if (const UIFocusTypeGM* s = std::any_cast<UIFocusTypeGM>(&data)) {
        // The shape has to be set first: AddOneFocus ends in LayCover, which cuts no hole while
        // the shape is none.
        ChangeShader(*s);
        AddOneFocus(*s);
    }
    // Without a callback taps fall through the holes to what lies below.
    if (!callback) SetTapTargets(false);
}

void TargetTutorial::OnClear() {
    callback = nullptr;
    shape = UIFocusTypeGM::none;
    hasHole_ = false;
    SetTapTargets(false);
    if (imgFocus.size() > 5 && imgFocus[5]) imgFocus[5]->gameObject()->SetActive(false);
    // This slot is hidden by colour alone; its object's active state, which Shown tests, is not
    // changed.
    if (imgFocus.size() > 4 && imgFocus[4]) imgFocus[4]->SetColor(engine::Color(0, 0, 0, 0));
    if (_coverImage) _coverImage->gameObject()->SetActive(false);
}

void TargetTutorial::ChangeShader(UIFocusTypeGM s) {
    if (static_cast<int>(s) < 0 || static_cast<int>(s) > 6) return;
    shape = s;
    if (_coverImage) _coverImage->gameObject()->SetActive(true);
}

void TargetTutorial::AddOneFocus(UIFocusTypeGM s) {
    auto reference = [this](size_t i) -> engine::Image* { return i < imgFocus.size() ? imgFocus[i].get() : nullptr; };
    std::vector<engine::Image*> holes;
    bool fade = true;
    coverAlpha = 0.75f;
    switch (s) {
        case UIFocusTypeGM::Circle: holes = {reference(0)}; break;
        case UIFocusTypeGM::TwoCircle:
            holes = {reference(0), reference(1)};
            // Without a fade the cover starts at its final alpha, here about 0.33, and fadeTime_
            // starts at its end, so Update has nothing to do.
            fade = false;
            coverAlpha = 85.f / 255.f;
            break;
        case UIFocusTypeGM::Button: holes = {reference(2)}; break;
        case UIFocusTypeGM::timeWait:
        case UIFocusTypeGM::Bubble: holes = {reference(3)}; break;
        case UIFocusTypeGM::ThreeCircle:
            holes = {reference(0), reference(1), reference(4)};
            fade = false;
            coverAlpha = 110.f / 255.f;
            break;
        default: break;
    }
    // One cut around every hole of the shape: the cover is four panels around it.
    hasHole_ = false;
    int circles = 0;
    auto* self = transform()->As<engine::RectTransform>();
    for (engine::Image* image : holes) {
        // Hidden images are skipped and not counted, so a TwoCircle with only one circle showing
        // ends up with a round hole.
        if (!Shown(image) || !self) continue;
        auto* rt = image->transform()->As<engine::RectTransform>();
        if (!rt) continue;
        const engine::Rect r = rt->rect();
        // A pointer shrunk to nothing (a second circle of scale 0) cuts no hole.
        if (rt->TransformPoint({r.x, r.y, 0}) == rt->TransformPoint({r.xMax(), r.yMax(), 0})) continue;
        ++circles;
        // All four corners are needed because a pointer may be rotated. For a 2 by 2 square turned
        // 45 degrees, two opposite corners share the same x and would give a box of zero width.
        for (engine::Vec2 corner : {engine::Vec2{r.x, r.y}, engine::Vec2{r.xMax(), r.yMax()}, engine::Vec2{r.x, r.yMax()},
                                    engine::Vec2{r.xMax(), r.y}}) {
            const engine::Vec3 local = self->InverseTransformPoint(rt->TransformPoint({corner.x, corner.y, 0}));
            if (!hasHole_) {
                // The first corner starts the box at zero size, so the origin is never drawn into
                // it. Corners (10, 20) and (30, 50) give {10, 20, 0, 0} and then {10, 20, 20, 30}.
                hole_ = {local.x, local.y, 0, 0};
                hasHole_ = true;
                continue;
            }
            const float x0 = std::min(hole_.x, local.x), y0 = std::min(hole_.y, local.y);
            const float x1 = std::max(hole_.xMax(), local.x), y1 = std::max(hole_.yMax(), local.y);
            hole_ = {x0, y0, x1 - x0, y1 - y0};
        }
    }
    if (!hasHole_) hole_ = {};
    const bool ofCircles = s == UIFocusTypeGM::Circle || s == UIFocusTypeGM::TwoCircle || s == UIFocusTypeGM::ThreeCircle;
    roundHole_ = ofCircles && circles == 1;
    fadeFrom_ = fade ? 0.f : coverAlpha;
    fadeTime_ = fade ? 0.f : FadeSeconds;
    LayCover();
}

void TargetTutorial::Update() {
    if (fadeTime_ >= FadeSeconds) return;
    // Unscaled time keeps the fade running while game time is paused. The clamp makes the last
    // step land exactly on coverAlpha, after which the early return stops further layout.
    fadeTime_ = std::min(FadeSeconds, fadeTime_ + engine::Time::unscaledDeltaTime);
    LayCover();
}

std::vector<engine::GameObject*> TargetTutorial::TapTargets() const {
    std::vector<engine::GameObject*> out;
    if (!callback) return out;
    // Slots 1 and 4, the second and third circles, are not offered; a shape of several circles is
    // tapped through its first one.
    for (size_t i : {0u, 2u, 3u}) {
        engine::Image* tap = i < imgFocus.size() ? TapOf(imgFocus[i].get()) : nullptr;
        if (Shown(tap) && tap->raycastTarget()) out.push_back(tap->gameObject());
    }
    return out;
}

void TargetTutorial::SetTapTargets(bool on) {
    for (size_t i : {0u, 2u, 3u})
        if (engine::Image* tap = i < imgFocus.size() ? TapOf(imgFocus[i].get()) : nullptr) tap->SetRaycastTarget(on);
}

void TargetTutorial::LayCover() {
    auto* self = transform()->As<engine::RectTransform>();
    auto* cover = _coverImage ? _coverImage->transform()->As<engine::RectTransform>() : nullptr;
    if (!self || !cover) return;
    // The panels are laid out inside the cover, whose rectangle need not be the mask's: the hole is
    // taken into the cover's own space first.
    const engine::Vec3 low = cover->InverseTransformPoint(self->TransformPoint({hole_.x, hole_.y, 0}));
    const engine::Vec3 high = cover->InverseTransformPoint(self->TransformPoint({hole_.xMax(), hole_.yMax(), 0}));
    // Linear blend: fading from 0 to 0.75, a fadeTime_ of 0.25 gives 0.375.
    const float alpha = fadeFrom_ + (coverAlpha - fadeFrom_) * (fadeTime_ / FadeSeconds);
    // The corners are sorted again because a mirrored scale between the two spaces can swap low
    // and high, which would make the width or height negative.
    const float x0 = std::min(low.x, high.x), y0 = std::min(low.y, high.y);
    const engine::Rect hole{x0, y0, std::max(low.x, high.x) - x0, std::max(low.y, high.y) - y0};
    const bool cut = hasHole_ && shape != UIFocusTypeGM::none;
    LayFocusCover(cover, covers, cut ? &hole : nullptr, alpha);
    // One circle's hole is round, also a pair whose second circle shrank to nothing; the rectangle
    // shapes and the unions of circles stay square.
    LayRoundEdges(cover, covers, roundEdges, cut && roundHole_ ? &hole : nullptr, alpha);
}
