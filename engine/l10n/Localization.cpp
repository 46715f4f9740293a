/*
 * Loads a language's terms and turns a term plus arguments into the text to show. Calls that need
 * a language first run EnsureLoaded, which scans the folder and selects a starting language;
 * Select then reads its table, from the packed file when fresh and from JSON otherwise. A lookup
 * tries that table, then a lazily read English one, then gives back the key, and Format fills the
 * placeholders. All of it shares one state object, which an engine reset partly clears.
 * WritePackedTerms writes what ReadTerms reads back, so their field order must agree.
 */
#include "engine/l10n/Localization.h"
#include "engine/core/JsonParse.h"
#include "engine/l10n/LocalizationPack.h"

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/PackedFile.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Fonts.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A language's terms sorted by term: read once, asked often. Terms and texts share one buffer,
// so reading a language costs a few allocations rather than two per term.
class Terms {
public:
    // Only appends, so Seal must follow the last Add and come before Find. The braces evaluate
    // left to right, putting the term ahead of its text: "ok" and "Yes" added to an empty table
    // get offsets 0 and 2, sizes 2 and 3.
    void Add(std::string_view term, std::string_view text) {
        entries_.push_back({Put(term), static_cast<std::uint32_t>(term.size()), Put(text),
                            static_cast<std::uint32_t>(text.size())});
    }
    void Reserve(size_t n, size_t bytes) {
        entries_.reserve(n);
        buffer_.reserve(bytes);
    }
    // Terms arrive sorted from both sources; sorting again is for a packed file made by hand.
    void Seal() {
        // Find's binary search needs this order. The stable sort keeps equal terms in arrival
        // order, so Find returns the one added first.
        auto less = [this](const Entry& a, const Entry& b) { return Term(a) < Term(b); };
        if (!std::is_sorted(entries_.begin(), entries_.end(), less)) std::stable_sort(entries_.begin(), entries_.end(), less);
    }
    // The view points into buffer_, so it lasts only until the table is changed or replaced;
    // Lookup copies it at once.
    std::optional<std::string_view> Find(std::string_view term) const {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), term,
                                   [this](const Entry& e, std::string_view t) { return Term(e) < t; });
        if (it == entries_.end() || Term(*it) != term) return std::nullopt;
        return Text(*it);
    }
    size_t size() const { return entries_.size(); }
    std::string_view Term(size_t i) const { return Term(entries_[i]); }
    std::string_view Text(size_t i) const { return Text(entries_[i]); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        buffer_.clear();
    }

private:
    // Offsets rather than views, because buffer_ may move its bytes when it grows or when the
    // table is copied or moved.
    struct Entry {
        std::uint32_t termAt, termSize, textAt, textSize;
    };
    std::uint32_t Put(std::string_view s) {
        const auto at = static_cast<std::uint32_t>(buffer_.size());
        buffer_.append(s);
        return at;
    }
    std::string_view Term(const Entry& e) const { return std::string_view(buffer_).substr(e.termAt, e.termSize); }
    std::string_view Text(const Entry& e) const { return std::string_view(buffer_).substr(e.textAt, e.textSize); }
    std::string buffer_;
    std::vector<Entry> entries_;
};

// The order the game lists its languages in; languages added later follow by name.
const std::vector<std::string> KnownOrder = {"English", "Russian", "German",  "Chinese", "Japanese",
                                             "Korean",  "Spanish", "French", "Italian", "Vietnamese"};

// The one state behind the static calls. An engine reset drops what came from the language files
// but keeps the listeners, font overrides and stored-language source.
struct State {
    bool loaded = false;
    bool resetHooked = false;
    std::vector<std::string> languages;
    std::string current;
    Terms terms;    // of the current language
    Terms english;  // the fallback, read when a term is first missing
    bool englishRead = false;
    std::map<std::string, std::string, std::less<>> fontOverrides;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners;
    std::function<std::string()> storedLanguage;
    int nextListener = 0;
};

State& S() {
    static State s;
    return s;
}

std::string Folder() { return Files::Join(Application::dataPath(), "l10n"); }

// Known languages keep KnownOrder's sequence and the rest follow sorted: files German, Czech and
// English give English, German, Czech.
std::vector<std::string> ScanLanguages() {
    std::vector<std::string> found = Files::ListFiles(Folder(), ".json");
    for (std::string& name : found) name.resize(name.size() - 5);  // the language, without ".json"
    std::vector<std::string> ordered;
    for (const auto& name : KnownOrder)
        if (std::find(found.begin(), found.end(), name) != found.end()) ordered.push_back(name);
    std::sort(found.begin(), found.end());
    for (const auto& name : found)
        if (std::find(KnownOrder.begin(), KnownOrder.end(), name) == KnownOrder.end()) ordered.push_back(name);
    return ordered;
}

