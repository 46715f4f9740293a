#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdint>

#include "engine/core/JsonValues.h"

namespace engine {
namespace {

struct Style {
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0;
};

// The colour names labels' markup may use besides "#rrggbb(aa)".
bool NamedColor(std::string_view name, Color& out) {
    struct Named { std::string_view name; uint32_t rgb; };
    static constexpr Named names[] = {
        {"aqua", 0x00ffff},     {"black", 0x000000}, {"blue", 0x0000ff},   {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
        {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000}, {"grey", 0x808080},   {"gray", 0x808080},
        {"lightblue", 0xadd8e6}, {"lime", 0x00ff00}, {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
        {"olive", 0x808000},    {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},   {"silver", 0xc0c0c0},
        {"teal", 0x008080},     {"white", 0xffffff}, {"yellow", 0xffff00},
    };
    for (const Named& n : names)
        if (n.name == name) {
            out = Color::FromBytes(static_cast<uint8_t>(n.rgb >> 16), static_cast<uint8_t>(n.rgb >> 8), static_cast<uint8_t>(n.rgb), 255);
            return true;
        }
    return false;
}

// A tag of the markup whose value could not be read ("<color=nothex>", a closing tag with nothing
// open): a player would read it as garbage, so it is dropped rather than printed.
bool MarkupTagName(std::string_view tag) {
    if (tag.starts_with('/')) tag.remove_prefix(1);
    tag = tag.substr(0, tag.find('='));
    for (std::string_view name : {"b", "i", "u", "s", "color", "size", "material", "quad"})
        if (tag == name) return true;
    return false;
}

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
        if (!ParseColorText(value, c) && !NamedColor(value, c)) return false;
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
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                if (ApplyTag(tag, next) || MarkupTagName(tag)) {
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
