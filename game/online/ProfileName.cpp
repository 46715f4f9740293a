/*
 * Decides whether a name may be shown by walking its UTF-8 text one code point at a time. A
 * control or format character rejects the whole text at once; otherwise at least one character has
 * to draw something, so an empty text fails. A byte that starts no sequence is read as U+FFFD,
 * which is among the rejected characters.
 */
#include "online/ProfileName.h"

#include <cstdint>

namespace {

// The code point of the UTF-8 sequence at `at`, moving `at` past it; a byte that starts no sequence
// reads as U+FFFD.
char32_t Next(std::string_view s, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned lead = byte(at);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    // A sequence cut off by the end of the text also counts as bad. Moving on by one byte keeps
    // the caller's loop advancing.
    if (length == 0 || at + length > s.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask strips the length bits from the lead byte: for C3 A9 it is 0x1F, leaving 3, and (3
    // << 6) | 0x29 gives U+00E9.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) cp = (cp << 6) | (byte(at + i) & 0x3F);
    at += length;
    return cp;
}

bool IsControlOrFormat(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || c == 0x061C || c == 0x180E || c == 0x200B ||
           c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
           (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFD;
}

// Joiners and variation selectors belong here and not among the rejected, since emoji use them;
// alone they still show nothing.
bool DrawsNothing(char32_t c) {
    return c == ' ' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x200C || c == 0x200D || c == 0x3000 ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0x3164 || c == 0xFFA0 || c == 0x115F || c == 0x1160 || c == 0x2800;
}

}  // namespace

bool IsShowableName(std::string_view utf8) {
    bool shows = false;
    for (size_t at = 0; at < utf8.size();) {
        const char32_t c = Next(utf8, at);
        if (IsControlOrFormat(c)) return false;
        if (!DrawsNothing(c)) shows = true;
    }
    return shows;
}