constexpr std::string_view PackedKind = "language terms";

// An unreadable or malformed file gives an empty table, so lookups fall through to English or the
// key. `skipped` is overwritten with the number of values that are not strings.
Terms ReadJsonTerms(const std::string& language, int& skipped) {
    Terms terms;
    skipped = 0;
    const std::string file = Files::Join(Folder(), language + ".json");
    std::string text;
    if (!Files::ReadText(file, text)) {
        Log::Error("Language file " + file + " cannot be read; its terms show as their keys");
        return terms;
    }
    Json j = engine::ParseJson(text);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("Language file " + file + " is not a JSON object of term -> text; its terms show as their keys");
        return terms;
    }
    terms.Reserve(j.size(), text.size());
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it->is_string()) terms.Add(it.key(), it->get_ref<const std::string&>());
        else ++skipped;
    }
    terms.Seal();
    return terms;
}

void WarnSkipped(const std::string& language, int skipped) {
    if (skipped)
        Log::Warning("Language file " + Files::Join(Folder(), language + ".json") + ": " + std::to_string(skipped) +
                     " terms are not texts; skipped");
}

// Falls back to the JSON when the packed table is not fresh or is cut short. Both routes can give
// the same skipped warning, since the packed file carries the count.
Terms ReadTerms(const std::string& language) {
    PackedReader packed(PackedTermsFile(language), PackedKind, Folder());
    if (packed.fresh()) {
        const int skipped = static_cast<int>(packed.U32());
        Terms terms;
        const std::uint32_t n = packed.Count(8);
        terms.Reserve(n, packed.left());
        for (std::uint32_t i = 0; i < n && packed.ok(); ++i) {
            // Read in its own statement because the order in which a call's arguments are
            // evaluated is not fixed; two Str calls inside Add could swap term and text.
            const std::string_view term = packed.Str();
            terms.Add(term, packed.Str());
        }
        // A read that failed part-way is dropped whole, so no half-filled table is returned.
        if (packed.ok()) {
            terms.Seal();
            WarnSkipped(language, skipped);
            return terms;
        }
        Log::Info("Packed terms " + PackedTermsFile(language) + " are cut short; reading the JSON");
    } else {
        Log::Info("Packed terms " + PackedTermsFile(language) + " are " + packed.why() + "; reading the JSON");
    }
    int skipped = 0;
    Terms terms = ReadJsonTerms(language, skipped);
    WarnSkipped(language, skipped);
    return terms;
}

bool Has(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Does not check that the language has a file and calls no listeners; that is left to the callers.
// The font comes from FontForLanguage, so an override counts.
void Select(const std::string& language) {
    auto& s = S();
    s.current = language;
    s.terms = language.empty() ? Terms{} : ReadTerms(language);
    Fonts::SetLanguageFont(Localization::FontForLanguage(language));
}

void EnsureLoaded() {
    auto& s = S();
    if (!s.resetHooked) {
        s.resetHooked = true;
        // Terms are data of the assets folder, which a fresh engine (a test) may have moved.
        Engine::AddResetListener([] {
            auto& st = S();
            st.loaded = false;
            st.current.clear();
            st.terms.clear();
            st.english.clear();
            st.englishRead = false;
            st.languages.clear();
            // The labels' font follows the language, which is chosen again on the next load.
            Fonts::SetLanguageFont("");
        });
    }
    if (s.loaded) return;
    // Set before the work, so a folder without languages is scanned and logged once rather than on
    // every call, until Reload or a reset.
    s.loaded = true;
    s.languages = ScanLanguages();
    if (s.languages.empty()) {
        Log::Error("No language files in " + Folder() + "; every term shows as its key");
        s.current = "English";
        return;
    }
    s.english.clear();
    s.englishRead = false;
    std::string start = s.storedLanguage ? s.storedLanguage() : std::string();
    if (!Has(s.languages, start)) start = SystemInfo::systemLanguage();
    // Without an English file the first listed language is taken; front() is valid because an
    // empty list has already returned above.
    if (!Has(s.languages, start)) start = Has(s.languages, "English") ? "English" : s.languages.front();
    Select(start);
}

// When English is current, its table serves as the fallback too and is not read twice. Otherwise
// it is read at the first missing term; `englishRead` is set even when there is no file, so later
// misses do not try again.
const Terms& English() {
    auto& s = S();
    if (s.current == "English") return s.terms;
    if (!s.englishRead) {
        s.englishRead = true;
        s.english = Has(s.languages, "English") ? ReadTerms("English") : Terms{};
    }
    return s.english;
}

std::string Lookup(std::string_view term) {
    auto& s = S();
    if (const auto text = s.terms.Find(term)) return std::string(*text);
    if (const auto text = English().Find(term)) {
        Log::WarningOnce("term:" + s.current + ":" + std::string(term),
                         "Term '" + std::string(term) + "' is missing in " + s.current + "; English is shown");
        return std::string(*text);
    }
    Log::WarningOnce("term:" + s.current + ":" + std::string(term),
                     "Term '" + std::string(term) + "' is missing in " + s.current + "; the key is shown");
    return std::string(term);
}

}  // namespace

