#pragma once
// A small word-list filter for what players name in public: team names and descriptions. The lists
// are assets/profanity/<Language>.txt, one entry a line ("#" starts a comment); English is checked
// in every language beside the current one. An entry matches anywhere in the text once case, the
// usual digit-for-letter swaps and separators are taken out ("F.u-c K" reads "fuck"); an entry
// written "=word" matches only a whole word, for short words that hide inside harmless ones.
#include <string>
#include <string_view>
#include <vector>

class ProfanityFilter {
public:
    struct Entry {
        std::string word;  // normalised
        bool wholeWord = false;
    };

    // The lists of English and `language`, read once per language and kept.
    static const ProfanityFilter& ForLanguage(const std::string& language);
    // The one of the language the game shows.
    static const ProfanityFilter& Current();

    // Builds a filter from the text of one or more list files.
    static ProfanityFilter FromLists(const std::vector<std::string>& listTexts);

    bool Contains(std::string_view text) const;
    // The text with each matching word masked by "*", one per letter; everything else as typed.
    std::string Replace(std::string_view text) const;

    // Lower case, digits and symbols read as the letters they stand for, separators removed.
    static std::string Normalise(std::string_view text);

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    bool WordMatches(const std::string& normalisedWord) const;
    std::vector<Entry> entries_;
};
