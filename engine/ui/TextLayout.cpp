#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Fonts.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float Slack = 0.5f;  // a pixel of rounding is not overflow

enum class TokenKind { Word, Space, Break };

struct Token {
    TokenKind kind;
    std::string text;
    int span;
};

struct Piece {
    std::string text;
    int span;
    float width;
    bool space;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float height = 0;
};

bool IsCjk(char32_t cp) { return cp >= 0x2E80 && cp < 0xFF00; }

// Words, runs of spaces and line breaks; CJK characters are words of their own, since those
// scripts wrap between any two characters.
void Tokenise(const std::string& s, int span, std::vector<Token>& out) {
    size_t i = 0;
    std::string word;
    auto flushWord = [&] {
        if (!word.empty()) out.push_back({TokenKind::Word, std::move(word), span});
        word.clear();
    };
    while (i < s.size()) {
        size_t start = i;
        char32_t cp = NextCodepoint(s, i);
        if (cp == '\n') {
            flushWord();
            out.push_back({TokenKind::Break, "", span});
        } else if (cp == ' ' || cp == '\t') {
            flushWord();
            if (!out.empty() && out.back().kind == TokenKind::Space && out.back().span == span) out.back().text += ' ';
            else out.push_back({TokenKind::Space, " ", span});
        } else if (IsCjk(cp)) {
            flushWord();
            out.push_back({TokenKind::Word, s.substr(start, i - start), span});
        } else if (cp == '-' && !word.empty() && i < s.size() && s[i] != ' ' && s[i] != '\n') {
            // A hyphen inside a word is a place to wrap; it stays at the end of the first line.
            word += '-';
            flushWord();
        } else if (cp != '\r') {
            word.append(s, start, i - start);
        }
    }
    flushWord();
}

struct Styled {
    TextStyle style;
    float lineHeight;
};