// Gives the shortest decimal that reads back as the same double: 0.1 becomes "0.1", where
// std::to_string would give "0.100000".
std::string TermArg::FormatDecimal(double v) { return fmt::format("{}", v); }

const std::string& Localization::CurrentLanguage() {
    EnsureLoaded();
    return S().current;
}

bool Localization::SetCurrentLanguage(const std::string& language) {
    EnsureLoaded();
    auto& s = S();
    if (!Has(s.languages, language)) {
        Log::Error("Language '" + language + "' has no file in " + Folder() + "; staying with " + s.current);
        return false;
    }
    if (language == s.current) return true;
    Select(language);
    auto listeners = s.listeners;  // a listener may add or remove listeners
    // Going through the copy means a listener removed by an earlier one in this round is still
    // called.
    for (auto& [id, fn] : listeners)
        if (fn) fn(language);
    return true;
}

std::vector<std::string> Localization::AvailableLanguages() {
    EnsureLoaded();
    return S().languages;
}

// Ignores the English fallback, so GetTranslation may still find a text when this is false.
bool Localization::HasTerm(std::string_view term) {
    EnsureLoaded();
    return S().terms.Find(term).has_value();
}

std::string Localization::GetTranslation(std::string_view term) {
    EnsureLoaded();
    return Lookup(term);
}

std::string Localization::Translate(std::string_view term, std::initializer_list<TermArg> args) {
    return Translate(term, std::vector<TermArg>(args));
}

// Parameters are filled after the lookup, so placeholders also work in an English fallback or in a
// key shown as itself.
std::string Localization::Translate(std::string_view term, const std::vector<TermArg>& args) {
    return Format(GetTranslation(term), args);
}

namespace {

// Which of a term's plural forms a count takes in the current language: one and other in most of the
// game's languages (French counts 0 as one), one, few and many in Russian, a single form in the
// languages whose nouns do not change with the count.
size_t PluralForm(const std::string& language, long long n, size_t forms) {
    size_t form = 0;
    const long long a = n < 0 ? -n : n;
    if (language == "Russian") {
        const long long last = a % 10, lastTwo = a % 100;
        // The last digit decides, except that 11 to 14 take the third form: 1 and 21 give 0, 3 and
        // 22 give 1, while 5, 11 and 13 give 2.
        form = last == 1 && lastTwo != 11 ? 0 : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? 1 : 2;
    } else if (language == "Chinese" || language == "Japanese" || language == "Korean" || language == "Vietnamese") {
        form = 0;
    } else if (language == "French") {
        form = a <= 1 ? 0 : 1;
    } else {
        form = a == 1 ? 0 : 1;
    }
    // A term with fewer forms than the language uses its last one: Russian 5 wants form 2 but gets
    // 1 when two are written. `forms` must be at least 1, or the subtraction wraps.
    return std::min(form, forms - 1);
}

// "{0|prize|prizes}": the form of the words after the bar that the count of argument 0 takes.
bool PluralChoice(std::string_view key, const std::vector<const std::string*>& positional, std::string& out) {
    const size_t bar = key.find('|');
    if (bar == std::string_view::npos || bar == 0 || bar > 6) return false;
    const std::string_view index = key.substr(0, bar);
    if (!std::all_of(index.begin(), index.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) return false;
    const size_t at = std::stoul(std::string(index));
    if (at >= positional.size()) return false;
    // A count shown with group separators ("1,000") is still the count it shows.
    std::string digits;
    // Stops at the first other character: "1,000" gives 1000 and "12.5" gives 12. "about 5" gives
    // no digits, so the choice fails and Format leaves the placeholder as written.
    for (char c : *positional[at]) {
        if (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && digits.empty())) digits += c;
        else if (c != ',' && c != ' ' && c != '\'') break;
    }
    char* end = nullptr;
    const long long n = std::strtoll(digits.c_str(), &end, 10);
    if (end == digits.c_str()) return false;
    std::vector<std::string_view> forms;
    // Takes the piece up to the next bar, at least one in total. Pieces may be empty: "0||s" gives
    // "" and "s", so in English a count of 1 adds nothing and 2 adds "s".
    for (size_t from = bar + 1;;) {
        const size_t next = key.find('|', from);
        forms.push_back(key.substr(from, next == std::string_view::npos ? std::string_view::npos : next - from));
        if (next == std::string_view::npos) break;
        from = next + 1;
    }
    out.append(forms[PluralForm(Localization::CurrentLanguage(), n, forms.size())]);
    return true;
}

}  // namespace

