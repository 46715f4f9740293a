// ICU's character classes, bound when first asked. Without ICU, plain ASCII rules stand in and
// every other character counts as a letter, so names and chat are never refused for it.
#include <unicode/uchar.h>

#include "engine/platform/SystemLibraries.h"

namespace engine::SystemLibraries {
LazyLibrary& Icu() {
    static LazyLibrary lib("character classes beyond ASCII", {"libicuuc.so." GRILLMOOR_LAZY_STRING(U_ICU_VERSION_MAJOR_NUM)});
    return lib;
}
}  // namespace engine::SystemLibraries

namespace {
engine::LazyLibrary& L() { return engine::SystemLibraries::Icu(); }
bool AsciiSpace(UChar32 c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
int8_t AsciiCategory(UChar32 c) {
    if (c < 0x20 || c == 0x7F) return U_CONTROL_CHAR;
    if (c >= '0' && c <= '9') return U_DECIMAL_DIGIT_NUMBER;
    return AsciiSpace(c) ? U_SPACE_SEPARATOR : U_OTHER_LETTER;
}
}  // namespace

#define LAZY(ret, name, params, args, fallback) GRILLMOOR_LAZY_FUNCTION(L(), ret, name, params, args, fallback)
LAZY(int8_t, u_charType, (UChar32 c), (c), AsciiCategory(c))
LAZY(UBool, u_isalpha, (UChar32 c), (c), c >= 0x80 || static_cast<unsigned>((c | 0x20) - 'a') < 26u)
LAZY(UBool, u_isdigit, (UChar32 c), (c), c >= '0' && c <= '9')
LAZY(UBool, u_isUWhiteSpace, (UChar32 c), (c), AsciiSpace(c))
