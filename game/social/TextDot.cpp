/*
 * Lays out a row of two labels with dots between them. Awake looks up the three labels, and
 * UpdateUI measures the outer two, sizes them and stretches the dot label over the gap. UpdateUI
 * has to run after Awake, and again after a text changes.
 */
#include "social/TextDot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TextDot);

namespace {

// Gives null for a missing root, child or Text, so an incomplete row ends in the early return of
// UpdateUI.
engine::Text* Label(engine::Transform* root, std::string_view path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

void SetWidth(engine::Text& text, float width) {
    if (engine::RectTransform* rect = text.gameObject()->rectTransform()) rect->SetSizeDeltaX(width);
}

}  // namespace

void TextDot::Awake() {
    txtBegin = engine::Handle<engine::Text>(Label(transform(), "Begin"));
    txtEnd = engine::Handle<engine::Text>(Label(transform(), "End"));
    txtDot = engine::Handle<engine::Text>(Label(transform(), "Dot"));
}

float TextDot::PreferredWidth(const engine::Text& text) {
    return engine::Fonts::MeasureWidth(engine::Fonts::Resolve(text.font()), text.fontSize(), text.bold(), text.PlainText());
}

void TextDot::UpdateUI() {
    engine::Text* begin = txtBegin.get();
    engine::Text* end = txtEnd.get();
    engine::Text* dot = txtDot.get();
    if (!begin || !end || !dot) return;
    float a = PreferredWidth(*begin);
    const float e = PreferredWidth(*end);
    // A long text is held to its limit; the dots still start where the begin text ends.
    a = std::min(a, MaxBeginTextWidth);
    SetWidth(*begin, a);
    SetWidth(*end, std::min(e, MaxEndTextWidth));
    // The distance between the two labels' local x positions replaces the default span. With begin
    // at -210 and end at 210 it is 420; texts of 150 and 60 then leave 210 for the dots, starting
    // at 150.
    WIDTH_TOTAL = end->transform()->localPosition().x - begin->transform()->localPosition().x;
    if (engine::RectTransform* rect = dot->gameObject()->rectTransform()) {
        rect->SetSizeDeltaX(WIDTH_TOTAL - a - e);
        rect->SetAnchoredPositionX(a);
    }
}
