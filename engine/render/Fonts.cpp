/*
 * Maps a font name, size and weight to an opened SDL_ttf face and measures text with the advances
 * that face reports. A request goes from PrimaryFace, which remembers answers by name, to
 * LookUpPrimaryFace, which picks a file, to OpenFace, which keeps one face per file, size and
 * synthetic style. FaceForGlyph adds the switch to the CJK font for single characters. All of it
 * shares one state object that owns the faces; the pointers given out last until CloseAll.
 */
#include "engine/render/Fonts.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* DejaVuDir = "/usr/share/fonts/truetype/dejavu/";

struct FontFiles {
    std::string regular, bold;
};

// A face whose font is null records a file that failed to open, so the failure is not retried on
// each request.
struct Face {
    TTF_Font* font = nullptr;
    // Labels are mostly ASCII: those advances sit in a table, the rest in the map.
    std::array<GlyphMetrics, 128> ascii{};
    // Needed beside the table because an advance of zero can be a real, already measured value.
    std::array<bool, 128> asciiKnown{};
    std::unordered_map<char32_t, GlyphMetrics> glyphs;
    float lineHeight = 0;
};

// The face a (font name, pixel size, bold) asks for, as PrimaryFace last found it: the file and
// face maps are keyed by paths, far dearer to compare than the few names labels use.
struct PrimaryKey {
    std::string font;
    int px;
    bool bold;
    // Borrowed from the faces map, or null when no face could be opened.
    Face* face;
};

struct FontState {
    std::map<std::string, FontFiles, std::less<>> files;
    std::map<std::tuple<std::string, int, bool>, std::unique_ptr<Face>> faces;
    std::map<std::string, bool, std::less<>> exists;
    // By pixel size and bold (index px * 2 + bold), then by font name; sizes past the table share the last list.
    std::vector<std::vector<PrimaryKey>> primaries;
    std::string languageFont = Fonts::DefaultFont;
    bool ttfReady = false;
    bool ttfFailed = false;
    bool defaultsRegistered = false;
};

FontState& F() {
    // Never destroyed: open faces stay reachable until exit instead of dangling after static teardown.
    static FontState& s = *new FontState;
    if (!s.defaultsRegistered) {
        // Set once so that a later call does not overwrite a built-in name that Register has
        // replaced.
        s.defaultsRegistered = true;
        const std::string d = DejaVuDir;
        s.files["DejaVuSans"] = {d + "DejaVuSans.ttf", d + "DejaVuSans-Bold.ttf"};
        s.files["DejaVuSans-Bold"] = {d + "DejaVuSans-Bold.ttf", d + "DejaVuSans-Bold.ttf"};
        s.files["DejaVuSansCondensed"] = {d + "DejaVuSansCondensed.ttf", d + "DejaVuSansCondensed-Bold.ttf"};
        s.files["DejaVuSansMono"] = {d + "DejaVuSansMono.ttf", d + "DejaVuSansMono-Bold.ttf"};
        s.files["DejaVuSerif"] = {d + "DejaVuSerif.ttf", d + "DejaVuSerif-Bold.ttf"};
        // Covers Chinese, Japanese kana and Korean hangul in one file; it has no bold face.
        s.files[Fonts::CjkFont] = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", ""};
    }
    return s;
}

bool PathExists(const std::string& path) {
    // Both answers are kept for the whole run: a font file added or removed after the first check
    // is not noticed, and neither Register nor CloseAll resets this.
    auto& cache = F().exists;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::error_code ec;
    bool ok = std::filesystem::is_regular_file(path, ec);
    cache[path] = ok;
    return ok;
}

bool EnsureTtf() {
    auto& s = F();
    if (s.ttfReady) return true;
    if (s.ttfFailed) return false;
    // SDL_ttf may already have been started elsewhere, in which case it is not started again. A
    // failure is remembered, so the error is logged once and later calls return quickly.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        s.ttfFailed = true;
        Log::Error(std::string("Text cannot be laid out or drawn: SDL_ttf failed to start (") + TTF_GetError() + ")");
        return false;
    }
    s.ttfReady = true;
    return true;
}

Face* OpenFace(const std::string& file, int px, bool syntheticBold) {
    if (!EnsureTtf() || file.empty()) return nullptr;
    // Clamped before the key is made, so sizes 600 and 700 share the one face opened at 512.
    px = std::clamp(px, 1, 512);
    auto key = std::make_tuple(file, px, syntheticBold);
    auto& faces = F().faces;
    if (auto it = faces.find(key); it != faces.end()) return it->second->font ? it->second.get() : nullptr;
    auto face = std::make_unique<Face>();
    face->font = TTF_OpenFont(file.c_str(), px);
    if (!face->font) {
        Log::WarningOnce("font:" + file, "Font file " + file + " does not open (" + TTF_GetError() + ")");
    } else {
        if (syntheticBold) TTF_SetFontStyle(face->font, TTF_STYLE_BOLD);
        face->lineHeight = static_cast<float>(TTF_FontLineSkip(face->font));
    }
    Face* out = face->font ? face.get() : nullptr;
    // Stored even when the open failed; the lookup above turns such an entry into null.
    faces.emplace(key, std::move(face));
    return out;
}

