/*
 * Loads word lists and checks or masks text against them. List entries and player text pass
 * through the same Normalise, so they are compared in one spelling. Plain entries are searched for
 * as substrings, and whole-word entries are compared with single blank-separated words.
 */
#include "social/team/ProfanityFilter.h"

#include <map>
#include <memory>

#include "engine/l10n/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace {

// Letters stand for themselves, ASCII lowered; bytes of other scripts pass unchanged.
char Fold(unsigned char c) {
    // Symbols read as letters here, such as '@' and '!', must stay out of IsSeparator, which runs
    // first and would drop them.
    switch (c) {
        case '0': return 'o';
        case '1': case '!': case '|': return 'i';
        case '3': return 'e';
        case '4': case '@': return 'a';
        case '5': case '$': return 's';
        case '7': case '+': return 't';
        default: break;
    }
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return static_cast<char>(c);
}

// Characters a player puts between letters to slip a word past: blanks and ASCII punctuation.
bool IsSeparator(unsigned char c) {
    // The test against 0x80 keeps UTF-8 bytes of other scripts. `c <= ' '` also covers tabs, line
    // ends and other control characters.
    if (c < 0x80 && (c <= ' ' || c == '.' || c == ',' || c == '-' || c == '_' || c == '*' || c == '~' || c == '\'' ||
                     c == '"' || c == '/' || c == '\\' || c == '#' || c == '^' || c == '(' || c == ')' || c == ':' ||
                     c == ';' || c == '?' || c == '='))
        return true;
    return false;
}

std::string ListPath(const std::string& language) {
    return engine::Files::Join(engine::Files::Join(engine::Application::dataPath(), "profanity"), language + ".txt");
}

std::string ReadList(const std::string& language) {
    std::string text;
    const std::string path = ListPath(language);
    // A language without a list is no error and adds no entries.
    if (!engine::Files::Exists(path)) return text;
    if (!engine::Files::ReadText(path, text)) engine::Log::Warning("ProfanityFilter: cannot read " + path);
    return text;
}

}  // namespace

std::string ProfanityFilter::Normalise(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text)
        if (!IsSeparator(c)) out.push_back(Fold(c));
    return out;
}

ProfanityFilter ProfanityFilter::FromLists(const std::vector<std::string>& listTexts) {
    ProfanityFilter filter;
    for (const std::string& list : listTexts) {
        size_t start = 0;
        // Runs once more when start equals the size, which handles an empty last line; after the
        // last line start is size + 1 and the loop ends.
        while (start <= list.size()) {
            size_t end = list.find('\n', start);
            if (end == std::string::npos) end = list.size();
            std::string_view line(list.data() + start, end - start);
            start = end + 1;
            if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
            bool whole = false;
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
            // The "=" must be taken off before Normalise, which would drop it as a separator and
            // lose the whole-word flag.
            if (!line.empty() && line.front() == '=') {
                whole = true;
                line.remove_prefix(1);
            }
            // Also removes the '\r' of Windows line ends and any blanks after the word.
            std::string word = Normalise(line);
            // An empty entry would be found in every text, so blank and comment lines must not get
            // in.
            if (word.empty()) continue;
            filter.entries_.push_back({std::move(word), whole});
        }
    }
    return filter;
}

const ProfanityFilter& ProfanityFilter::ForLanguage(const std::string& language) {
    static std::map<std::string, std::unique_ptr<ProfanityFilter>> loaded;
    // Filters are never removed from the map, so the returned reference stays valid, and a list
    // changed on disk after its first use is not read again.
    auto& slot = loaded[language];
    if (!slot) {
        std::vector<std::string> lists{ReadList("English")};
        if (language != "English") lists.push_back(ReadList(language));
        slot = std::make_unique<ProfanityFilter>(FromLists(lists));
    }
    return *slot;
}

const ProfanityFilter& ProfanityFilter::Current() { return ForLanguage(engine::Localization::CurrentLanguage()); }

bool ProfanityFilter::WordMatches(const std::string& normalisedWord) const {
    for (const Entry& e : entries_)
        if (e.wholeWord && normalisedWord == e.word) return true;
    return false;
}

bool ProfanityFilter::Contains(std::string_view text) const {
    // Blanks are gone here, so with an entry "bad" the text "b a.d" matches, and so do letters
    // that run across two words.
    const std::string squeezed = Normalise(text);
    for (const Entry& e : entries_)
        if (!e.wholeWord && squeezed.find(e.word) != std::string::npos) return true;
    // Whole-word entries against each blank-separated word.
    size_t start = 0;
    // Splits the raw text, because Normalise removes the blanks that part the words. With "=bad",
    // "b@d" matches and "badge" does not.
    while (start < text.size()) {
        size_t end = text.find_first_of(" \t\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start && WordMatches(Normalise(text.substr(start, end - start)))) return true;
        start = end + 1;
    }
    return false;
}

// Works on one blank-separated word at a time, so a match must lie within a single word. The
// blanks themselves are kept.
std::string ProfanityFilter::Replace(std::string_view text) const {
    std::string out(text);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(" \t\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        if (!word.empty()) {
            const std::string n = Normalise(word);
            bool bad = WordMatches(n);
            for (const Entry& e : entries_)
                if (!bad && !e.wholeWord && n.find(e.word) != std::string::npos) bad = true;
            if (bad)
                for (size_t i = start; i < end; ++i)
                    // Mask whole characters: continuation bytes of UTF-8 fold into their lead byte's star.
                    out[i] = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80 ? '\0' : '*';
        }
        start = end + 1;
    }
    std::erase(out, '\0');
    return out;
}
