#pragma once
// The rich-text subset labels understand: <color=#rrggbb(aa)>, <size=n>, <b>, <i> and their closing
// tags. Anything else that looks like a tag is kept as text, as players would see it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichSpan {
    std::string text;
    std::optional<Color> color;  // none: the label's colour
    int size = 0;                // 0: the label's size
    bool bold = false;           // on top of the label's own bold
};

std::vector<RichSpan> ParseRichText(std::string_view text);
std::string StripRichText(std::string_view text);

}  // namespace engine
