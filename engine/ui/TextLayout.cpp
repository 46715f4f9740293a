#include "engine/render/TextLayout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "engine/render/Fonts.h"
#include "engine/ui/LineBreaks.h"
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

// Ideographs, kana and their full-width forms, for the rules without ICU.
bool IsCjk(char32_t cp) { return cp >= 0x2E80 && cp < 0xFFF0; }

// Words, runs of spaces and line breaks by the rules a machine without ICU falls back to: CJK
// characters are words of their own and a hyphen inside a word ends one. `s` holds no carriage
// return, so a word is one stretch of it.
void TokeniseSimply(std::string_view s, int span, std::vector<Token>& out) {
    size_t i = 0;
    size_t wordBegin = 0, wordEnd = 0;
    // The word so far is [wordBegin, wordEnd), and wordEnd is always where the next character starts.
    auto flushWord = [&] {
        if (wordEnd > wordBegin) out.push_back({TokenKind::Word, s.substr(wordBegin, wordEnd - wordBegin), span});
        wordBegin = wordEnd = i;
    };
    while (i < s.size()) {
        size_t start = i;
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = c < 0x80 ? (++i, c) : NextCodepoint(s, i);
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

void AddSpaces(size_t n, int span, std::vector<Token>& out) {
    for (; n > 0; n -= std::min(n, Blanks.size()))
        out.push_back({TokenKind::Space, std::string_view(Blanks).substr(0, std::min(n, Blanks.size())), span});
}

// One stretch between two places a line may break: what it shows, then the spaces the break
// swallows, then a line break when it ends in one. Spaces inside it stay in its word, since the
// line must not break there (before "!" or after "(", say).
void AddSegment(std::string_view seg, int span, std::vector<Token>& out) {
    const bool breaks = !seg.empty() && seg.back() == '\n';
    if (breaks) seg.remove_suffix(1);
    size_t shown = seg.size();
    while (shown > 0 && (seg[shown - 1] == ' ' || seg[shown - 1] == '\t')) --shown;
    if (shown > 0) out.push_back({TokenKind::Word, seg.substr(0, shown), span});
    if (shown < seg.size()) {
        Token* last = shown == 0 && !out.empty() ? &out.back() : nullptr;
        if (last && last->kind == TokenKind::Space && last->span == span && last->text.size() < Blanks.size()) {
            const size_t more = std::min(seg.size() - shown, Blanks.size() - last->text.size());
            last->text = std::string_view(Blanks).substr(0, last->text.size() + more);
            AddSpaces(seg.size() - shown - more, span, out);
        } else {
            AddSpaces(seg.size() - shown, span, out);
        }
    }
    if (breaks) out.push_back({TokenKind::Break, {}, span});
}

// Words, runs of spaces and line breaks where UAX #14 allows a line to break (LineBreaks).
void Tokenise(std::string_view s, int span, std::vector<Token>& out) {
    static std::vector<int32_t> breaks;
    if (!LineBreaks::Find(s, breaks)) return TokeniseSimply(s, span, out);
    size_t from = 0;
    for (const int32_t at : breaks) {
        AddSegment(s.substr(from, static_cast<size_t>(at) - from), span, out);
        from = static_cast<size_t>(at);
    }
}

struct Styled {
    TextStyle style;
    FontMetrics metrics;
    float lineHeight;
    long fonts;  // the registrations its face was found under
    bool digitsAlike;  // every digit as wide as every other: a counter's new value measures as the old
};

bool DigitsAlike(const FontMetrics& m) {
    const float zero = m.MeasureWidth("0");
    for (const char d : std::string_view("123456789"))
        if (m.MeasureWidth(std::string_view(&d, 1)) != zero) return false;
    return true;
}

// What decided a label's lines at one size, so that a box of another width can tell whether they
// would come out the same. Wrapping makes one choice per word, each a comparison of a line's
// reach with the box's width; the lines stay while every word that stayed on its line still
// fits (its reach at most `maxStay`) and every word that wrapped still does not (its reach at least
// `minWrap`), and while the scale stays in [ppuMin, ppuMax], where every pixel size rounds the same.
struct WrapFacts {
    int size = 0;
    float ppuMin = 0, ppuMax = 0;
    long fonts = -1;
    float minWrap = 0, maxStay = 0;
    float total = 0, widest = 0;  // of every line
    bool brokeWord = false;
    bool usable = false;  // false in facts never filled in
    bool digitsAlike = false;  // in every style: digits may change and measure the same
};

// A label laid out at one size, in buffers reused from label to label. Its pieces view the
// label's words, so it holds only until the next label is shaped.
struct Laid {
    int fontSize = 0;
    int linesShown = 0, linesTotal = 0;
    Vec2 extent;
    bool fits = true, brokeWord = false;
    WrapFacts facts;
    std::vector<Styled> styles;  // by span
    std::vector<Piece> pieces;
    std::vector<Line> lines;     // every line; the shown ones come first
};

// Best fit lays likely sizes out whole and others only as far as it needs; each has its own.
struct Scratch {
    Laid likely, trial;
};

Scratch& S() {
    static Scratch s;
    return s;
}

// Best fit scales spans of their own size with the label's.
float SizeScale(const Text& t, int size) {
    return t.resizeTextForBestFit() && t.resizeTextMaxSize() > 0 ? static_cast<float>(size) / t.resizeTextMaxSize() : 1.f;
}

int Pixels(float units, float ppu) { return std::max(1, static_cast<int>(std::lround(units * ppu))); }

// A label's spans and words, kept from layout to layout: a label that moves or resizes is not
// parsed again. Its words' widths are kept for the last
// few styles they were measured in (best fit tries a size or two around the last one).
struct Shaped {
    struct Widths {
        std::string font;
        long fonts = -1;  // the registrations they were measured under
        bool bold = false;
        std::vector<int> pixels;  // by span
        std::vector<float> widths;  // by token
    };
    bool used = false;
    bool rich = false;
    std::string text;
    std::vector<RichSpan> spans;
    std::vector<std::string> unreturned;  // span texts with their carriage returns taken out
    std::vector<Token> tokens;
    std::array<Widths, 4> measured;
    size_t nextMeasured = 0;
};

}  // namespace

// Where a label's last layout put its runs, so that a box of another size whose width moves none of
// its line breaks moves the runs instead of laying the label out again (a window being resized).
struct Kept {
    long layout = 0;  // the TextLayout::id it describes; 0: nothing kept
    std::string text;  // the label's text then
    WrapFacts chosen;
    WrapFacts next;   // best fit: the size above the chosen one, which did not fit
    bool hasNext = false;
    std::vector<float> lineHeights;  // every line's, for truncation in another box
    struct ShownLine {
        float width, height;
        uint32_t begin, end;  // in pieceWidths
    };
    std::vector<ShownLine> lines;
    std::vector<float> pieceWidths;
    std::vector<uint32_t> runStarts;  // the piece each run starts at
    // Where each shown piece's text comes from, so that new digits can be copied into the runs.
    struct Source {
        int32_t span;  // -1: spaces
        uint32_t at, size;
    };
    std::vector<Source> sources;
    bool sourced = false;
};

struct Text::LayoutCache {
    Shaped shaped;
    Kept kept;
};

Text::~Text() { delete layoutCache_; }

Text::LayoutCache* Text::layoutCache() const {
    if (!layoutCache_ && !laidOut_) {
        laidOut_ = true;
        return nullptr;
    }
    if (!layoutCache_) layoutCache_ = new LayoutCache;
    return layoutCache_;
}

namespace {

// The label's own shaping, made again when its text changed; on a label's first layout, one
// shared by such labels.
Shaped& ShapedText(const Text& t, Text::LayoutCache* kept) {
    static Shaped firstLayouts;
    Shaped& s = kept ? kept->shaped : firstLayouts;
    if (s.used && s.rich == t.supportRichText() && s.text == t.text()) return s;
    s.used = true;
    s.rich = t.supportRichText();
    s.text = t.text();
    const std::string_view source = t.text();
    if (t.supportRichText() && source.find('<') != std::string_view::npos) {
        s.spans = ParseRichText(source);
    } else if (t.supportRichText() && source.empty()) {
        s.spans.clear();  // as the parse reads it
    } else {
        // One span of the whole text (what the parse makes of text without markup), assigned in
        // place so that its string keeps its buffer.
        s.spans.resize(1);
        RichSpan& only = s.spans.front();
        only.text.assign(source);
        only.color.reset();
        only.size = 0;
        only.bold = false;
    }
    for (auto& m : s.measured) m.fonts = -1;
    s.tokens.clear();
    s.unreturned.resize(s.spans.size());
    for (size_t k = 0; k < s.spans.size(); ++k) {
        std::string_view text = s.spans[k].text;
        if (text.find('\r') != std::string_view::npos) {
            std::string& kept = s.unreturned[k];
            kept.assign(text);
            std::erase(kept, '\r');
            text = kept;
        }
        Tokenise(text, static_cast<int>(k), s.tokens);
    }
    return s;
}

// With `place` false only `fits` and `brokeWord` are worked out, as far as they are needed: enough
// for best fit to try a size.
void LayoutAtSize(const Text& t, Shaped& shaped, const std::string& font, Rect rect, float ppu, int size, bool place,
                  Laid& out) {
    const std::vector<RichSpan>& spans = shaped.spans;
    out.fontSize = size;
    out.linesShown = out.linesTotal = 0;
    out.extent = {};
    out.fits = true;
    out.brokeWord = false;
    const float sizeScale = SizeScale(t, size);
    WrapFacts& facts = out.facts;
    facts = {size, 0, std::numeric_limits<float>::infinity(), Fonts::generation(), std::numeric_limits<float>::infinity(),
             -std::numeric_limits<float>::infinity(), 0, 0, false, true, false};
    auto pixels = [&](float units) {
        const int px = Pixels(units, ppu);
        if (units > 0) {
            // The scales at which this size rounds the same, a little inside so that no rounding of
            // the product can cross.
            facts.ppuMin = std::max(facts.ppuMin, px == 1 ? 0.f : (static_cast<float>(px) - 0.5f) / units * (1 + 1e-5f));
            facts.ppuMax = std::min(facts.ppuMax, (static_cast<float>(px) + 0.5f) / units * (1 - 1e-5f));
        }
        return px;
    };

    const long fonts = Fonts::generation();
    std::vector<Styled>& styles = out.styles;
    if (styles.size() > spans.size()) styles.erase(styles.begin() + static_cast<std::ptrdiff_t>(spans.size()), styles.end());
    for (size_t k = 0; k < spans.size(); ++k) {
        const RichSpan& sp = spans[k];
        const bool bold = t.bold() || sp.bold;
        const int px = pixels(sp.size > 0 ? sp.size * sizeScale : static_cast<float>(size));
        const Color color = sp.color ? *sp.color : t.color();
        if (k == styles.size()) {
            const FontMetrics metrics(font, px, bold);
            styles.push_back({TextStyle{font, px, bold, color}, metrics, metrics.LineHeight(), fonts, DigitsAlike(metrics)});
            continue;
        }
        // The style before in this place is mostly the same face (labels alike, best fit a size
        // or two apart): then it is not looked up again, and its font string keeps its buffer.
        Styled& st = styles[k];
        if (st.fonts != fonts || st.style.pixelSize != px || st.style.bold != bold || st.style.font != font) {
            st.style.font.assign(font);
            st.style.pixelSize = px;
            st.style.bold = bold;
            st.metrics = FontMetrics(font, px, bold);
            st.lineHeight = st.metrics.LineHeight();
            st.fonts = fonts;
            st.digitsAlike = DigitsAlike(st.metrics);
        } else {
            st.metrics.font = font;  // the same name, as this label holds it
        }
        st.style.color = color;
    }
    facts.digitsAlike = std::all_of(styles.begin(), styles.end(), [](const Styled& st) { return st.digitsAlike; });
    // The label's own line height, from a span's metrics when one is at the label's size.
    const int basePx = pixels(static_cast<float>(size));
    auto sameFace = [&](const Styled& st) { return st.style.pixelSize == basePx && st.style.bold == t.bold(); };
    const auto base = std::find_if(styles.begin(), styles.end(), sameFace);
    const float baseLineHeight = base != styles.end() ? base->lineHeight : Fonts::LineHeight(font, basePx, t.bold());
    auto measure = [&](std::string_view s, int span) { return styles[span].metrics.MeasureWidth(s); };
    auto sameStyles = [&](const Shaped::Widths& m) {
        if (m.fonts != fonts || m.bold != t.bold() || m.font != font || m.pixels.size() != styles.size()) return false;
        for (size_t k = 0; k < styles.size(); ++k)
            if (m.pixels[k] != styles[k].style.pixelSize) return false;
        return true;
    };
    auto known = std::find_if(shaped.measured.begin(), shaped.measured.end(), sameStyles);
    if (known == shaped.measured.end()) {
        known = shaped.measured.begin() + static_cast<std::ptrdiff_t>(shaped.nextMeasured++ % shaped.measured.size());
        known->fonts = fonts;
        known->bold = t.bold();
        known->font = font;
        known->pixels.clear();
        for (const Styled& st : styles) known->pixels.push_back(st.style.pixelSize);
        known->widths.clear();
        for (const Token& tok : shaped.tokens)
            known->widths.push_back(tok.kind == TokenKind::Break ? 0.f : measure(tok.text, tok.span));
    }
    const std::vector<float>& widths = known->widths;
    const bool wrap = t.horizontalOverflow() == HorizontalWrap::Wrap;
    const float spacing = t.lineSpacing() > 0 ? t.lineSpacing() : 1.f;

    std::vector<Piece>& pieces = out.pieces;
    std::vector<Line>& lines = out.lines;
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
    auto lineEmpty = [&] { return lines.back().end == lines.back().begin; };
    for (size_t i = 0; i < shaped.tokens.size(); ++i) {
        const Token& tok = shaped.tokens[i];
        if (tok.kind == TokenKind::Break) {
            trimAndBreak();
            continue;
        }
        const float w = widths[i];
        if (tok.kind == TokenKind::Space) {
            if (wrap && lines.size() > 1 && lineEmpty()) continue;  // wrapped lines start on a word
            add({tok.text, tok.span, w, true});
            continue;
        }
        if (wrap && !lineEmpty()) {
            const float reach = lines.back().width + w;
            if (reach > rect.width + Slack) {
                facts.minWrap = std::min(facts.minWrap, reach);
                trimAndBreak();
            } else {
                facts.maxStay = std::max(facts.maxStay, reach);
            }
        }
        if (wrap && w > rect.width + Slack) {
            // A word wider than the box breaks between characters.
            out.brokeWord = true;
            facts.brokeWord = true;
            facts.minWrap = std::min(facts.minWrap, w);
            if (!place) return;
            size_t chunkBegin = 0, chunkEnd = 0;
            float chunkW = 0;
            for (size_t i = 0; i < tok.text.size();) {
                size_t start = i;
                NextCodepoint(tok.text, i);
                float cw = measure(tok.text.substr(start, i - start), tok.span);
                if (chunkEnd > chunkBegin) {
                    const float reach = lines.back().width + chunkW + cw;
                    if (reach > rect.width + Slack) {
                        facts.minWrap = std::min(facts.minWrap, reach);
                        add({tok.text.substr(chunkBegin, chunkEnd - chunkBegin), tok.span, chunkW, false});
                        trimAndBreak();
                        chunkBegin = start;
                        chunkW = 0;
                    } else {
                        facts.maxStay = std::max(facts.maxStay, reach);
                    }
                }
                chunkEnd = i;
                chunkW += cw;
            }
            if (chunkEnd > chunkBegin) add({tok.text.substr(chunkBegin, chunkEnd - chunkBegin), tok.span, chunkW, false});
            continue;
        }
        if (wrap) facts.maxStay = std::max(facts.maxStay, w);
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
    facts.total = total;
    facts.widest = widest;
    if (!place) return;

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
}

// A label laid out but not yet placed in its rectangle: what it shows depends on the box's size,
// not on where the box is, so labels with the same text in boxes of the same size share one.
struct WrappedPiece {
    uint32_t at, size;  // in `chars`
    int span;
    float width;
};

struct Wrapped {
    int fontSize = 0;
    int linesShown = 0, linesTotal = 0;
    Vec2 extent;
    bool fits = true, brokeWord = false;
    std::string chars;                  // the shown pieces' texts, one after another
    std::vector<WrappedPiece> pieces;
    std::vector<Line> lines;            // the shown ones; begin and end index `pieces`
    std::vector<TextStyle> styles;      // by span

    // Copies what a layout shows out of the scratch and the label's words, through assignments
    // that reuse this one's buffers.
    void Keep(const Laid& l) {
        fontSize = l.fontSize;
        linesShown = l.linesShown;
        linesTotal = l.linesTotal;
        extent = l.extent;
        fits = l.fits;
        brokeWord = l.brokeWord;
        chars.clear();
        pieces.clear();
        const size_t shownPieces = l.linesShown > 0 ? l.lines[static_cast<size_t>(l.linesShown) - 1].end : 0;
        for (size_t k = 0; k < shownPieces; ++k) {
            const Piece& p = l.pieces[k];
            pieces.push_back({static_cast<uint32_t>(chars.size()), static_cast<uint32_t>(p.text.size()), p.span, p.width});
            chars += p.text;
        }
        lines.assign(l.lines.begin(), l.lines.begin() + l.linesShown);
        styles.clear();
        for (const Styled& st : l.styles) styles.push_back(st.style);
    }
    size_t shownLines() const { return lines.size(); }
    const Line& line(size_t i) const { return lines[i]; }
    std::string_view text(size_t k) const { return std::string_view(chars).substr(pieces[k].at, pieces[k].size); }
    float width(size_t k) const { return pieces[k].width; }
    const TextStyle& style(size_t k) const { return styles[pieces[k].span]; }
};

// A layout straight from the scratch, for a wrap nobody asked for before.
struct FromScratch {
    const Laid& l;
    size_t shownLines() const { return static_cast<size_t>(l.linesShown); }
    const Line& line(size_t i) const { return l.lines[i]; }
    std::string_view text(size_t k) const { return l.pieces[k].text; }
    float width(size_t k) const { return l.pieces[k].width; }
    const TextStyle& style(size_t k) const { return l.styles[l.pieces[k].span].style; }
};

// The top of the first line, by the anchor's row.
float FirstLineTop(TextAnchor alignment, Rect rect, float shownHeight) {
    const int row = static_cast<int>(alignment) / 3;  // TextAnchor runs upper-left .. lower-right
    return row == 0 ? rect.yMax() : row == 1 ? rect.center().y + shownHeight / 2 : rect.y + shownHeight;
}

float LineStart(TextAnchor alignment, Rect rect, float lineWidth) {
    const int column = static_cast<int>(alignment) % 3;
    return column == 0 ? rect.x : column == 1 ? rect.center().x - lineWidth / 2 : rect.xMax() - lineWidth;
}

// Puts a wrapped label in its rectangle. `out`'s runs are filled in place, so a layout made again
// for the same label reuses their strings. With `kept`, also notes where the runs sit on their
// lines, for MoveRuns.
template <class W>
void Place(const W& w, int fontSize, int linesShown, int linesTotal, Vec2 extent, bool fits, bool brokeWord,
           TextAnchor alignment, Rect rect, TextLayout& out, Kept* kept = nullptr) {
    out.fontSize = fontSize;
    out.linesShown = linesShown;
    out.linesTotal = linesTotal;
    out.extent = extent;
    out.fits = fits;
    out.brokeWord = brokeWord;
    std::vector<TextRunLayout>& runs = out.runs;
    size_t used = 0;
    float top = FirstLineTop(alignment, rect, extent.y);
    auto sameLook = [](const TextStyle& a, const TextStyle& b) {
        return a.pixelSize == b.pixelSize && a.bold == b.bold && a.color == b.color;
    };
    if (kept) {
        kept->lines.clear();
        kept->pieceWidths.clear();
        kept->runStarts.clear();
    }
    for (size_t i = 0; i < w.shownLines(); ++i) {
        const Line& line = w.line(i);
        float x = LineStart(alignment, rect, line.width);
        if (kept) {
            const auto at = static_cast<uint32_t>(kept->pieceWidths.size());
            kept->lines.push_back({line.width, line.height, at, at + static_cast<uint32_t>(line.end - line.begin)});
            for (size_t k = line.begin; k < line.end; ++k) kept->pieceWidths.push_back(w.width(k));
        }
        // Pieces that look alike make one run, its text put together in one go.
        for (size_t k = line.begin, end; k < line.end; k = end) {
            const TextStyle& st = w.style(k);
            size_t length = w.text(k).size();
            for (end = k + 1; end < line.end && sameLook(w.style(end), st); ++end) length += w.text(end).size();
            TextRunLayout* run = used > 0 ? &runs[used - 1] : nullptr;
            if (!run || run->topLeft.y != top || !sameLook(run->style, st)) {
                if (used == runs.size()) runs.emplace_back();
                run = &runs[used++];
                run->text.clear();
                run->style = st;
                run->topLeft = {x, top};
                run->width = 0;
                if (kept) kept->runStarts.push_back(kept->lines.back().begin + static_cast<uint32_t>(k - line.begin));
            }
            size_t at = run->text.size();
            run->text.resize(at + length);
            for (size_t j = k; j < end; ++j) {
                const std::string_view text = w.text(j);
                std::copy(text.begin(), text.end(), run->text.begin() + static_cast<std::ptrdiff_t>(at));
                at += text.size();
                run->width += w.width(j);
                x += w.width(j);
            }
        }
        top -= line.height;
    }
    runs.resize(used);
}

void Place(const Wrapped& w, TextAnchor alignment, Rect rect, TextLayout& out, Kept* kept = nullptr) {
    Place(w, w.fontSize, w.linesShown, w.linesTotal, w.extent, w.fits, w.brokeWord, alignment, rect, out, kept);
}

void Place(const Laid& l, TextAnchor alignment, Rect rect, TextLayout& out, Kept* kept = nullptr) {
    Place(FromScratch{l}, l.fontSize, l.linesShown, l.linesTotal, l.extent, l.fits, l.brokeWord, alignment, rect, out,
          kept);
}

// Where the shown pieces of `laid` come from in the label's spans; not kept for text that had
// carriage returns taken out.
void KeepSources(const Laid& laid, const Shaped& shaped, Kept& kept) {
    kept.sources.clear();
    kept.sourced = false;
    const size_t shown = laid.linesShown > 0 ? laid.lines[static_cast<size_t>(laid.linesShown) - 1].end : 0;
    for (size_t k = 0; k < shown; ++k) {
        const Piece& p = laid.pieces[k];
        const auto size = static_cast<uint32_t>(p.text.size());
        if (p.text.data() >= Blanks.data() && p.text.data() < Blanks.data() + Blanks.size()) {
            kept.sources.push_back({-1, 0, size});
            continue;
        }
        const std::string& from = shaped.spans[static_cast<size_t>(p.span)].text;
        if (p.text.data() < from.data() || p.text.data() + p.text.size() > from.data() + from.size()) return;
        kept.sources.push_back({p.span, static_cast<uint32_t>(p.text.data() - from.data()), size});
    }
    kept.sourced = true;
}

float LineHeightOf(const Line& line) { return line.height; }
float LineHeightOf(float height) { return height; }

// The runs Place made, put where it would put them in `rect`: the same sums from each line's start.
void MoveRuns(const Kept& kept, TextAnchor alignment, Rect rect, TextLayout& out) {
    float top = FirstLineTop(alignment, rect, out.extent.y);
    size_t run = 0;
    for (const Kept::ShownLine& line : kept.lines) {
        float x = LineStart(alignment, rect, line.width);
        for (uint32_t k = line.begin; k < line.end; ++k) {
            if (run < kept.runStarts.size() && kept.runStarts[run] == k) out.runs[run++].topLeft = {x, top};
            x += kept.pieceWidths[k];
        }
        top -= line.height;
    }
}

// What decides the size best fit picks: not where the box is, nor the colour or alignment, so
// labels that move, recolour, or repeat another's text in a box of the same size reuse the search.
// `Str` is std::string in the kept keys and std::string_view in the ones a lookup builds, so a
// lookup copies no text.
template <class Str> struct BasicFitKey {
    Str text, font;
    int minSize, maxSize;
    bool bold, rich, wrap;
    float lineSpacing, width, height, ppu;
    long fonts;
    template <class O> bool operator==(const BasicFitKey<O>& o) const {
        return std::string_view(text) == std::string_view(o.text) && std::string_view(font) == std::string_view(o.font) &&
               minSize == o.minSize && maxSize == o.maxSize && bold == o.bold && rich == o.rich && wrap == o.wrap &&
               lineSpacing == o.lineSpacing && width == o.width && height == o.height && ppu == o.ppu &&
               fonts == o.fonts;
    }
    BasicFitKey<std::string> Kept() const {
        return {std::string(text), std::string(font), minSize, maxSize, bold, rich, wrap, lineSpacing, width, height,
                ppu, fonts};
    }
};
using FitKey = BasicFitKey<std::string>;
using FitKeyView = BasicFitKey<std::string_view>;

// A lookup key with its hash already worked out.
struct FitLookup {
    const FitKeyView& key;
    size_t hash;
};

// And what else shapes the lines and runs: the size without best fit, the colour runs carry and
// whether lines past the box are cut.
template <class Str> struct BasicWrapKey {
    BasicFitKey<Str> fit;
    int fontSize;
    bool bestFit;
    VerticalWrap vertical;
    Color color;
    template <class O> bool operator==(const BasicWrapKey<O>& o) const {
        return fit == o.fit && fontSize == o.fontSize && bestFit == o.bestFit && vertical == o.vertical &&
               color == o.color;
    }
    BasicWrapKey<std::string> Kept() const { return {fit.Kept(), fontSize, bestFit, vertical, color}; }
};
using WrapKey = BasicWrapKey<std::string>;
using WrapKeyView = BasicWrapKey<std::string_view>;

struct KeyHash {
    using is_transparent = void;
    // The float's bits (std::hash<float> hashes them as bytes, far dearer); both zeros alike, as they compare.
    static size_t Bits(float v) { return v == 0 ? 0 : std::bit_cast<uint32_t>(v); }
    template <class Str> size_t operator()(const BasicFitKey<Str>& k) const {
        size_t h = std::hash<std::string_view>{}(k.text);
        auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
        mix(std::hash<std::string_view>{}(k.font));
        mix(static_cast<size_t>(k.minSize) << 32 | static_cast<uint32_t>(k.maxSize));
        mix(Bits(k.width) ^ Bits(k.height) << 21 ^ Bits(k.ppu) << 42);
        return h;
    }
    template <class Str> size_t operator()(const BasicWrapKey<Str>& k) const { return Wrap((*this)(k.fit), k); }
    // From the hash of its fit key, which a lookup works out once for both.
    template <class Str> static size_t Wrap(size_t fitHash, const BasicWrapKey<Str>& k) {
        return fitHash ^ (static_cast<size_t>(k.fontSize) * 0x9e3779b97f4a7c15ull + k.bestFit);
    }
    size_t operator()(const FitLookup& k) const { return k.hash; }
};

struct KeyEqual {
    using is_transparent = void;
    template <class A, class B> bool operator()(const A& a, const B& b) const { return a == b; }
    bool operator()(const FitLookup& a, const FitKey& b) const { return a.key == b; }
    bool operator()(const FitKey& a, const FitLookup& b) const { return a == b.key; }
};

// Bounds, not policies: labels change text all the time.
constexpr size_t KeptFits = 1024, KeptWraps = 8;

// A size best fit chose, and what made the size above it fail, when that was tried.
struct Fitted {
    int size = 0;
    bool hasNext = false;
    WrapFacts next;
};

std::unordered_map<FitKey, Fitted, KeyHash, KeyEqual>& FittedSizes() {
    static std::unordered_map<FitKey, Fitted, KeyHash, KeyEqual> sizes;
    return sizes;
}

// The last few wraps, whatever label asked: a list or grid of labels with the same text in boxes of
// the same size wraps once. Few, so that a screen of labels that all change (a window being
// resized) overwrites them in place, reusing their buffers while they are still in the cache.
struct WrapSlot {
    bool used = false;
    size_t hash = 0;
    WrapKey key;
    Wrapped wrapped;
    Kept facts;  // what decided it, without the runs' places
};

std::array<WrapSlot, KeptWraps>& WrapSlots() {
    static std::array<WrapSlot, KeptWraps> slots;
    return slots;
}

// Into a kept key, through assignments that reuse its strings' buffers.
void Keep(WrapKey& kept, const WrapKeyView& k) {
    std::string text = std::move(kept.fit.text), font = std::move(kept.fit.font);
    text.assign(k.fit.text);
    font.assign(k.fit.font);
    kept = WrapKey{{std::move(text), std::move(font), k.fit.minSize, k.fit.maxSize, k.fit.bold, k.fit.rich, k.fit.wrap,
                    k.fit.lineSpacing, k.fit.width, k.fit.height, k.fit.ppu, k.fit.fonts},
                   k.fontSize, k.bestFit, k.vertical, k.color};
}

// Whether a wrap was asked for lately and not found: only a wrap asked for a second time is kept,
// since copying out one that nobody asks for again (a label whose text changes every frame) costs
// more than the wrap. A hash shared by chance only keeps a wrap early; the slots compare keys.
bool AskedBefore(size_t hash) {
    static std::array<size_t, 16> recent{};
    static size_t next = 0;
    if (std::find(recent.begin(), recent.end(), hash) != recent.end()) return true;
    recent[next++ % recent.size()] = hash;
    return false;
}

// The largest size that fits without breaking a word, by bisection: a smaller size never needs
// more room. `hint` is the size this label fitted at last: a box that grew or shrank by a little
// (a window dragged larger) mostly fits the same size, which two layouts confirm. The likely
// answers (the hint, the largest size) are laid out whole into `out`, which then need not be
// laid out again; `placed` tells whether `out` holds the size returned, and `fit` the size and what
// decided the size above it, when that was tried.
int FitSize(const Text& t, Shaped& shaped, const std::string& font, Rect rect, float ppu, int lo,
            int hi, int hint, Laid& out, bool& placed, Fitted& fit) {
    Laid& trial = S().trial;
    placed = false;
    static std::vector<WrapFacts> tried;
    tried.clear();
    auto whole = [&](int size, bool likely = false) {
        Laid& into = likely ? out : trial;
        LayoutAtSize(t, shaped, font, rect, ppu, size, likely, into);
        tried.push_back(into.facts);
        const bool ok = into.fits && !into.brokeWord;
        if (likely) placed = ok;
        return ok;
    };
    const int size = [&] {
        if (hint > lo && hint < hi) {
            if (whole(hint, true)) {
                if (!whole(hint + 1)) return hint;
                lo = hint + 1;
            } else {
                hi = hint - 1;
            }
        }
        if (whole(hi, true)) return hi;
        placed = false;
        if (!whole(lo)) return lo;
        while (hi - lo > 1) {
            int mid = (lo + hi) / 2;
            if (whole(mid)) lo = mid;
            else hi = mid;
        }
        return lo;
    }();
    fit = {size, false, {}};
    for (const WrapFacts& f : tried)
        if (f.size == size + 1) {
            fit.next = f;
            fit.hasNext = true;
        }
    return size;
}

void Wrap(const Text& t, Text::LayoutCache* cache, const std::string& font, Rect rect, float ppu, const FitLookup& fitKey,
          Laid& out) {
    Shaped& shaped = ShapedText(t, cache);
    Kept* kept = cache ? &cache->kept : nullptr;
    if (kept) kept->hasNext = false;
    if (!t.resizeTextForBestFit()) return LayoutAtSize(t, shaped, font, rect, ppu, std::max(1, t.fontSize()), true, out);
    const int lo = std::max(1, t.resizeTextMinSize()), hi = std::max(lo, t.resizeTextMaxSize());
    auto& fitted = FittedSizes();
    auto it = fitted.find(fitKey);
    if (it == fitted.end()) {
        if (fitted.size() >= KeptFits) fitted.clear();
        // Only a starting guess: a label gone and another at its address costs a few more layouts.
        static std::unordered_map<const Text*, int> lastFit;
        if (lastFit.size() >= 4096) lastFit.clear();
        int& last = lastFit[&t];
        bool placed = false;
        Fitted fit;
        last = FitSize(t, shaped, font, rect, ppu, lo, hi, last, out, placed, fit);
        it = fitted.emplace(fitKey.key.Kept(), fit).first;
        if (!placed) LayoutAtSize(t, shaped, font, rect, ppu, last, true, out);
    } else {
        LayoutAtSize(t, shaped, font, rect, ppu, it->second.size, true, out);
    }
    if (kept) {
        kept->hasNext = it->second.hasNext;
        kept->next = it->second.next;
    }
}

}  // namespace

TextLayout LayoutText(const Text& t, Rect rect, float ppu) {
    TextLayout out;
    LayoutText(t, rect, ppu, out);
    return out;
}

void LayoutText(const Text& t, Rect rect, float ppu, TextLayout& out) {
    if (ppu <= 0) ppu = 1;
    const std::string& font = t.font().empty() ? Fonts::languageFont() : t.font();
    const WrapKeyView key{{t.text(), font, t.resizeTextMinSize(), t.resizeTextMaxSize(), t.bold(), t.supportRichText(),
                           t.horizontalOverflow() == HorizontalWrap::Wrap, t.lineSpacing(), rect.width, rect.height, ppu,
                           Fonts::generation()},
                          t.fontSize(), t.resizeTextForBestFit(), t.verticalOverflow(), t.color()};
    const FitLookup fitKey{key.fit, KeyHash{}(key.fit)};
    const size_t hash = KeyHash::Wrap(fitKey.hash, key);
    auto& slots = WrapSlots();
    static long layouts = 0;
    out.id = ++layouts;
    Text::LayoutCache* cache = t.layoutCache();
    Kept* kept = cache ? &cache->kept : nullptr;
    if (kept) kept->layout = 0;
    auto keepFacts = [&](const WrapFacts& chosen, const Kept& from, const auto& lineHeights) {
        kept->layout = out.id;
        kept->text.assign(t.text());
        kept->chosen = chosen;
        kept->hasNext = from.hasNext;
        kept->next = from.next;
        kept->lineHeights.clear();
        for (const auto& h : lineHeights) kept->lineHeights.push_back(LineHeightOf(h));
    };
    auto found = std::find_if(slots.begin(), slots.end(),
                              [&](const WrapSlot& s) { return s.used && s.hash == hash && s.key == key; });
    if (found != slots.end()) {
        if (kept && found->facts.chosen.usable) keepFacts(found->facts.chosen, found->facts, found->facts.lineHeights);
        else kept = nullptr;
        if (kept) kept->sourced = false;
        return Place(found->wrapped, t.alignment(), rect, out, kept);
    }
    Laid& laid = S().likely;
    Wrap(t, cache, font, rect, ppu, fitKey, laid);
    if (kept && laid.facts.usable) {
        keepFacts(laid.facts, *kept, laid.lines);
        KeepSources(laid, cache->shaped, *kept);
    } else {
        kept = nullptr;
    }
    if (!AskedBefore(hash)) return Place(laid, t.alignment(), rect, out, kept);
    static size_t next = 0;
    WrapSlot& slot = slots[next++ % slots.size()];
    slot.wrapped.Keep(laid);
    Keep(slot.key, key);
    slot.hash = hash;
    slot.used = true;
    // Best fit's size above is known only where this label's own search just ran.
    slot.facts.chosen = laid.facts;
    slot.facts.hasNext = kept && kept->hasNext;
    slot.facts.next = slot.facts.hasNext ? kept->next : WrapFacts{};
    slot.facts.lineHeights.clear();
    for (const Line& line : laid.lines) slot.facts.lineHeights.push_back(line.height);
    Place(slot.wrapped, t.alignment(), rect, out, kept);
}

namespace {

// Whether `now` is `before` with only digits changed, none inside a tag, and where each span's
// text comes from in it: then the label's words keep their widths (in a face whose digits are
// alike) and its line breaks (every digit breaks as any other), and the new digits are copied into
// its spans in place, so that the words viewing them read the new text.
bool OnlyDigitsChanged(Shaped& shaped, const std::string& now, bool write) {
    const std::string& before = shaped.text;
    if (now.size() != before.size() || before.find('\r') != std::string::npos) return false;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!write)
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i] != before[i] && !(digit(now[i]) && digit(before[i]))) return false;
    if (!shaped.rich || before.find('<') == std::string::npos) {
        if (shaped.spans.size() != 1) return false;
        if (!write) return shaped.spans[0].text == before;
        std::copy(now.begin(), now.end(), shaped.spans[0].text.begin());
        return true;
    }
    // The spans are the text outside tags, one after another.
    size_t span = 0, at = 0;
    for (size_t i = 0; i < before.size();) {
        if (before[i] == '<') {
            if (const size_t close = before.find('>', i + 1); close != std::string::npos) {
                if (!write && before.compare(i, close + 1 - i, now, i, close + 1 - i) != 0) return false;
                i = close + 1;
                continue;
            }
        }
        while (span < shaped.spans.size() && at == shaped.spans[span].text.size()) ++span, at = 0;
        if (span == shaped.spans.size()) return false;
        std::string& text = shaped.spans[span].text;
        if (write) text[at] = now[i];
        else if (text[at] != before[i]) return false;
        ++at;
        ++i;
    }
    while (span < shaped.spans.size() && at == shaped.spans[span].text.size()) ++span, at = 0;
    return span == shaped.spans.size();
}

}  // namespace

