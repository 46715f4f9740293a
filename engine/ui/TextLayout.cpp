#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/render/Fonts.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float Slack = 0.5f;  // a pixel of rounding is not overflow

enum class TokenKind { Word, Space, Break };

// Views into the spans' texts (or, for spaces, into Blanks): a label is laid out many times and
// its words need not be copied each time.
struct Token {
    TokenKind kind;
    std::string_view text;
    int span;
};

struct Piece {
    std::string_view text;
    int span;
    float width;
    bool space;
};

// A line is the pieces [begin, end) of the one list all lines share.
struct Line {
    size_t begin = 0, end = 0;
    float width = 0;
    float height = 0;
};

// Runs of spaces read as spaces whatever they were typed as (tabs); longer runs take several tokens,
// which measure and join the same.
const std::string Blanks(256, ' ');

bool IsCjk(char32_t cp) { return cp >= 0x2E80 && cp < 0xFF00; }

// Words, runs of spaces and line breaks; CJK characters are words of their own, since those
// scripts wrap between any two characters. `s` holds no carriage return, so a word is one stretch of it.
void Tokenise(std::string_view s, int span, std::vector<Token>& out) {
    size_t i = 0;
    size_t wordBegin = 0, wordEnd = 0;
    // The word so far is [wordBegin, wordEnd), and wordEnd is always where the next character starts.
    auto flushWord = [&] {
        if (wordEnd > wordBegin) out.push_back({TokenKind::Word, s.substr(wordBegin, wordEnd - wordBegin), span});
        wordBegin = wordEnd = i;
    };
    while (i < s.size()) {
        size_t start = i;
        char32_t cp = NextCodepoint(s, i);
        if (cp == '\n') {
            flushWord();
            out.push_back({TokenKind::Break, {}, span});
        } else if (cp == ' ' || cp == '\t') {
            flushWord();
            Token* last = out.empty() ? nullptr : &out.back();
            if (last && last->kind == TokenKind::Space && last->span == span && last->text.size() < Blanks.size())
                last->text = std::string_view(Blanks).substr(0, last->text.size() + 1);
            else out.push_back({TokenKind::Space, std::string_view(Blanks).substr(0, 1), span});
        } else if (IsCjk(cp)) {
            flushWord();
            out.push_back({TokenKind::Word, s.substr(start, i - start), span});
        } else if (cp == '-' && wordEnd > wordBegin && i < s.size() && s[i] != ' ' && s[i] != '\n') {
            // A hyphen inside a word is a place to wrap; it stays at the end of the first line.
            wordEnd = i;
            flushWord();
        } else {
            if (wordEnd == wordBegin) wordBegin = start;
            wordEnd = i;
        }
    }
    flushWord();
}

struct Styled {
    TextStyle style;
    FontMetrics metrics;
    float lineHeight;
};

// Reused from label to label: laying text out allocates only the runs it returns.
struct Scratch {
    std::vector<std::string> unreturned;  // span texts with their carriage returns taken out
    std::vector<Token> tokens;
    std::vector<Styled> styles;
    std::vector<Piece> pieces;
    std::vector<Line> lines;
};

Scratch& S() {
    static Scratch s;
    return s;
}

void TokeniseSpans(const std::vector<RichSpan>& spans) {
    Scratch& s = S();
    s.tokens.clear();
    s.unreturned.resize(spans.size());
    for (size_t k = 0; k < spans.size(); ++k) {
        std::string_view text = spans[k].text;
        if (text.find('\r') != std::string_view::npos) {
            std::string& kept = s.unreturned[k];
            kept.assign(text);
            std::erase(kept, '\r');
            text = kept;
        }
        Tokenise(text, static_cast<int>(k), s.tokens);
    }
}

