#include "engine/ui/LineBreaks.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include <unicode/ubrk.h>
#include <unicode/utext.h>

namespace engine::LineBreaks {
namespace {

enum class Kind { Letter, Space, LineFeed, Infix, Exclamation, Other };

Kind KindOf(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return Kind::Letter;
    if (c == ' ') return Kind::Space;  // not a tab, which UAX #14 reads apart
    if (c == '\n') return Kind::LineFeed;
    if (c == '.' || c == ',' || c == ':' || c == ';') return Kind::Infix;
    if (c == '!' || c == '?') return Kind::Exclamation;
    return Kind::Other;
}

// ICU's line break iterator, opened once; null without ICU.
UBreakIterator* Iterator() {
    static UBreakIterator* const lines = [] {
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* opened = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
        if (U_FAILURE(status) && opened) {
            ubrk_close(opened);
            opened = nullptr;
        }
        return opened;
    }();
    return lines;
}

}  // namespace

bool FindSimply(std::string_view text, std::vector<int32_t>& breaks) {
    breaks.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        const Kind kind = KindOf(text[i]);
        if (kind == Kind::Other) return false;
        // How UAX #14 reads a full stop before a digit ("a.5") changed between its versions.
        if (kind == Kind::Infix && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') return false;
    }
    for (size_t i = 1; i < text.size(); ++i) {
        const Kind before = KindOf(text[i - 1]), after = KindOf(text[i]);
        // A line feed always ends a line; otherwise a line breaks only before a letter or digit that
        // follows spaces or a "!" or "?" (nothing breaks before spaces, punctuation or a line feed).
        if (before == Kind::LineFeed || ((before == Kind::Space || before == Kind::Exclamation) && after == Kind::Letter))
            breaks.push_back(static_cast<int32_t>(i));
    }
    if (!text.empty()) breaks.push_back(static_cast<int32_t>(text.size()));
    return true;
}

bool FindWithIcu(std::string_view text, std::vector<int32_t>& breaks) {
    UBreakIterator* lines = Iterator();
    if (!lines) return false;
    // Kept from text to text, so that opening one allocates nothing once it has grown.
    static UText utext = UTEXT_INITIALIZER;
    UErrorCode status = U_ZERO_ERROR;
    utext_openUTF8(&utext, text.data(), static_cast<int64_t>(text.size()), &status);
    ubrk_setUText(lines, &utext, &status);
    if (U_FAILURE(status)) return false;
    breaks.clear();
    ubrk_first(lines);
    for (int32_t at = ubrk_next(lines); at != UBRK_DONE; at = ubrk_next(lines)) breaks.push_back(at);
    return true;
}

bool Find(std::string_view text, std::vector<int32_t>& breaks) {
    if (FindSimply(text, breaks)) return true;
    // Short ASCII text is asked of ICU once per shape: there every letter breaks as any other and
    // every digit as any other, so "Score 12/30" and "Lives 40/99" break alike, and labels whose
    // counters change every frame lay out without asking again.
    constexpr size_t LongestShape = 48;
    if (text.size() > LongestShape ||
        std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return FindWithIcu(text, breaks);
    static std::string shape;
    shape.assign(text);
    for (char& c : shape) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) c = 'a';
        else if (c >= '0' && c <= '9') c = '0';
    }
    static std::unordered_map<std::string, std::vector<int32_t>> known;
    if (auto it = known.find(shape); it != known.end()) {
        breaks.assign(it->second.begin(), it->second.end());
        return true;
    }
    if (!FindWithIcu(text, breaks)) return false;
    if (known.size() >= 1024) known.clear();  // a bound, not a policy
    known.emplace(shape, breaks);
    return true;
}

}  // namespace engine::LineBreaks
