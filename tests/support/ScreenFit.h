#pragma once
// A screen as a player sees it in a window of a given size: every text and button lies on the screen
// and inside the panel it belongs to (corner buttons may stand over the panel's edge), every text
// holds its words in its box, nothing shows an unfilled "{0}", and no two of them lie over another.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/WidgetLayout.h"

namespace testsupport {

// The window sizes a screen is checked at: the default one and the small one the testers use.
struct WindowSize {
    int width, height;
};
inline constexpr WindowSize CheckedWindows[] = {{1280, 720}, {960, 540}};

inline void SetWindow(WindowSize size) { engine::SystemInfo::SetScreen(size.width, size.height, 96); }

// The outermost canvas above the object, whose rectangle is the screen.
inline engine::GameObject* CanvasOf(engine::GameObject* go) {
    engine::GameObject* found = nullptr;
    for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::Canvas>()) found = t->gameObject();
    return found;
}

inline bool Inside(const engine::Rect& r, const engine::Rect& box, float tolerance = 1.f) {
    return r.x >= box.x - tolerance && r.y >= box.y - tolerance && r.xMax() <= box.xMax() + tolerance &&
           r.yMax() <= box.yMax() + tolerance;
}

// The faults of what is shown below `root`: `screen` is the canvas's rectangle, `panel` the popup's
// box; widgets named in `corners` need only stay on the screen.
inline std::vector<std::string> ScreenFaults(engine::GameObject* root, engine::GameObject* canvas, engine::GameObject* panel,
                                             std::initializer_list<const char*> corners = {}) {
    std::vector<std::string> faults;
    const engine::Rect screen = canvas->rectTransform()->WorldRect();
    const engine::Rect box = panel->rectTransform()->WorldRect();
    auto* c = canvas->GetComponent<engine::Canvas>();
    const float scale = c ? c->scaleFactor() : 1.f;
    for (const Widget& w : ShownWidgets(root)) {
        if (w.rect.width <= 0 || w.rect.height <= 0) continue;  // scrolled out of its view
        if (Inside(screen, w.rect)) continue;                     // a backdrop over the whole screen
        const std::string where = PathBelow(root, w.object) + " " + Describe(w.rect);
        const bool corner = std::any_of(corners.begin(), corners.end(), [&](const char* n) { return w.object->name() == n; });
        if (!Inside(w.rect, screen)) faults.push_back(where + " leaves the screen " + Describe(screen));
        else if (!corner && !Inside(w.rect, box)) faults.push_back(where + " leaves the panel " + Describe(box));
        auto* text = w.object->GetComponent<engine::Text>();
        if (!text) continue;
        if (text->text().find("{0}") != std::string::npos) faults.push_back(where + " shows \"" + text->text() + "\"");
        const engine::Vec2 size = text->rectTransform()->size() * scale;
        const engine::TextLayout layout = engine::LayoutText(*text, {0, 0, size.x, size.y}, scale);
        if (!layout.fits || layout.brokeWord)
            faults.push_back(where + " cannot hold \"" + text->text() + "\"" + (layout.brokeWord ? " (breaks a word)" : ""));
    }
    // A backdrop that takes taps beside the panel lies under everything by design.
    std::vector<Widget> widgets = ShownWidgets(root);
    widgets.erase(std::remove_if(widgets.begin(), widgets.end(), [&](const Widget& w) { return Inside(screen, w.rect); }),
                  widgets.end());
    auto related = [](const engine::GameObject* a, const engine::GameObject* b) {
        for (engine::Transform* t = b->transform(); t; t = t->parent())
            if (t->gameObject() == a) return true;
        for (engine::Transform* t = a->transform(); t; t = t->parent())
            if (t->gameObject() == b) return true;
        return false;
    };
    for (size_t i = 0; i < widgets.size(); ++i)
        for (size_t j = i + 1; j < widgets.size(); ++j)
            if (!related(widgets[i].object, widgets[j].object) && Overlap(widgets[i].rect, widgets[j].rect))
                faults.push_back(PathBelow(root, widgets[i].object) + " " + Describe(widgets[i].rect) + " over " +
                                 PathBelow(root, widgets[j].object) + " " + Describe(widgets[j].rect));
    return faults;
}

inline std::string Listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

}  // namespace testsupport