Face* LookUpPrimaryFace(std::string_view font, int px, bool bold) {
    auto& s = F();
    auto it = s.files.find(font);
    if (it == s.files.end() || !PathExists(it->second.regular)) {
        // The default font gets no warning here, since falling back to itself would tell the
        // reader nothing.
        if (font != Fonts::DefaultFont)
            Log::WarningOnce("font-name:" + std::string(font),
                             "Font '" + std::string(font) + "' is not available; using " + Fonts::DefaultFont);
        it = s.files.find(Fonts::DefaultFont);
        if (it == s.files.end()) return nullptr;
    }
    const FontFiles& f = it->second;
    // A real bold file is opened without the synthetic style, which would thicken it twice. When
    // there is none, as for the CJK font, the regular file is opened with the style set.
    if (bold && !f.bold.empty() && PathExists(f.bold)) return OpenFace(f.bold, px, false);
    return OpenFace(f.regular, px, bold);
}

Face* PrimaryFace(std::string_view font, int px, bool bold) {
    constexpr int TableSizes = 256;
    auto& table = F().primaries;
    if (table.empty()) table.resize(TableSizes * 2 + 1);
    // Size 12 in bold uses list 25. Size 300 or a negative size uses the last list, number 512,
    // where sizes and weights mix; that is why the loop below still compares both.
    auto& known = px >= 0 && px < TableSizes ? table[px * 2 + (bold ? 1 : 0)] : table.back();
    for (const PrimaryKey& k : known)
        if (k.px == px && k.bold == bold && k.font == font) return k.face;
    Face* face = LookUpPrimaryFace(font, px, bold);
    // A null face is remembered as well, until Register or CloseAll empties the table.
    known.push_back({std::string(font), px, bold, face});
    return face;
}

Face* FaceForGlyph(std::string_view font, int px, bool bold, char32_t cp) {
    Face* primary = PrimaryFace(font, px, bold);
    // Below U+2E80 the primary face is taken without asking whether it has the glyph, which spares
    // the check for most text.
    if (primary && (cp < 0x2E80 || TTF_GlyphIsProvided32(primary->font, cp))) return primary;
    if (font != Fonts::CjkFont && Fonts::FileExists(Fonts::CjkFont))
        if (Face* cjk = PrimaryFace(Fonts::CjkFont, px, bold); cjk && TTF_GlyphIsProvided32(cjk->font, cp)) return cjk;
    // Neither font has the glyph, or the CJK font is not installed: the primary face is used all
    // the same, and is null if it did not open.
    return primary;
}

GlyphMetrics GlyphOf(Face* face, int px, char32_t cp) {
    if (!face) return {px * 0.55f, false};  // no font at all: still lay out plausibly
    if (cp < 128 && face->asciiKnown[cp]) return face->ascii[cp];
    if (auto it = face->glyphs.find(cp); it != face->glyphs.end()) return it->second;
    GlyphMetrics m;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // If the call fails, the advance stays 0 and provided stays false, and that result is cached
    // like any other.
    if (TTF_GlyphMetrics32(face->font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) {
        m.advance = static_cast<float>(advance);
        m.provided = TTF_GlyphIsProvided32(face->font, cp) != 0;
    }
    if (cp < 128) {
        face->ascii[cp] = m;
        face->asciiKnown[cp] = true;
    } else {
        face->glyphs.emplace(cp, m);
    }
    return m;
}

}  // namespace

// The caller must pass i below the length of the text. Each call moves i forward by at least one
// byte, so loops over any input end.
char32_t NextCodepoint(std::string_view t, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char c = byte(i);
    // The lead byte tells how many bytes follow; -1 marks a byte that cannot start a sequence,
    // such as a stray continuation byte.
    const int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) {
        ++i;
        return 0xFFFD;
    }
    // The mask strips the length bits from the lead byte. For E4 B8 AD it leaves 4, and adding six
    // bits from each following byte gives 0x138 and then U+4E2D.
    char32_t cp = extra == 0 ? c : (c & (0x7F >> (extra + 1)));
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= t.size() || (byte(i + k) & 0xC0) != 0x80) {
            // Moves past the lead byte only, so a valid character right after a broken sequence is
            // still read.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += 1 + extra;
    return cp;
}

