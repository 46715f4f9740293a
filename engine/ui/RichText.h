#pragma once
// The rich-text subset labels understand: <color=#rrggbb(aa)> or <color=name>, <size=n>, <b>, <i>
// and their closing tags. A tag of the markup that cannot be applied (a bad colour, <u>, <quad>) is
// dropped; anything else that looks like a tag ("a < b", "<unknown>") is kept as text.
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
