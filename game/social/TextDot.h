#pragma once
// A line of a begin text, a run of dots and an end text: the two texts take their own width up to
// their limits, and the dots fill what lies between them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class TextDot : public engine::Behaviour {
public:
    engine::Handle<engine::Text> txtBegin, txtEnd, txtDot;
    float WIDTH_TOTAL = 420;
    float MaxBeginTextWidth = 150;
    float MaxEndTextWidth = 100;

    void Awake() override;
    void UpdateUI();

    // The width the label's text takes on one line, in layout units.
    static float PreferredWidth(const engine::Text& text);
};
