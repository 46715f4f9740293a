#pragma once
// Terms per language, read from assets/l10n/<Language>.json (a flat object term -> text): the
// current language, translation with {0}/{name} parameters, the font per language, and
// listeners told when the language changes.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// One parameter of a translation: positional ({0}, {1}... in the order given) or named ({coins}).
struct TermArg {
    std::string name;  // empty for a positional parameter
    std::string value;

    TermArg(const char* v) : value(v ? v : "") {}
    TermArg(std::string v) : value(std::move(v)) {}
    TermArg(std::string_view v) : value(v) {}
    template <class T>
        requires std::is_arithmetic_v<T>
    TermArg(T v) : value(FormatNumber(v)) {}
    TermArg(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}

private:
    template <class T> static std::string FormatNumber(T v) {
        if constexpr (std::is_floating_point_v<T>) return FormatDecimal(static_cast<double>(v));
        else return std::to_string(v);
    }
    static std::string FormatDecimal(double v);
};

struct Localization {
    // The language shown, chosen on first use: the stored choice when it has a file, else
    // SystemInfo::systemLanguage() when it has one, else English.
    static const std::string& CurrentLanguage();
    // Switches and tells the listeners; an unknown language logs and keeps the current one.
    static bool SetCurrentLanguage(const std::string& language);
    // Languages with a file: the game's usual order first, then any others by name.
    static std::vector<std::string> AvailableLanguages();

    static bool HasTerm(std::string_view term);  // in the current language
    // The current language's text; a term it lacks falls back to English, then to the term itself,
    // and is logged once.
    static std::string GetTranslation(std::string_view term);
    static std::string Translate(std::string_view term, std::initializer_list<TermArg> args = {});
    static std::string Translate(std::string_view term, const std::vector<TermArg>& args);
    // Fills {0}-style and {name}-style parameters; a placeholder without a value stays as written.
    static std::string Format(std::string_view text, const std::vector<TermArg>& args);

    // The font a language's labels use; CJK languages take the CJK font.
    static std::string FontForLanguage(std::string_view language);
    static void SetFontForLanguage(const std::string& language, const std::string& font);

    // Called with the new language after every change; the id is for removal.
    static int AddLanguageChangedListener(std::function<void(const std::string&)> fn);
    static void RemoveLanguageChangedListener(int id);

    // Where the player's earlier choice is kept; asked whenever the language files are (re)read.
    static void SetStoredLanguageSource(std::function<std::string()> source);

    // Reads the language files again (a content bundle may have brought more), keeping the language.
    static void Reload();
};

}  // namespace engine
