#pragma once
// Font names to font files, the font of the current language, and glyph metrics for laying text
// out (SDL2_ttf, which needs no display, so headless runs lay text out exactly as the window does).
#include <string>
#include <string_view>

namespace engine {

struct GlyphMetrics {
    float advance = 0;
    bool provided = false;
};

struct Fonts {
    static constexpr const char* DefaultFont = "DejaVuSans";
    static constexpr const char* CjkFont = "WenQuanYiMicroHei";

    // Registers (or replaces) a font; an empty bold file makes bold a synthetic style of the regular.
    static void Register(std::string name, std::string regularFile, std::string boldFile = "");
    static bool IsRegistered(std::string_view name);
    // The file for a name; an unknown or missing one falls back to the default font's.
    static std::string FileFor(std::string_view name, bool bold);
    static bool FileExists(std::string_view name);

    // The font a label with no font of its own uses; the localisation code sets it per language.
    static void SetLanguageFont(std::string name);
    static const std::string& languageFont();
    // The font that suits a language ("Chinese", "Japanese", "Korean" take the CJK font when it is
    // installed); DejaVu otherwise.
    static std::string FontForLanguage(std::string_view language);
    // `textFont` if set, else the language font.
    static std::string Resolve(std::string_view textFont);

    // Metrics at a pixel size. A glyph the font lacks comes from the CJK font when installed.
    static GlyphMetrics Glyph(std::string_view font, int pixelSize, bool bold, char32_t codepoint);
    static float LineHeight(std::string_view font, int pixelSize, bool bold);
    static float MeasureWidth(std::string_view font, int pixelSize, bool bold, std::string_view utf8);

    // The opened SDL2_ttf face (a TTF_Font*) that draws `codepoint`; null when no font opens.
    static void* FaceFor(std::string_view font, int pixelSize, bool bold, char32_t codepoint);

    // Closes every opened face (fonts reopen on demand).
    static void CloseAll();
    // Grows whenever a registration or the language font changes what labels look like.
    static long generation();
};

// One style's face, looked up once for the many words of a label. `font` must outlive it.
struct FontMetrics {
    FontMetrics(std::string_view font, int pixelSize, bool bold);
    float MeasureWidth(std::string_view utf8) const;
    float LineHeight() const;

    std::string_view font;
    int pixelSize;
    bool bold;

private:
    void* primary_;  // the face below the CJK blocks; null when no font opens
};

// Decodes one UTF-8 code point at `i` and moves past it; a bad byte reads as U+FFFD.
char32_t NextCodepoint(std::string_view text, size_t& i);

}  // namespace engine
