#pragma once
// Screen geometry of what a player reads and taps: the shown texts and buttons below an object and
// the pairs of them that lie over one another.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace testsupport {

// The object's path below `root`, for messages.
inline std::string PathBelow(const engine::GameObject* root, const engine::GameObject* go) {
    std::string path = go->name();
    for (engine::Transform* t = go->transform()->parent(); t && t->gameObject() != root; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// How far two rectangles overlap in both directions; a shared edge is no overlap.
inline bool Overlap(const engine::Rect& a, const engine::Rect& b, float tolerance = 1.f) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
    return w > tolerance && h > tolerance;
}

// Shown texts with something written and shown buttons below `root`, each with its screen rectangle.
struct Widget {
    const engine::GameObject* object;
    engine::Rect rect;
};

// What of the object's rectangle is seen: the part inside every clipping area above it.
inline engine::Rect SeenRect(const engine::GameObject* go) {
    engine::Rect r = go->rectTransform()->WorldRect();
    for (engine::Transform* t = go->transform()->parent(); t; t = t->parent()) {
        engine::GameObject* above = t->gameObject();
        if (!above->rectTransform() || (!above->GetComponent<engine::RectMask2D>() && !above->GetComponent<engine::Mask>())) continue;
        const engine::Rect clip = above->rectTransform()->WorldRect();
        const float x = std::max(r.x, clip.x), y = std::max(r.y, clip.y);
        r = {x, y, std::max(0.f, std::min(r.xMax(), clip.xMax()) - x), std::max(0.f, std::min(r.yMax(), clip.yMax()) - y)};
    }
    return r;
}

inline std::vector<Widget> ShownWidgets(engine::GameObject* root) {
    std::vector<Widget> out;
    for (engine::Text* text : root->GetComponentsInChildren<engine::Text>())
        if (text->enabled() && text->gameObject()->activeInHierarchy() && !text->text().empty() && text->gameObject()->rectTransform())
            out.push_back({text->gameObject(), SeenRect(text->gameObject())});
    for (engine::Selectable* button : root->GetComponentsInChildren<engine::Selectable>())
        if (button->enabled() && button->gameObject()->activeInHierarchy() && button->gameObject()->rectTransform())
            out.push_back({button->gameObject(), SeenRect(button->gameObject())});
    return out;
}

inline std::string Describe(const engine::Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) + ")";
}

// Every pair of shown widgets below `root` that overlap, as "A over B"; a widget and what lies
// inside it (a button and its label) are no pair.
inline std::vector<std::string> OverlappingWidgets(engine::GameObject* root) {
    const std::vector<Widget> widgets = ShownWidgets(root);
    auto related = [](const engine::GameObject* a, const engine::GameObject* b) {
        for (engine::Transform* t = b->transform(); t; t = t->parent())
            if (t->gameObject() == a) return true;
        for (engine::Transform* t = a->transform(); t; t = t->parent())
            if (t->gameObject() == b) return true;
        return false;
    };
    std::vector<std::string> pairs;
    for (size_t i = 0; i < widgets.size(); ++i)
        for (size_t j = i + 1; j < widgets.size(); ++j)
            if (!related(widgets[i].object, widgets[j].object) && Overlap(widgets[i].rect, widgets[j].rect))
                pairs.push_back(PathBelow(root, widgets[i].object) + " " + Describe(widgets[i].rect) + " over " +
                                PathBelow(root, widgets[j].object) + " " + Describe(widgets[j].rect));
    return pairs;
}

}  // namespace testsupport
