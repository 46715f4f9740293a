#pragma once
// The team chat's filter: one pass that masks bad words (the word lists of the team screens) and web
// addresses, lowers a line shouted in capitals and cuts long runs of punctuation.
#include <string>
#include <vector>

struct WordFilterManager {
    // Names of the word lists the bad-word check reads: English and the language the game shows.
    static inline std::vector<std::string> listFilterSources;
    static inline std::vector<std::string> listFilterWords;

    static void Init();
    static std::string Replace(const std::string& text);

    // The single checks, each on its own; Replace runs all of them.
    static std::string MaskDomains(const std::string& text);
    static std::string LowerShouting(const std::string& text);
    static std::string CutPunctuation(const std::string& text);
};
