// The shipped language files against what the game shows: every language the database offers has
// a file, and every term that a template or the code asks for is translated in each of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Terms = std::set<std::string>;

// Both paths come from a macro the build defines. It must not end in a slash: parent_path() of
// "x/assets/" is "x/assets", not "x", and Sources would then point into the assets instead of
// beside them.
const fs::path Assets = GRILLMOOR_SOURCE_ASSETS;
const fs::path Sources = fs::path(GRILLMOOR_SOURCE_ASSETS).parent_path();

// Returns the bytes unchanged because of the binary mode. A file that cannot be opened gives an
// empty string and no error, so a caller that cares about existence has to check it separately.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The last argument turns exceptions off: broken or empty text comes back as a discarded value,
// for which is_object() and is_array() are both false. Callers rely on that and test the shape
// before they read.
Json ReadJson(const fs::path& file) { return Json::parse(ReadFile(file), nullptr, false); }

// Extensions are compared with their dot and in exact case. A root that does not exist gives an
// empty list, since the directory iterator would throw on it.
std::vector<fs::path> FilesUnder(const fs::path& root, const std::set<std::string>& extensions) {
    std::vector<fs::path> files;
    if (!fs::exists(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && extensions.count(entry.path().extension().string())) files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the order of failures the same from
    // run to run and machine to machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Languages the country-language table turns on.
std::vector<std::string> OfferedLanguages() {
    std::vector<std::string> offered;
    const Json table = ReadJson(Assets / "db" / "Language.json");
    // An unreadable table yields an empty list, and the loops over languages below would then pass
    // without checking a thing. The test that demands at least two languages exists to catch that.
    if (!table.is_object()) return offered;
    // Apart from the "ID" entry, a key counts as a language when its value is the integer 1; 0,
    // true and the text "1" leave it out.
    for (auto it = table.begin(); it != table.end(); ++it)
        if (it.key() != "ID" && it->is_number_integer() && it->get<int>() == 1) offered.push_back(it.key());
    return offered;
}

// Terms named by template nodes: a bound label's key and the engine's Localize term.
void CollectTemplateTerms(const Json& node, Terms& terms) {
    // Arrays carry no term themselves, so they just pass their items down. Scalars, and the
    // discarded value of a file that did not parse, fall through both shape checks and add
    // nothing.
    if (node.is_array()) {
        for (const Json& item : node) CollectTemplateTerms(item, terms);
        return;
    }
    if (!node.is_object()) return;
    // Maps a node's type to the field that holds its term: {"type": "I18nText", "key": "Settings"}
    // adds Settings. A new kind of bound label needs an entry here or its terms go unchecked.
    static const std::map<std::string, std::string> termField = {
        {"I18nText", "key"}, {"Localize", "term"}};
    if (auto type = node.find("type"); type != node.end() && type->is_string())
        if (auto field = termField.find(type->get<std::string>()); field != termField.end())
            if (auto term = node.find(field->second); term != node.end() && term->is_string()) terms.insert(term->get<std::string>());
    // Iterating an object visits its values under whatever key they stand, so nested components
    // and child nodes are reached without naming the lists. This also runs for nodes that gave a
    // term themselves.
    for (const Json& child : node) CollectTemplateTerms(child, terms);
}

// Lists the templates root by root, sorted within each. The term scan and the literal text check
// share this list, so a root added here is covered by both.
std::vector<fs::path> TemplateFiles() {
    std::vector<fs::path> files;
    for (const char* root : {"prefabs", "scenes", "bundles-src"})
        for (const fs::path& file : FilesUnder(Assets / root, {".json"})) files.push_back(file);
    return files;
}

Terms TemplateTerms() {
    Terms terms;
    for (const fs::path& file : TemplateFiles()) CollectTemplateTerms(ReadJson(file), terms);
    return terms;
}

// Adds what stands between the quotes, with escapes left as written. One argument may hold several
// literals: offer ? "NoThanks" : "Back" adds both, because either can be shown.
void AddLiterals(const std::string& text, Terms& terms) {
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it)
        terms.insert((*it)[1].str());
}

// The text of each top-level argument of the call whose '(' is at `open`.
std::vector<std::string> CallArguments(const std::string& code, size_t open) {
    // Starts with one empty argument, so a call without arguments yields one empty string rather
    // than an empty list. CodeTerms also passes the position of a list's '{', which works because
    // the three bracket kinds share one depth counter.
    std::vector<std::string> args(1);
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"') {
            // A literal is copied whole, so that a comma or bracket inside it neither splits the
            // argument nor changes the depth. A backslash skips two characters, which keeps \"
            // from ending the literal.
            size_t end = i + 1;
            while (end < code.size() && code[end] != '"') end += code[end] == '\\' ? 2 : 1;
            if (depth >= 1) args.back() += code.substr(i, end + 1 - i);
            i = end;
            continue;
        }
        if (c == '(' || c == '[' || c == '{') {
            // The outer bracket belongs to no argument, but nested ones are kept in the text.
            // (label, offer ? "NoThanks" : "Back", {{"GOAL", Describe("x")}}) gives three
            // arguments: the commas within the braces sit at depth 3 and do not split.
            if (++depth == 1) continue;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) break;
        } else if (c == ',' && depth == 1) {
            args.emplace_back();
            continue;
        }
        args.back() += c;
    }
    return args;
}