// With `place` false only `fits` and `brokeWord` are worked out, as far as they are needed: enough
// for best fit to try a size.
TextLayout LayoutAtSize(const Text& t, const std::vector<RichSpan>& spans, Rect rect, float ppu, int size,
                        bool place = true) {
    TextLayout out;
    out.fontSize = size;
    const std::string font = Fonts::Resolve(t.font());
    const float sizeScale = t.resizeTextForBestFit() && t.resizeTextMaxSize() > 0
                                ? static_cast<float>(size) / t.resizeTextMaxSize() : 1.f;
    auto pixels = [&](float units) { return std::max(1, static_cast<int>(std::lround(units * ppu))); };

    Scratch& scratch = S();
    std::vector<Styled>& styles = scratch.styles;
    styles.clear();
    for (const RichSpan& sp : spans) {
        const bool bold = t.bold() || sp.bold;
        const int px = pixels(sp.size > 0 ? sp.size * sizeScale : static_cast<float>(size));
        const FontMetrics metrics(font, px, bold);
        styles.push_back({TextStyle{font, px, bold, sp.color ? *sp.color : t.color()}, metrics, metrics.LineHeight()});
    }
    // The label's own line height, from a span's metrics when one is at the label's size.
    const int basePx = pixels(static_cast<float>(size));
    auto sameFace = [&](const Styled& st) { return st.style.pixelSize == basePx && st.style.bold == t.bold(); };
    const auto base = std::find_if(styles.begin(), styles.end(), sameFace);
    const float baseLineHeight = base != styles.end() ? base->lineHeight : Fonts::LineHeight(font, basePx, t.bold());
    const bool wrap = t.horizontalOverflow() == HorizontalWrap::Wrap;
    const float spacing = t.lineSpacing() > 0 ? t.lineSpacing() : 1.f;

    std::vector<Piece>& pieces = scratch.pieces;
    std::vector<Line>& lines = scratch.lines;
    pieces.clear();
    lines.assign(1, Line{});
    auto add = [&](Piece p) {
        Line& line = lines.back();
        line.width += p.width;
        line.height = std::max(line.height, styles[p.span].lineHeight);
        pieces.push_back(p);
        line.end = pieces.size();
    };
    auto trimTrailingSpaces = [&] {
        Line& line = lines.back();
        while (line.end > line.begin && pieces[line.end - 1].space) {
            line.width -= pieces[line.end - 1].width;
            pieces.pop_back();
            line.end = pieces.size();
        }
    };
    auto trimAndBreak = [&] {
        trimTrailingSpaces();
        lines.push_back({pieces.size(), pieces.size(), 0, 0});
    };
    auto measure = [&](std::string_view s, int span) { return styles[span].metrics.MeasureWidth(s); };
    auto lineEmpty = [&] { return lines.back().end == lines.back().begin; };
    for (const Token& tok : scratch.tokens) {
        if (tok.kind == TokenKind::Break) {
            trimAndBreak();
            continue;
        }
        float w = measure(tok.text, tok.span);
        if (tok.kind == TokenKind::Space) {
            if (wrap && lines.size() > 1 && lineEmpty()) continue;  // wrapped lines start on a word
            add({tok.text, tok.span, w, true});
            continue;
        }
        if (wrap && !lineEmpty() && lines.back().width + w > rect.width + Slack) trimAndBreak();
        if (wrap && w > rect.width + Slack) {
            // A word wider than the box breaks between characters.
            out.brokeWord = true;
            if (!place) return out;
            size_t chunkBegin = 0, chunkEnd = 0;
            float chunkW = 0;
            for (size_t i = 0; i < tok.text.size();) {
                size_t start = i;
                NextCodepoint(tok.text, i);
                float cw = measure(tok.text.substr(start, i - start), tok.span);
                if (chunkEnd > chunkBegin && lines.back().width + chunkW + cw > rect.width + Slack) {
                    add({tok.text.substr(chunkBegin, chunkEnd - chunkBegin), tok.span, chunkW, false});
                    trimAndBreak();
                    chunkBegin = start;
                    chunkW = 0;
                }
                chunkEnd = i;
                chunkW += cw;
            }
            if (chunkEnd > chunkBegin) add({tok.text.substr(chunkBegin, chunkEnd - chunkBegin), tok.span, chunkW, false});
            continue;
        }
        add({tok.text, tok.span, w, false});
    }
    trimTrailingSpaces();
    for (Line& line : lines) line.height = (line.height > 0 ? line.height : baseLineHeight) * spacing;

    float total = 0, widest = 0;
    for (const Line& line : lines) {
        total += line.height;
        widest = std::max(widest, line.width);
    }
    out.linesTotal = static_cast<int>(lines.size());
    out.fits = total <= rect.height + Slack && widest <= rect.width + Slack;
    if (!place) return out;

    size_t shown = lines.size();
    if (t.verticalOverflow() == VerticalWrap::Truncate) {
        float h = 0;
        shown = 0;
        while (shown < lines.size() && h + lines[shown].height <= rect.height + Slack) h += lines[shown++].height;
    }
    float shownHeight = 0, shownWidest = 0;
    for (size_t i = 0; i < shown; ++i) {
        shownHeight += lines[i].height;
        shownWidest = std::max(shownWidest, lines[i].width);
    }
    out.linesShown = static_cast<int>(shown);
    out.extent = {shownWidest, shownHeight};

    const int a = static_cast<int>(t.alignment());
    const int column = a % 3, row = a / 3;  // TextAnchor runs upper-left .. lower-right
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + shownHeight / 2 : rect.y + shownHeight;
    for (size_t i = 0; i < shown; ++i) {
        const Line& line = lines[i];
        float x = column == 0 ? rect.x : column == 1 ? rect.center().x - line.width / 2 : rect.xMax() - line.width;
        for (size_t k = line.begin; k < line.end; ++k) {
            const Piece& p = pieces[k];
            const TextStyle& st = styles[p.span].style;
            if (!out.runs.empty() && out.runs.back().topLeft.y == top && out.runs.back().style.pixelSize == st.pixelSize &&
                out.runs.back().style.bold == st.bold && out.runs.back().style.color == st.color) {
                out.runs.back().text += p.text;
                out.runs.back().width += p.width;
            } else {
                out.runs.push_back({std::string(p.text), st, {x, top}, p.width});
            }
            x += p.width;
        }
        top -= line.height;
    }
    return out;
}

