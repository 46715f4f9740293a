/*
 * Walks a text once by recursive descent, building the value in place, and turns to nlohmann's
 * parser at the first thing it does not handle. ParseJson tries FastParser first. Its methods
 * share one cursor, p_, and a false from one of them travels straight up and ends the attempt, so
 * neither the cursor nor the half-built value is ever put back. Only after such a refusal is
 * JsonNestingDepth run over the text, because the fallback has to be kept from going too deep
 * beforehand.
 */
#include "engine/core/JsonParse.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace engine {

namespace {

using Json = nlohmann::json;

constexpr int MaxDepth = JsonMaxDepth;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads what it is sure of; anything else makes it give up, and the caller asks nlohmann's parser,
// so a text this parser accepts always reads as nlohmann's would read it.
class FastParser {
public:
    FastParser(const char* begin, const char* end) : p_(begin), end_(end) {}

    // Succeeds only when a single value fills the text, with nothing but space around it: "1 2"
    // reads the 1, then finds p_ short of end_ and is refused.
    bool Document(Json& out) {
        // A UTF-8 byte order mark is skipped, as nlohmann's parser does. The length test has to
        // come first, since the text may hold fewer than three bytes.
        if (end_ - p_ >= 3 && static_cast<unsigned char>(p_[0]) == 0xEF && static_cast<unsigned char>(p_[1]) == 0xBB &&
            static_cast<unsigned char>(p_[2]) == 0xBF)
            p_ += 3;
        if (!Value(out, 0)) return false;
        SkipSpace();
        return p_ == end_;
    }

private:
    void SkipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // Picks a reader by the first character after any space. The reader starts with p_ on that
    // character and, on success, leaves it just past the value. depth counts the containers
    // already open around this value.
    bool Value(Json& out, int depth) {
        SkipSpace();
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return Object(out, depth);
            case '[': return Array(out, depth);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't': return Literal("true", Json(true), out);
            case 'f': return Literal("false", Json(false), out);
            case 'n': return Literal("null", Json(nullptr), out);
            default: return Number(out);
        }
    }

    // What follows the word is not checked here: in "truex" the word matches, and the x then fails
    // the caller's test for a comma, a closing bracket or the end.
    bool Literal(std::string_view word, Json value, Json& out) {
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        out = std::move(value);
        return true;
    }

    bool Object(Json& out, int depth) {
        // The outermost container comes in with depth 0, so 200 nested levels pass and the 201st
        // is refused, the same limit ParseJson puts on the fallback.
        if (depth >= MaxDepth) return false;
        ++p_;
        out = Json::object();
        // Members go straight into the underlying map. out must already be an object at this
        // point, or get_ref throws.
        auto& members = out.get_ref<Json::object_t&>();
        SkipSpace();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        for (;;) {
            SkipSpace();
            // This also refuses a comma before the closing brace: after a comma only another key
            // may follow.
            if (p_ == end_ || *p_ != '"') return false;
            std::string key;
            if (!String(key)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            // A repeated key keeps its last value.
            if (!Value(members[std::move(key)], depth + 1)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != '}') return false;
            ++p_;
            return true;
        }
    }

    bool Array(Json& out, int depth) {
        if (depth >= MaxDepth) return false;
        ++p_;
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        SkipSpace();
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            items.emplace_back();
            // The element is added as null first and then filled in place. The reference stays
            // good because nothing is added to this list until the nested call returns.
            if (!Value(items.back(), depth + 1)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != ']') return false;
            ++p_;
            return true;
        }
    }

