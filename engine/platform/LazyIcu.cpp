// ICU's character classes, bound when first asked. Without ICU, plain ASCII rules stand in and
// every other character counts as a letter, so names and chat are never refused for it.
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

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
// Line breaks (text layout); without ICU the layout keeps its own simpler rules.
LAZY(UBreakIterator*, ubrk_open, (UBreakIteratorType type, const char* locale, const UChar* text, int32_t length, UErrorCode* status),
     (type, locale, text, length, status), (*status = U_MISSING_RESOURCE_ERROR, nullptr))
LAZY(void, ubrk_close, (UBreakIterator* bi), (bi), (void)0)
LAZY(void, ubrk_setUText, (UBreakIterator* bi, UText* text, UErrorCode* status), (bi, text, status),
     (void)(*status = U_MISSING_RESOURCE_ERROR))
LAZY(int32_t, ubrk_first, (UBreakIterator* bi), (bi), UBRK_DONE)
LAZY(int32_t, ubrk_next, (UBreakIterator* bi), (bi), UBRK_DONE)
LAZY(UText*, utext_openUTF8, (UText* ut, const char* s, int64_t length, UErrorCode* status), (ut, s, length, status),
     (*status = U_MISSING_RESOURCE_ERROR, ut))
