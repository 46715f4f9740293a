#pragma once
// The bad-word filter of the team chat.
// Stand-in: no word lists yet; Replace hands the text back as typed.
#include <string>

struct WordFilterManager {
    static void Init() {}
    static std::string Replace(const std::string& text) { return text; }
};