    // The length of the well-formed UTF-8 sequence at p_ (two to four bytes), or 0.
    size_t Utf8Sequence() const {
        const auto at = [&](size_t i) { return static_cast<unsigned char>(p_[i]); };
        const size_t left = static_cast<size_t>(end_ - p_);
        // The bound is tested before the byte is read, so a sequence cut off by the end of the
        // text gives 0.
        const auto cont = [&](size_t i) { return i < left && at(i) >= 0x80 && at(i) <= 0xBF; };
        const auto in = [&](size_t i, unsigned lo, unsigned hi) { return i < left && at(i) >= lo && at(i) <= hi; };
        const unsigned lead = at(0);
        // Leads C0 and C1 are left out: they could only spell characters that fit in one byte.
        if (lead >= 0xC2 && lead <= 0xDF) return cont(1) ? 2 : 0;
        // After E0 a second byte below A0 would be a three-byte form of something that fits in
        // two.
        if (lead == 0xE0) return in(1, 0xA0, 0xBF) && cont(2) ? 3 : 0;
        if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) return cont(1) && cont(2) ? 3 : 0;
        // After ED a second byte from A0 up would encode a surrogate, D800 to DFFF, which UTF-8
        // forbids.
        if (lead == 0xED) return in(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
        // The same rule against overlong forms: below 90 the character would fit in three bytes.
        if (lead == 0xF0) return in(1, 0x90, 0xBF) && cont(2) && cont(3) ? 4 : 0;
        if (lead >= 0xF1 && lead <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
        // F4 8F BF BF is U+10FFFF, the last code point, so a higher second byte is refused.
        if (lead == 0xF4) return in(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
        return 0;
    }

    // Shifts in four bits per digit: "20AC" goes 2, 20, 20A, 20AC. On a bad digit p_ is left
    // partway, which does no harm as the whole attempt ends there.
    bool Hex4(unsigned& out) {
        if (end_ - p_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            out <<= 4;
            if (c >= '0' && c <= '9') out |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') out |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') out |= static_cast<unsigned>(c - 'A' + 10);
            else return false;
        }
        return true;
    }

    // Three bytes are enough because cp comes from four hex digits and is at most FFFF. For
    // example 20AC becomes E2 82 AC. The caller has already ruled out surrogates.
    static void AppendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // Expects p_ on the opening quote, which the callers have checked, and leaves it just past the
    // closing one.
    bool String(std::string& out) {
        ++p_;
        const char* start = p_;
        // Most texts are plain ASCII without escapes: copied in one go.
        while (p_ < end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out.assign(start, p_);
                ++p_;
                return true;
            }
            if (c == '\\' || c < 0x20 || c >= 0x80) break;
            ++p_;
        }
        // Keeps the plain part read so far; the loop below goes on from the character that stopped
        // the first one.
        out.assign(start, p_);
        while (p_ < end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            // JSON allows no raw control characters inside a string; they have to be escaped.
            if (c < 0x20) return false;
            if (c == '\\') {
                if (++p_ == end_) return false;
                switch (*p_++) {
                    case '"': out += '"'; break;
                    case '\\': out += '\\'; break;
                    case '/': out += '/'; break;
                    case 'b': out += '\b'; break;
                    case 'f': out += '\f'; break;
                    case 'n': out += '\n'; break;
                    case 'r': out += '\r'; break;
                    case 't': out += '\t'; break;
                    case 'u': {
                        unsigned cp = 0;
                        // Surrogate pairs are left to nlohmann's parser.
                        if (!Hex4(cp) || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
                        AppendUtf8(out, cp);
                        break;
                    }
                    default: return false;
                }
                continue;
            }
            if (c < 0x80) {
                out += static_cast<char>(c);
                ++p_;
                continue;
            }
            const size_t n = Utf8Sequence();
            if (n == 0) return false;
            out.append(p_, n);
            p_ += n;
        }
        return false;
    }

    // Checks the JSON grammar by hand and only then converts, since from_chars alone would accept
    // forms JSON forbids, such as "1." or "01".
    bool Number(Json& out) {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_) return false;
        // A leading zero stands alone: in "07" the number ends after the 0, and the 7 left over
        // makes the caller refuse the text.
        if (*p_ == '0') {
            ++p_;
        } else if (*p_ >= '1' && *p_ <= '9') {
            while (p_ < end_ && IsDigit(*p_)) ++p_;
        } else {
            return false;
        }
        bool integer = true;
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ < end_ && IsDigit(*p_)) ++p_;
            integer = false;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ < end_ && IsDigit(*p_)) ++p_;
            integer = false;
        }
        // Out of range (a huge integer, a float that overflows or underflows) is left to nlohmann's
        // parser, which has its own rules for them.
        if (integer && negative) {
            // Only negative whole numbers are stored signed; others are stored unsigned below. So
            // -5 and 5 have different number types inside Json, as with nlohmann's parser, and
            // ReadInt has to handle both.
            int64_t v = 0;
            const auto [end, ec] = std::from_chars(start, p_, v);
            if (ec != std::errc() || end != p_) return false;
            out = v;
            return true;
        }
        if (integer) {
            uint64_t v = 0;
            const auto [end, ec] = std::from_chars(start, p_, v);
            if (ec != std::errc() || end != p_) return false;
            out = v;
            return true;
        }
        // A fraction or an exponent makes it a double even when the value is whole: 3.0 and 3e0
        // are not integers to Json.
        double v = 0;
        const auto [end, ec] = std::from_chars(start, p_, v);
        if (ec != std::errc() || end != p_) return false;
        out = v;
        return true;
    }

    const char* p_;
    const char* end_;
};

}  // namespace

// Counts brackets without checking that they match, in one loop without recursion, so a very deep
// text cannot exhaust the stack here. {"a":[1,"]"]} gives 2, as the bracket in the string is
// skipped.
int JsonNestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') deepest = std::max(deepest, ++depth);
        else if (c == '}' || c == ']') --depth;
    }
    return deepest;
}

nlohmann::json ParseJson(std::string_view text) {
    Json out;
    if (FastParser(text.data(), text.data() + text.size()).Document(out)) return out;
    // nlohmann's parser has no depth limit of its own.
    if (JsonNestingDepth(text) > MaxDepth) return Json(Json::value_t::discarded);
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception, so callers have to test is_discarded().
    return Json::parse(text, nullptr, false);
}

}  // namespace engine