TextLayout LayoutAtSize(const Text& t, const std::vector<RichSpan>& spans, Rect rect, float ppu, int size) {
    TextLayout out;
    out.fontSize = size;
    const std::string font = Fonts::Resolve(t.font);
    const float sizeScale = t.resizeTextForBestFit && t.resizeTextMaxSize > 0
                                ? static_cast<float>(size) / t.resizeTextMaxSize : 1.f;
    auto pixels = [&](float units) { return std::max(1, static_cast<int>(std::lround(units * ppu))); };

    std::vector<Styled> styles;
    std::vector<Token> tokens;
    for (size_t k = 0; k < spans.size(); ++k) {
        const RichSpan& sp = spans[k];
        Styled st;
        st.style.font = font;
        st.style.bold = t.bold || sp.bold;
        st.style.pixelSize = pixels(sp.size > 0 ? sp.size * sizeScale : static_cast<float>(size));
        st.style.color = sp.color ? *sp.color : t.color;
        st.lineHeight = Fonts::LineHeight(font, st.style.pixelSize, st.style.bold);
        styles.push_back(st);
        Tokenise(sp.text, static_cast<int>(k), tokens);
    }
    const float baseLineHeight = Fonts::LineHeight(font, pixels(static_cast<float>(size)), t.bold);
    const bool wrap = t.horizontalOverflow == HorizontalWrap::Wrap;
    const float spacing = t.lineSpacing > 0 ? t.lineSpacing : 1.f;

    std::vector<Line> lines(1);
    auto add = [&](Piece p) {
        Line& line = lines.back();
        line.width += p.width;
        line.height = std::max(line.height, styles[p.span].lineHeight);
        line.pieces.push_back(std::move(p));
    };
    auto trimAndBreak = [&] {
        Line& line = lines.back();
        while (!line.pieces.empty() && line.pieces.back().space) {
            line.width -= line.pieces.back().width;
            line.pieces.pop_back();
        }
        lines.emplace_back();
    };
    auto measure = [&](const std::string& s, int span) {
        const TextStyle& st = styles[span].style;
        return Fonts::MeasureWidth(st.font, st.pixelSize, st.bold, s);
    };
    for (Token& tok : tokens) {
        if (tok.kind == TokenKind::Break) {
            trimAndBreak();
            continue;
        }
        float w = measure(tok.text, tok.span);
        if (tok.kind == TokenKind::Space) {
            if (wrap && lines.size() > 1 && lines.back().pieces.empty()) continue;  // wrapped lines start on a word
            add({std::move(tok.text), tok.span, w, true});
            continue;
        }
        if (wrap && !lines.back().pieces.empty() && lines.back().width + w > rect.width + Slack) trimAndBreak();
        if (wrap && w > rect.width + Slack) {
            // A word wider than the box breaks between characters.
            out.brokeWord = true;
            std::string chunk;
            float chunkW = 0;
            for (size_t i = 0; i < tok.text.size();) {
                size_t start = i;
                NextCodepoint(tok.text, i);
                std::string ch = tok.text.substr(start, i - start);
                float cw = measure(ch, tok.span);
                if (!chunk.empty() && lines.back().width + chunkW + cw > rect.width + Slack) {
                    add({std::move(chunk), tok.span, chunkW, false});
                    trimAndBreak();
                    chunk.clear();
                    chunkW = 0;
                }
                chunk += ch;
                chunkW += cw;
            }
            if (!chunk.empty()) add({std::move(chunk), tok.span, chunkW, false});
            continue;
        }
        add({std::move(tok.text), tok.span, w, false});
    }
    {
        Line& last = lines.back();
        while (!last.pieces.empty() && last.pieces.back().space) {
            last.width -= last.pieces.back().width;
            last.pieces.pop_back();
        }
    }
    for (Line& line : lines) line.height = (line.height > 0 ? line.height : baseLineHeight) * spacing;

    float total = 0, widest = 0;
    for (const Line& line : lines) {
        total += line.height;
        widest = std::max(widest, line.width);
    }
    out.linesTotal = static_cast<int>(lines.size());
    out.fits = total <= rect.height + Slack && widest <= rect.width + Slack;

    size_t shown = lines.size();
    if (t.verticalOverflow == VerticalWrap::Truncate) {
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

    const int a = static_cast<int>(t.alignment);
    const int column = a % 3, row = a / 3;  // TextAnchor runs upper-left .. lower-right
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + shownHeight / 2 : rect.y + shownHeight;
    for (size_t i = 0; i < shown; ++i) {
        const Line& line = lines[i];
        float x = column == 0 ? rect.x : column == 1 ? rect.center().x - line.width / 2 : rect.xMax() - line.width;
        for (const Piece& p : line.pieces) {
            const TextStyle& st = styles[p.span].style;
            if (!out.runs.empty() && out.runs.back().topLeft.y == top && out.runs.back().style.pixelSize == st.pixelSize &&
                out.runs.back().style.bold == st.bold && out.runs.back().style.color == st.color) {
                out.runs.back().text += p.text;
                out.runs.back().width += p.width;
            } else {
                out.runs.push_back({p.text, st, {x, top}, p.width});
            }
            x += p.width;
        }
        top -= line.height;
    }
    return out;
}

}  // namespace

TextLayout LayoutText(const Text& t, Rect rect, float ppu) {
    std::vector<RichSpan> spans = t.supportRichText ? ParseRichText(t.text) : std::vector<RichSpan>{{t.text, {}, 0, false}};
    if (ppu <= 0) ppu = 1;
    if (!t.resizeTextForBestFit) return LayoutAtSize(t, spans, rect, ppu, std::max(1, t.fontSize));
    // The largest size that fits without breaking a word, by bisection: a smaller size never needs
    // more room.
    auto whole = [](const TextLayout& l) { return l.fits && !l.brokeWord; };
    int lo = std::max(1, t.resizeTextMinSize), hi = std::max(lo, t.resizeTextMaxSize);
    TextLayout best = LayoutAtSize(t, spans, rect, ppu, hi);
    if (whole(best)) return best;
    TextLayout smallest = LayoutAtSize(t, spans, rect, ppu, lo);
    if (!whole(smallest)) return smallest;
    best = std::move(smallest);
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        TextLayout at = LayoutAtSize(t, spans, rect, ppu, mid);
        if (whole(at)) {
            lo = mid;
            best = std::move(at);
        } else {
            hi = mid;
        }
    }
    return best;
}

}  // namespace engine