// Matches by name alone: goalTerms and terms both qualify, while the singular SetTerm does not and
// is handled as a call instead.
bool EndsWithTerms(const std::string& word) {
    return word.size() >= 5 && (word.ends_with("Terms") || word.ends_with("terms"));
}

// Line breaks count as spaces, so a bracket on the next line is still found. The result can be
// code.size(), which callers must allow for. The cast is needed because isspace is undefined for
// negative char values.
size_t SkipSpaces(const std::string& code, size_t i) {
    while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i]))) ++i;
    return i;
}

// Terms the code asks for: the literal term argument of the translation calls, and the literals of
// the lists of terms that code picks from at run time (a variable named ...Terms or terms).
Terms CodeTerms(const std::string& code) {
    // The number is the zero-based position of the term: CreateSocialError(at, TipDirection::Up,
    // "Social/...") has it at 2. A new function that takes a term must be listed here, or its
    // terms are not checked.
    static const std::map<std::string, size_t, std::less<>> termArgument = {
        {"SetTextI18n", 1}, {"SetLabelTerm", 1}, {"BindLabel", 1},   {"GetTranslation", 0},   {"Translate", 0},
        {"GetTextI18n", 0}, {"SetTerm", 0},      {"ShowPopup", 1},   {"CreateSocialError", 2}};
    Terms terms;
    // There is no increment in the header, so each branch must move i forward itself. A search
    // that finds nothing returns npos, which is not below the size and ends the scan.
    for (size_t i = 0; i < code.size();) {
        const char c = code[i];
        if (code.compare(i, 2, "//") == 0) {
            i = code.find('\n', i);
            continue;
        }
        if (code.compare(i, 2, "/*") == 0) {
            i = code.find("*/", i);
            // npos + 2 would wrap round to 1 and scan the text again without end, so an unclosed
            // comment keeps npos.
            i = i == std::string::npos ? i : i + 2;
            continue;
        }
        if (c == '\'') {  // '"' must not open a text
            size_t end = i + 1;
            while (end < code.size() && code[end] != '\'') end += code[end] == '\\' ? 2 : 1;
            i = end + 1;
            continue;
        }
        if (c == '"') {  // a literal is no identifier
            size_t end = i + 1;
            while (end < code.size() && code[end] != '"') end += code[end] == '\\' ? 2 : 1;
            i = end + 1;
            continue;
        }
        if (!(std::isalpha(static_cast<unsigned char>(c)) || c == '_')) {
            ++i;
            continue;
        }
        // The identifier is taken whole, so a longer name that merely contains Translate does not
        // match. Qualifiers are separate words: in engine::Localization::GetTranslation the last
        // one is what is looked up.
        size_t end = i;
        while (end < code.size() && (std::isalnum(static_cast<unsigned char>(code[end])) || code[end] == '_')) ++end;
        const std::string word = code.substr(i, end - i);
        size_t next = SkipSpaces(code, end);
        if (auto found = termArgument.find(word); found != termArgument.end() && next < code.size() && code[next] == '(') {
            const std::vector<std::string> args = CallArguments(code, next);
            // A call with too few arguments is skipped, and an argument without a literal, such as
            // a variable, adds nothing. Declarations of these functions therefore do no harm.
            if (found->second < args.size()) AddLiterals(args[found->second], terms);
        } else if (EndsWithTerms(word)) {
            // Steps over an optional [size] and an optional '=' to reach the list. goalTerms[] =
            // {"GoalCoins", "GoalDishes"} uses both steps, terms{"Levscreen3", "Levscreen6"}
            // neither. Without a brace after them it is a plain use of the variable.
            if (code.compare(next, 1, "[") == 0) next = SkipSpaces(code, code.find(']', next) + 1);
            if (code.compare(next, 1, "=") == 0) next = SkipSpaces(code, next + 1);
            if (code.compare(next, 1, "{") == 0) {
                const std::vector<std::string> items = CallArguments(code, next);
                for (const std::string& item : items) AddLiterals(item, terms);
            }
        }
        // Continues right after the word, not after its arguments, so that a translation call
        // nested inside another call's arguments is found as well.
        i = end;
    }
    return terms;
}

