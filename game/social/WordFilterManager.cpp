#include "social/WordFilterManager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/l10n/Localization.h"
#include "social/team/ProfanityFilter.h"

namespace {

constexpr std::array<std::string_view, 14> TopDomains{ "com", "net", "org", "io", "gg", "co", "me", "info",
                                                       "xyz", "ru", "vn", "de", "uk", "app" };
// A line reads as shouted from this many letters on, when nearly all are capitals.
constexpr int ShoutLetters = 6;
constexpr double ShoutShare = 0.7;
// The same mark more often than this in a row is cut back to this many.
constexpr size_t PunctuationRun = 3;

bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
// Masks are stars, so stars are not counted as marks.
bool IsMark(unsigned char c) { return c == '!' || c == '?' || c == '.' || c == ',' || c == '~'; }

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (IsUpper(static_cast<unsigned char>(c))) c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// "www.", a scheme, or a known top-level domain after the last dot of the host part.
bool LooksLikeDomain(std::string_view word) {
    std::string w = Lower(word);
    if (w.find("://") != std::string::npos || w.rfind("www.", 0) == 0) return true;
    if (const size_t slash = w.find('/'); slash != std::string::npos) w.resize(slash);
    while (!w.empty() && !IsLower(static_cast<unsigned char>(w.back()))) w.pop_back();
    const size_t dot = w.find_last_of('.');
    if (dot == std::string::npos || dot == 0) return false;
    const std::string_view tld = std::string_view(w).substr(dot + 1);
    return std::find(TopDomains.begin(), TopDomains.end(), tld) != TopDomains.end();
}

}  // namespace

void WordFilterManager::Init() {
    listFilterSources = { "English" };
    const std::string& shown = engine::Localization::CurrentLanguage();
    if (!shown.empty() && shown != "English") listFilterSources.push_back(shown);
    for (const std::string& source : listFilterSources)
        if (std::find(listFilterWords.begin(), listFilterWords.end(), source) == listFilterWords.end())
            listFilterWords.push_back(source);
}

std::string WordFilterManager::MaskDomains(const std::string& text) {
    std::string out = text;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(" \t\n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start && LooksLikeDomain(std::string_view(text).substr(start, end - start)))
            std::fill(out.begin() + static_cast<long>(start), out.begin() + static_cast<long>(end), '*');
        start = end + 1;
    }
    return out;
}

std::string WordFilterManager::LowerShouting(const std::string& text) {
    int letters = 0, capitals = 0;
    for (unsigned char c : text) {
        if (IsUpper(c)) ++capitals, ++letters;
        else if (IsLower(c)) ++letters;
    }
    if (letters < ShoutLetters || capitals < letters * ShoutShare) return text;
    // The first letter keeps its capital, as a sentence would.
    std::string out = Lower(text);
    for (size_t i = 0; i < out.size(); ++i)
        if (IsLower(static_cast<unsigned char>(out[i]))) {
            out[i] = text[i];
            break;
        }
    return out;
}

std::string WordFilterManager::CutPunctuation(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        run = (i > 0 && text[i - 1] == text[i] && IsMark(c)) ? run + 1 : 1;
        if (run <= PunctuationRun) out.push_back(text[i]);
    }
    return out;
}

std::string WordFilterManager::Replace(const std::string& text) {
    std::string out = text;
    // Each list name is a language; the filter of the shown language reads English beside it.
    for (const std::string& source : listFilterWords)
        if (source != "English" || listFilterWords.size() == 1) out = ProfanityFilter::ForLanguage(source).Replace(out);
    out = MaskDomains(out);
    out = LowerShouting(out);
    return CutPunctuation(out);
}