// A single pass from left to right: inserted values are not scanned again, so braces inside them
// stay as text. In English, "{0} {0|prize|prizes}" with "1,000" becomes "1,000 prizes".
std::string Localization::Format(std::string_view text, const std::vector<TermArg>& args) {
    std::vector<const std::string*> positional;
    // Named arguments take no position: given "a", a named one and "b" in that order, {1} is "b".
    for (const TermArg& a : args)
        if (a.name.empty()) positional.push_back(&a.value);
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('{', i);
        if (open == std::string_view::npos) break;
        const size_t close = text.find('}', open + 1);
        // A brace that is never closed ends the scan, and the append after the loop copies the
        // rest unchanged.
        if (close == std::string_view::npos) break;
        out.append(text, i, open - i);
        const std::string_view key = text.substr(open + 1, close - open - 1);
        const std::string* value = nullptr;
        if (!key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
            // Longer numbers count as out of range instead of reaching stoul, which throws on
            // overflow.
            size_t index = key.size() > 6 ? positional.size() : std::stoul(std::string(key));
            if (index < positional.size()) value = positional[index];
        } else {
            // There is no break, so the last argument of a repeated name wins. A plural key comes
            // here first too, as its bar is not a digit.
            for (const TermArg& a : args)
                if (!a.name.empty() && a.name == key) value = &a.value;
        }
        if (value) out += *value;
        else if (!PluralChoice(key, positional, out)) out.append(text, open, close - open + 1);
        i = close + 1;
    }
    out.append(text, i, std::string_view::npos);
    return out;
}

std::string Localization::FontForLanguage(std::string_view language) {
    auto& overrides = S().fontOverrides;
    if (auto it = overrides.find(language); it != overrides.end()) return it->second;
    return Fonts::FontForLanguage(language);
}

// Before the first load the override is only stored; Select applies it once that language is
// chosen.
void Localization::SetFontForLanguage(const std::string& language, const std::string& font) {
    S().fontOverrides[language] = font;
    if (S().loaded && language == S().current) Fonts::SetLanguageFont(font);
}

// Ids start at 1, so a caller can keep 0 for "not registered". The function is not called until a
// later switch.
int Localization::AddLanguageChangedListener(std::function<void(const std::string&)> fn) {
    auto& s = S();
    s.listeners.emplace_back(++s.nextListener, std::move(fn));
    return s.nextListener;
}

void Localization::RemoveLanguageChangedListener(int id) {
    std::erase_if(S().listeners, [id](const auto& l) { return l.first == id; });
}

// Only stores the source, which is not asked until the next load, so set it before the first call
// that needs a language.
void Localization::SetStoredLanguageSource(std::function<std::string()> source) {
    S().storedLanguage = std::move(source);
}

std::string PackedTermsFile(const std::string& language) {
    return Files::Join(Files::Join(PackedDataPath(), "l10n"), language + ".bin");
}

bool WritePackedTerms(const std::string& folder) {
    bool ok = true;
    for (const std::string& language : ScanLanguages()) {
        PackedSource source;
        if (!StatSource(Folder(), language + ".json", source, true)) {
            ok = false;
            continue;
        }
        int skipped = 0;
        // Read from the JSON, not through ReadTerms, which could hand back an earlier packed
        // table.
        const Terms terms = ReadJsonTerms(language, skipped);
        PackedWriter w(PackedKind, {source});
        // ReadTerms expects this order: skipped count, number of terms, then each term followed by
        // its text.
        w.U32(static_cast<std::uint32_t>(skipped));
        w.U32(static_cast<std::uint32_t>(terms.size()));
        for (size_t i = 0; i < terms.size(); ++i) {
            w.Str(terms.Term(i));
            w.Str(terms.Text(i));
        }
        const std::string file = Files::Join(folder, language + ".bin");
        if (!w.Save(file)) {
            Log::Error("Cannot write the packed terms " + file);
            ok = false;
        }
    }
    return ok;
}

void Localization::Reload() {
    EnsureLoaded();
    auto& s = S();
    // A copy, because the load below overwrites `current` with its own starting choice.
    const std::string keep = s.current;
    s.loaded = false;
    EnsureLoaded();
    if (Has(s.languages, keep) && keep != s.current) Select(keep);
}

}  // namespace engine