// Unites the terms of the sources under game and app, the two directories searched beside the
// assets. The set drops duplicates between files.
Terms CodeTerms() {
    Terms terms;
    for (const char* root : {"game", "app"})
        for (const fs::path& file : FilesUnder(Sources / root, {".cpp", ".h"})) terms.merge(CodeTerms(ReadFile(file)));
    return terms;
}

// The placeholders of a text by their numbers: a counted choice `{0|one|other}` names the number
// it counts, and whether a language needs the choice at all is its own (Chinese counts with none).
std::set<std::string> Placeholders(const std::string& text) {
    // Group 1 stops at the first '|', so {0|dish|dishes} and {0} both become {0}. The result is a
    // set: a translation may reorder or repeat a placeholder without counting as different.
    static const std::regex placeholder(R"(\{([^{}|]*)(\|[^{}]*)?\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert("{" + (*it)[1].str() + "}");
    return found;
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

TEST(LanguageFiles, TheCodeScanFindsTheTermArgumentsOnly) {
    // Holds the traps for the scanner: words in SetText or in a popup's name and values are no
    // terms, the apostrophe in the comment must not open a character literal, and '"' must not
    // open a string that would swallow "Retry".
    const Terms terms = CodeTerms(R"cpp(
        I18nExtension::SetTextI18n(label, offer ? "NoThanks" : "Back", {{"GOAL", Describe("x")}});
        text->SetText("not a term");
        engine::Localization::GetTranslation("Levscreen5");
        ShowPopup("GameWin", "LevelComplete", {{"COINS", "1"}});
        static const char* goalTerms[] = {"GoalCoins", "GoalDishes"};  // don't count "Note" in a comment
        if (c == '"') Translate("Retry");
        static constexpr std::array<const char*, 2> terms{"Levscreen3", "Levscreen6"};
        TipText::CreateSocialError(at, TipDirection::Up, "Social/UNEXPECTED_ERROR_MSG", nullptr, nullptr, "", -1);
    )cpp");
    EXPECT_EQ(terms, (Terms{"Back", "GoalCoins", "GoalDishes", "LevelComplete", "Levscreen3", "Levscreen5", "Levscreen6",
                            "NoThanks", "Retry", "Social/UNEXPECTED_ERROR_MSG"}));
}

// Guards the other tests against passing on empty input: a moved directory or a scanner that stops
// matching would leave them nothing to compare. The named terms are samples known to come from
// each source.
TEST(LanguageFiles, TheDatabaseOffersLanguagesAndTheScansFindTerms) {
    EXPECT_GE(OfferedLanguages().size(), 2u);
    const Terms fromTemplates = TemplateTerms();
    EXPECT_TRUE(fromTemplates.count("Settings") && fromTemplates.count("SpinWheel")) << "template scan found too little";
    const Terms fromCode = CodeTerms();
    EXPECT_TRUE(fromCode.count("Levscreen5") && fromCode.count("MoreTime") && fromCode.count("Full"))
        << "code scan found too little";
}

TEST(LanguageFiles, EveryLanguageTheDatabaseOffersHasAFileOfTexts) {
    for (const std::string& language : OfferedLanguages()) {
        const fs::path file = Assets / "l10n" / (language + ".json");
        // ASSERT ends the test at the first language without a usable file, since nothing in it
        // could be read. The EXPECT on the texts goes on, so one run lists all the bad entries of
        // a file.
        ASSERT_TRUE(fs::is_regular_file(file)) << language << " is offered but has no " << file;
        const Json terms = ReadJson(file);
        ASSERT_TRUE(terms.is_object()) << file << " is not a JSON object";
        for (auto it = terms.begin(); it != terms.end(); ++it)
            EXPECT_TRUE(it->is_string() && !it->get<std::string>().empty()) << file << ": " << it.key();
    }
}

TEST(LanguageFiles, EveryTermTheGameUsesIsInEveryOfferedLanguage) {
    Terms used = TemplateTerms();
    used.merge(CodeTerms());
    for (const std::string& language : OfferedLanguages()) {
        const Json terms = ReadJson(Assets / "l10n" / (language + ".json"));
        // Gathers the missing terms and reports them in one message per language. If the file is
        // not an object, every used term is listed as missing.
        std::vector<std::string> missing;
        for (const std::string& term : used)
            if (!terms.is_object() || !terms.contains(term)) missing.push_back(term);
        EXPECT_TRUE(missing.empty()) << language << " lacks: " << Join(missing);
    }
}

// A translation that drops or renames a placeholder shows the raw braces or loses the number.
TEST(LanguageFiles, EveryFileHasTheEnglishTermsWithTheirPlaceholders) {
    // English is the reference. Keys are compared in both directions, so a term removed from
    // English but left in a translation fails too.
    const Json english = ReadJson(Assets / "l10n" / "English.json");
    ASSERT_TRUE(english.is_object());
    for (const std::string& language : OfferedLanguages()) {
        const Json terms = ReadJson(Assets / "l10n" / (language + ".json"));
        ASSERT_TRUE(terms.is_object()) << language;
        std::vector<std::string> missing, extra, badPlaceholders;
        for (auto it = english.begin(); it != english.end(); ++it) {
            auto own = terms.find(it.key());
            // A value that is not text counts as missing, which also keeps the get below from
            // throwing on it.
            if (own == terms.end() || !own->is_string()) {
                missing.push_back(it.key());
                continue;
            }
            if (Placeholders(own->get<std::string>()) != Placeholders(it->get<std::string>())) badPlaceholders.push_back(it.key());
        }
        for (auto it = terms.begin(); it != terms.end(); ++it)
            if (!english.contains(it.key())) extra.push_back(it.key());
        EXPECT_TRUE(missing.empty()) << language << " lacks: " << Join(missing);
        EXPECT_TRUE(extra.empty()) << language << " has terms English lacks: " << Join(extra);
        EXPECT_TRUE(badPlaceholders.empty()) << language << " changes the placeholders of: " << Join(badPlaceholders);
    }
}

// A label's words come from a term; a template may still preset digits or symbols.
void CollectLiteralTexts(const Json& node, const std::string& path, std::vector<std::string>& found) {
    // An array adds nothing to the path; its items are named under the node that holds them.
    if (node.is_array()) {
        for (const Json& item : node) CollectLiteralTexts(item, path, found);
        return;
    }
    if (!node.is_object()) return;
    const std::string here = path + "/" + node.value("name", std::string());
    // Both are settled only after the two lists are read, because the component that binds the
    // term may come after the text it replaces.
    bool bound = false;
    std::string literal;
    for (const char* list : {"components", "behaviours"}) {
        auto items = node.find(list);
        if (items == node.end() || !items->is_array()) continue;
        for (const Json& item : *items) {
            const std::string type = item.is_object() ? item.value("type", std::string()) : std::string();
            if (type == "I18nText" || type == "Localize") bound = true;
            if ((type == "Text" || type == "InputField") && item.contains("text") && item["text"].is_string())
                literal = item["text"].get<std::string>();
        }
    }
    // Bytes from 0x80 up belong to non-ASCII UTF-8 characters and count as words, so Chinese text
    // is caught. "12/30" passes, "Start" does not, and neither does a non-ASCII symbol such as a
    // multiplication sign.
    const bool hasWords = std::any_of(literal.begin(), literal.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80);
    });
    if (hasWords && !bound) found.push_back(here + " \"" + literal + "\"");
    // Descends through child nodes alone, unlike CollectTemplateTerms, so that the path in the
    // message is the chain of node names down to the label.
    for (const char* list : {"children", "roots"})
        if (auto children = node.find(list); children != node.end()) CollectLiteralTexts(*children, here, found);
}

TEST(LanguageFiles, NoTemplateLabelShowsWordsOutsideATerm) {
    for (const fs::path& file : TemplateFiles()) {
        std::vector<std::string> literals;
        // The empty start path makes reported paths begin with a slash, as in /Canvas/Title
        // "Start".
        CollectLiteralTexts(ReadJson(file), "", literals);
        EXPECT_TRUE(literals.empty()) << fs::relative(file, Assets) << ": " << Join(literals);
    }
}

}  // namespace