// What decides the size best fit picks: not where the box is, nor the colour or alignment, so
// labels that move, recolour, or repeat another's text in a box of the same size reuse the search.
struct FitKey {
    std::string text, font;
    int minSize, maxSize;
    bool bold, rich, wrap;
    float lineSpacing, width, height, ppu;
    long fonts;
    bool operator==(const FitKey&) const = default;
};

struct FitKeyHash {
    size_t operator()(const FitKey& k) const {
        size_t h = std::hash<std::string_view>{}(k.text);
        auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
        mix(std::hash<std::string_view>{}(k.font));
        mix(static_cast<size_t>(k.minSize) << 32 | static_cast<uint32_t>(k.maxSize));
        mix(std::hash<float>{}(k.width) ^ std::hash<float>{}(k.height) << 1 ^ std::hash<float>{}(k.ppu) << 2);
        return h;
    }
};

std::unordered_map<FitKey, int, FitKeyHash>& FittedSizes() {
    static std::unordered_map<FitKey, int, FitKeyHash> sizes;
    return sizes;
}

// The largest size that fits without breaking a word, by bisection: a smaller size never needs
// more room. `hint` is the size this label fitted at last: a box that grew or shrank by a little
// (a window dragged larger) mostly fits the same size, which two layouts confirm.
int FitSize(const Text& t, const std::vector<RichSpan>& spans, Rect rect, float ppu, int lo, int hi, int hint) {
    auto whole = [&](int size) {
        const TextLayout l = LayoutAtSize(t, spans, rect, ppu, size, false);
        return l.fits && !l.brokeWord;
    };
    if (hint > lo && hint < hi) {
        if (whole(hint)) {
            if (!whole(hint + 1)) return hint;
            lo = hint + 1;
        } else {
            hi = hint - 1;
        }
    }
    if (whole(hi)) return hi;
    if (!whole(lo)) return lo;
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        if (whole(mid)) lo = mid;
        else hi = mid;
    }
    return lo;
}

}  // namespace

TextLayout LayoutText(const Text& t, Rect rect, float ppu) {
    std::vector<RichSpan> spans = t.supportRichText() ? ParseRichText(t.text()) : std::vector<RichSpan>{{t.text(), {}, 0, false}};
    if (ppu <= 0) ppu = 1;
    TokeniseSpans(spans);
    if (!t.resizeTextForBestFit()) return LayoutAtSize(t, spans, rect, ppu, std::max(1, t.fontSize()));
    const int lo = std::max(1, t.resizeTextMinSize()), hi = std::max(lo, t.resizeTextMaxSize());
    FitKey key{t.text(), Fonts::Resolve(t.font()), t.resizeTextMinSize(), t.resizeTextMaxSize(), t.bold(), t.supportRichText(),
               t.horizontalOverflow() == HorizontalWrap::Wrap, t.lineSpacing(), rect.width, rect.height, ppu,
               Fonts::generation()};
    auto& fitted = FittedSizes();
    auto it = fitted.find(key);
    if (it == fitted.end()) {
        if (fitted.size() >= 1024) fitted.clear();  // a bound, not a policy: labels change text all the time
        // Only a starting guess: a label gone and another at its address costs a few more layouts.
        static std::unordered_map<const Text*, int> lastFit;
        if (lastFit.size() >= 4096) lastFit.clear();
        int& last = lastFit[&t];
        last = FitSize(t, spans, rect, ppu, lo, hi, last);
        it = fitted.emplace(std::move(key), last).first;
    }
    return LayoutAtSize(t, spans, rect, ppu, it->second);
}

}  // namespace engine
