#include "engine/ui/RichText.h"

#include <charconv>

#include "engine/core/JsonValues.h"

namespace engine {
namespace {

struct Style {
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0;
};

// Applies one tag body (between '<' and '>'); false leaves it as literal text.
bool ApplyTag(std::string_view tag, Style& s) {
    if (tag == "b") { ++s.bold; return true; }
    if (tag == "/b") { if (s.bold > 0) --s.bold; return true; }
    if (tag == "i" || tag == "/i") return true;  // no italic face; the tag is still markup
    if (tag == "/color") { if (!s.colors.empty()) s.colors.pop_back(); return true; }
    if (tag == "/size") { if (!s.sizes.empty()) s.sizes.pop_back(); return true; }
    if (tag.starts_with("color=")) {
        std::string value(tag.substr(6));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        Color c;
        if (!ParseColorText(value, c)) return false;
        s.colors.push_back(c);
        return true;
    }
    if (tag.starts_with("size=")) {
        std::string_view v = tag.substr(5);
        int n = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        if (ec != std::errc() || end != v.data() + v.size() || n <= 0) return false;
        s.sizes.push_back(n);
        return true;
    }
    return false;
}

}  // namespace

std::vector<RichSpan> ParseRichText(std::string_view text) {
    std::vector<RichSpan> out;
    // Most labels carry no markup: one span of the whole text, without the walk.
    if (text.find('<') == std::string_view::npos) {
        if (!text.empty()) out.push_back(RichSpan{std::string(text), std::nullopt, 0, false});
        return out;
    }
    Style style;
    std::string pending;
    auto current = [&] {
        RichSpan span;
        if (!style.colors.empty()) span.color = style.colors.back();
        if (!style.sizes.empty()) span.size = style.sizes.back();
        span.bold = style.bold > 0;
        return span;
    };
    RichSpan span = current();
    auto flush = [&] {
        if (!pending.empty()) {
            span.text = std::move(pending);
            out.push_back(span);
            pending.clear();
        }
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                Style next = style;
                if (ApplyTag(text.substr(i + 1, close - i - 1), next)) {
                    flush();
                    style = std::move(next);
                    span = current();
                    i = close + 1;
                    continue;
                }
            }
        }
        // Up to the next possible tag in one go; a '<' that opened no tag is text.
        const size_t next = text.find('<', i + 1);
        const size_t end = next == std::string_view::npos ? text.size() : next;
        pending.append(text.substr(i, end - i));
        i = end;
    }
    flush();
    return out;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (auto& s : ParseRichText(text)) out += s.text;
    return out;
}

}  // namespace engine