bool LayoutTextInBox(const Text& t, Rect rect, float ppu, TextLayout& out) {
    if (ppu <= 0) ppu = 1;
    Text::LayoutCache* cache = t.keptLayout();
    if (!cache || cache->kept.layout == 0 || cache->kept.layout != out.id) return false;
    const Kept& kept = cache->kept;
    Shaped& shaped = cache->shaped;
    const bool newDigits = kept.text != t.text();
    if (newDigits && (!kept.sourced || !kept.chosen.digitsAlike || shaped.rich != t.supportRichText() ||
                      !OnlyDigitsChanged(shaped, t.text(), false)))
        return false;
    const long fonts = Fonts::generation();
    // The lines come out the same where every pixel size and every choice of a line break do.
    auto holds = [&](const WrapFacts& f) {
        return f.usable && f.fonts == fonts && ppu >= f.ppuMin && ppu <= f.ppuMax && !(f.maxStay > rect.width + Slack) &&
               f.minWrap > rect.width + Slack;
    };
    auto fitsBox = [&](const WrapFacts& f) {
        return !f.brokeWord && f.total <= rect.height + Slack && f.widest <= rect.width + Slack;
    };
    if (!holds(kept.chosen)) return false;
    if (t.resizeTextForBestFit()) {
        // Best fit would keep its size: it still fits, and the size above still does not.
        const int lo = std::max(1, t.resizeTextMinSize()), hi = std::max(lo, t.resizeTextMaxSize());
        const int size = kept.chosen.size;
        if (lo < hi) {
            if (size == lo || !fitsBox(kept.chosen)) return false;
            if (size < hi && !(kept.hasNext && kept.next.size == size + 1 && holds(kept.next) && !fitsBox(kept.next) &&
                               (!newDigits || kept.next.digitsAlike)))
                return false;
        }
    }
    size_t shown = kept.lineHeights.size();
    if (t.verticalOverflow() == VerticalWrap::Truncate) {
        float h = 0;
        shown = 0;
        while (shown < kept.lineHeights.size() && h + kept.lineHeights[shown] <= rect.height + Slack)
            h += kept.lineHeights[shown++];
    }
    if (static_cast<int>(shown) != out.linesShown) return false;
    if (newDigits) {
        OnlyDigitsChanged(shaped, t.text(), true);
        shaped.text = t.text();
        cache->kept.text = t.text();
        // Widths measured in faces whose digits differ no longer hold.
        for (auto& m : shaped.measured) m.fonts = -1;
        // The runs' texts again from their pieces, of the same lengths.
        for (size_t r = 0; r < kept.runStarts.size(); ++r) {
            std::string& text = out.runs[r].text;
            size_t at = 0;
            const size_t end = r + 1 < kept.runStarts.size() ? kept.runStarts[r + 1] : kept.sources.size();
            for (size_t k = kept.runStarts[r]; k < end; ++k) {
                const Kept::Source& from = kept.sources[k];
                if (from.span >= 0)
                    std::copy_n(shaped.spans[static_cast<size_t>(from.span)].text.begin() + from.at, from.size,
                                text.begin() + static_cast<std::ptrdiff_t>(at));
                at += from.size;
            }
        }
    }
    out.fits = kept.chosen.total <= rect.height + Slack && kept.chosen.widest <= rect.width + Slack;
    MoveRuns(kept, t.alignment(), rect, out);
    return true;
}

}  // namespace engine