namespace {
long fontsGeneration = 0;
}  // namespace

long Fonts::generation() { return fontsGeneration; }

void Fonts::Register(std::string name, std::string regularFile, std::string boldFile) {
    ++fontsGeneration;
    F().files[std::move(name)] = {std::move(regularFile), std::move(boldFile)};
    // Remembered faces may belong to the file just replaced. The faces map is keyed by path and
    // stays valid.
    F().primaries.clear();
}

bool Fonts::IsRegistered(std::string_view name) { return F().files.contains(name); }

std::string Fonts::FileFor(std::string_view name, bool bold) {
    auto& s = F();
    auto it = s.files.find(name);
    if (it == s.files.end() || !PathExists(it->second.regular)) it = s.files.find(DefaultFont);
    if (it == s.files.end()) return "";
    if (bold && !it->second.bold.empty()) return it->second.bold;
    return it->second.regular;
}

bool Fonts::FileExists(std::string_view name) {
    auto& s = F();
    auto it = s.files.find(name);
    return it != s.files.end() && PathExists(it->second.regular);
}

void Fonts::SetLanguageFont(std::string name) {
    ++fontsGeneration;
    if (name.empty()) name = DefaultFont;
    if (!IsRegistered(name)) Log::Warning("Language font '" + name + "' is not registered; labels fall back to " + DefaultFont);
    // An unregistered name is stored all the same, so it takes effect if it is registered later.
    F().languageFont = std::move(name);
}

const std::string& Fonts::languageFont() { return F().languageFont; }

std::string Fonts::FontForLanguage(std::string_view language) {
    const bool cjk = language == "Chinese" || language == "ChineseSimplified" || language == "ChineseTraditional" ||
                     language == "Japanese" || language == "Korean";
    if (cjk && FileExists(CjkFont)) return CjkFont;
    return DefaultFont;
}

std::string Fonts::Resolve(std::string_view textFont) {
    return textFont.empty() ? F().languageFont : std::string(textFont);
}

GlyphMetrics Fonts::Glyph(std::string_view font, int px, bool bold, char32_t cp) {
    // The size is passed again for the case of no face, where the advance is estimated as 0.55 of
    // it.
    return GlyphOf(FaceForGlyph(font, px, bold, cp), px, cp);
}

float Fonts::LineHeight(std::string_view font, int px, bool bold) { return FontMetrics(font, px, bold).LineHeight(); }

float Fonts::MeasureWidth(std::string_view font, int px, bool bold, std::string_view utf8) {
    return FontMetrics(font, px, bold).MeasureWidth(utf8);
}

FontMetrics::FontMetrics(std::string_view f, int px, bool b)
    : font(f), pixelSize(px), bold(b), primary_(PrimaryFace(f, px, b)) {}

float FontMetrics::LineHeight() const {
    const Face* face = static_cast<const Face*>(primary_);
    // Without a face the height is estimated: 20 pixels give 24.
    return face ? face->lineHeight : pixelSize * 1.2f;
}

float FontMetrics::MeasureWidth(std::string_view utf8) const {
    Face* primary = static_cast<Face*>(primary_);
    float w = 0;
    for (size_t i = 0; i < utf8.size();) {
        // Known ASCII advances straight from the table: most of what labels measure.
        if (const auto c = static_cast<unsigned char>(utf8[i]); c < 0x80 && primary && primary->asciiKnown[c]) {
            w += primary->ascii[c].advance;
            ++i;
            continue;
        }
        char32_t cp = NextCodepoint(utf8, i);
        // The same U+2E80 limit as in FaceForGlyph; the two must change together, or measured
        // widths would stop matching the face chosen for drawing. The width is a plain sum of
        // advances, with no kerning.
        w += GlyphOf(cp < 0x2E80 ? primary : FaceForGlyph(font, pixelSize, bold, cp), pixelSize, cp).advance;
    }
    return w;
}

void* Fonts::FaceFor(std::string_view font, int px, bool bold, char32_t cp) {
    Face* face = FaceForGlyph(font, px, bold, cp);
    // The font still belongs to the faces map, so the caller must not close it.
    return face ? face->font : nullptr;
}

void Fonts::CloseAll() {
    ++fontsGeneration;  // faces found before are gone
    auto& s = F();
    // Face has no destructor that closes its font, so the fonts are closed before the map is
    // cleared. The remembered primaries go too, as they point into that map; a FontMetrics made
    // earlier must not be used afterwards.
    for (auto& [key, face] : s.faces)
        if (face->font) TTF_CloseFont(face->font);
    s.faces.clear();
    s.primaries.clear();
}

}  // namespace engine
