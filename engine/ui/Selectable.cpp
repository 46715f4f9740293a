#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "engine/core/JsonValues.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

GameObject* ResolveRelativePath(GameObject* from, std::string_view path) {
    GameObject* go = from;
    while (go && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            go = go->parent();
            continue;
        }
        GameObject* next = nullptr;
        for (auto& child : go->children())
            if (!child->IsDestroyed() && child->name() == part) {
                next = child.get();
                break;
            }
        go = next;
    }
    return go;
}

std::string RelativePathTo(const GameObject* from, const GameObject* to) {
    if (!from || !to) return {};
    std::string path;
    for (const GameObject* g = to; g; g = g->parent()) {
        if (g == from) return path.empty() ? "." : path;
        path = path.empty() ? g->name() : g->name() + "/" + path;
    }
    return {};
}

bool Selectable::IsInteractable() const {
    return interactable && groups_.Interactable(gameObject());
}

SelectionState Selectable::currentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != 0) return;
    if (IsInteractable()) EventSystem::current()->SetSelected(gameObject());
    pointerDown_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != 0) return;
    pointerDown_ = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTransition();
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    ApplyTransition();
}

Graphic* Selectable::ResolveTargetGraphic() const {
    if (Graphic* g = targetGraphic.Get(this)) return g;
    // Buttons ask every frame; a graphic that comes or goes moves the tree generation, and one
    // that dies moves the activity generation, so while both hold the answer does too. Never zero
    // once this button exists: making it moved the activity generation.
    const uint64_t at = TreeGeneration() + ActivityGeneration();
    if (ownGraphicAt_ != at) [[unlikely]] {
        ownGraphic_ = GetComponent<Graphic>();
        ownGraphicAt_ = at;
    }
    return ownGraphic_;
}

namespace {

// Both pairs equal as floats compare (a zero of either sign, never a NaN): asked by every button
// on every frame, four lanes at once.
bool SameColors(const Color& a, const Color& b, const Color& c, const Color& d) {
#if defined(__SSE__)
    static_assert(sizeof(Color) == 4 * sizeof(float));
    const __m128 same = _mm_and_ps(_mm_cmpeq_ps(_mm_loadu_ps(&a.r), _mm_loadu_ps(&b.r)),
                                   _mm_cmpeq_ps(_mm_loadu_ps(&c.r), _mm_loadu_ps(&d.r)));
    return _mm_movemask_ps(same) == 0xF;
#else
    return a == b && c == d;
#endif
}

// Out of line: a frame that changes no tint makes no call.
[[gnu::noinline]] void Retint(Graphic& g, Color tint, bool& tinted, Color& base, Color& lastApplied, Color& lastTint) {
    // Someone else set the colour since our last tint: that is the new base.
    if (!tinted || !(g.color() == lastApplied)) base = g.color();
    g.SetColor({base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a});
    lastApplied = g.color();
    lastTint = tint;
    tinted = true;
}

}  // namespace

void Selectable::ApplyTransition() {
    if (transition != SelectableTransition::ColorTint) return;
    Graphic* g = ResolveTargetGraphic();
    if (!g) return;
    const Color* tint = &normalColor;
    switch (currentState()) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: tint = &highlightedColor; break;
        case SelectionState::Pressed: tint = &pressedColor; break;
        case SelectionState::Disabled: tint = &disabledColor; break;
    }
    // The same tint over a colour nobody else touched would write back what the graphic holds.
    if (tinted_ && SameColors(g->color(), lastApplied_, *tint, lastTint_)) return;
    Retint(*g, *tint, tinted_, baseColor_, lastApplied_, lastTint_);
}

bool Selectable::ConfigureSelectable(const Json& props, std::string& error) {
    if (!ReadProp(props, "interactable", interactable, error)) return false;
    if (props.contains("transition")) {
        std::string t;
        if (!ReadString(props["transition"], t) || (t != "none" && t != "colorTint")) {
            error = "transition must be \"none\" or \"colorTint\"";
            return false;
        }
        transition = t == "none" ? SelectableTransition::None : SelectableTransition::ColorTint;
    }
    if (!ReadProp(props, "targetGraphic", targetGraphic.path, error)) return false;
    const std::pair<const char*, Color*> colors[] = {{"normalColor", &normalColor}, {"highlightedColor", &highlightedColor},
                                                     {"pressedColor", &pressedColor}, {"disabledColor", &disabledColor}};
    for (auto& [key, target] : colors)
        if (props.contains(key) && !ReadColor(props[key], *target)) {
            error = std::string(key) + " must be a colour";
            return false;
        }
    return true;
}

void Selectable::CopySelectableTo(Selectable& s) const {
    CopyIdentityTo(s);
    s.interactable = interactable;
    s.transition = transition;
    s.targetGraphic = targetGraphic.CloneFor(this);
    s.normalColor = normalColor;
    s.highlightedColor = highlightedColor;
    s.pressedColor = pressedColor;
    s.disabledColor = disabledColor;
}

}  // namespace engine
