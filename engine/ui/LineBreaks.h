#pragma once
// Where a line of text may break, by UAX #14 (ICU's line break iterator), in every language:
// between ideographs, never before closing punctuation (。，！」) nor after opening punctuation
// (「（), after a hyphen or a run of spaces, and after every line feed.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::LineBreaks {

// Each offset into `text` a line may start at, the last being its end; false when ICU is missing
// on this machine and the text needs it.
bool Find(std::string_view text, std::vector<int32_t>& breaks);

// The same by the rules that need no ICU, for text of ASCII letters, digits, spaces, line feeds and ". , : ; ! ?" (none of the first four before a digit), where UAX #14 breaks only after
// a run of spaces or a "!" or "?" before a letter or digit; false for any other text.
bool FindSimply(std::string_view text, std::vector<int32_t>& breaks);

// ICU's answer alone; false without ICU.
bool FindWithIcu(std::string_view text, std::vector<int32_t>& breaks);

}  // namespace engine::LineBreaks
