/*
 * Runs the localization code against small JSON language files written for each test, and checks
 * the shipped language files for well-formed plural choices. Text is looked up by term in the
 * current language, then its placeholders are filled from the arguments. The current language is
 * shared global state: tests either switch it directly or restart the engine, which picks it again
 * from the stored choice, the system language or English. The last test follows a switch through
 * to a label on screen.
 */
#include "engine/l10n/Localization.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/loop/Engine.h"
#include "engine/l10n/Localize.h"
#include "engine/platform/Files.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Three languages of shrinking coverage: English has all four terms, Vietnamese lacks OnlyEnglish,
// and Japanese has only Play. The gaps are what the fallback test relies on, so a term added here
// can change its meaning.
class L10n : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("l10n/English.json", R"({ "Play": "Play", "Coins": "Coins: {0}/{1}",
            "Greeting": "Hi {name}, {0} orders left", "OnlyEnglish": "Tutorial" })");
        WriteAsset("l10n/Vietnamese.json", R"({ "Play": "Chơi", "Coins": "Xu: {0}/{1}",
            "Greeting": "Chào {name}, còn {0} đơn" })");
        WriteAsset("l10n/Japanese.json", R"({ "Play": "プレイ" })");
        // Tests that never choose a language expect to be in English, whatever the machine's own
        // language is.
        SystemInfo::SetLanguageOverride("English");
    }
    void TearDown() override {
        SystemInfo::ResetOverrides();
        EngineTest::TearDown();
    }
};

struct FormatCase {
    const char* term;
    std::vector<TermArg> args;
    const char* expected;
};

TEST_F(L10n, TranslatesWithPositionalAndNamedParameters) {
    const FormatCase cases[] = {
        {"Coins", {"3", "10"}, "Coins: 3/10"},
        {"Coins", {7, 12}, "Coins: 7/12"},
        {"Greeting", {"5", {"name", "Mai"}}, "Hi Mai, 5 orders left"},
        {"Greeting", {{"name", "Mai"}, "5"}, "Hi Mai, 5 orders left"},  // named ones do not take a position
        {"Coins", {"3"}, "Coins: 3/{1}"},                                // a missing value stays visible
        {"Play", {"unused"}, "Play"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(Localization::Translate(c.term, c.args), c.expected) << c.term;

    // The same kind of argument list fills another language's template, since placeholders are
    // matched by index or name and not by the English wording.
    ASSERT_TRUE(Localization::SetCurrentLanguage("Vietnamese"));
    EXPECT_EQ(Localization::Translate("Greeting", {"2", {"name", "Lan"}}), "Chào Lan, còn 2 đơn");
}

// A count picks its noun's form by the rules of the language shown: one and other, French's 0 and 1
// as one, Russian's one, few and many, one form where nouns do not change.
TEST_F(L10n, ACountPicksItsPluralFormByTheLanguagesRule) {
    // The one count n is both printed by {0} and used by {0|...} to pick a form. In Russian 11
    // takes the third form although it ends in 1, while 22 takes the second and 25 the third.
    struct Case { const char* language; const char* text; int n; const char* expected; };
    const Case cases[] = {
        {"English", "Use it {0} {0|time|times}", 1, "Use it 1 time"},
        {"English", "Use it {0} {0|time|times}", 0, "Use it 0 times"},
        {"English", "Use it {0} {0|time|times}", 21, "Use it 21 times"},
        {"German", "Du hast {0} {0|Nachricht|Nachrichten}", 1, "Du hast 1 Nachricht"},
        {"German", "Du hast {0} {0|Nachricht|Nachrichten}", 3, "Du hast 3 Nachrichten"},
        {"French", "{0} {0|message|messages}", 0, "0 message"},
        {"French", "{0} {0|message|messages}", 2, "2 messages"},
        {"Russian", "{0} {0|уровень|уровня|уровней}", 1, "1 уровень"},
        {"Russian", "{0} {0|уровень|уровня|уровней}", 3, "3 уровня"},
        {"Russian", "{0} {0|уровень|уровня|уровней}", 11, "11 уровней"},
        {"Russian", "{0} {0|уровень|уровня|уровней}", 22, "22 уровня"},
        {"Russian", "{0} {0|уровень|уровня|уровней}", 25, "25 уровней"},
        {"Vietnamese", "{0} {0|lần}", 1, "1 lần"},
        {"Japanese", "{0}{0|回}", 5, "5回"},
    };
    // These files exist so that the switch below succeeds, as a language without a file is
    // refused. The text under test goes straight to Format, so their terms play no part.
    WriteAsset("l10n/German.json", R"({ "Play": "Spielen" })");
    WriteAsset("l10n/French.json", R"({ "Play": "Jouer" })");
    WriteAsset("l10n/Russian.json", R"({ "Play": "Играть" })");
    for (const Case& c : cases) {
        // A refused switch must end the test here, or the row would be formatted by the previous
        // language's rule.
        ASSERT_TRUE(Localization::SetCurrentLanguage(c.language)) << c.language;
        EXPECT_EQ(Localization::Format(c.text, {c.n}), c.expected) << c.language << " " << c.n;
    }
    ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
    // Reading the number only up to the comma would give 1 and pick "coin".
    EXPECT_EQ(Localization::Format("{0} {0|coin|coins}", {"1,000"}), "1,000 coins") << "a count with group separators";
    EXPECT_EQ(Localization::Format("{1|coin|coins}", {"1"}), "{1|coin|coins}") << "a missing count stays visible";
}

// Every language's terms that choose a plural form name a count they are given and give each form.
TEST_F(L10n, TheGamesPluralTermsAreWellFormed) {
    for (const char* language : {"English", "German", "French", "Italian", "Spanish", "Russian", "Chinese", "Japanese", "Korean",
                                 "Vietnamese"}) {
        // Reads the game's own files from the source tree, not the small ones the fixture wrote.
        const std::string path = std::string(GRILLMOOR_SOURCE_ASSETS) + "/l10n/" + language + ".json";
        std::string text;
        ASSERT_TRUE(Files::ReadText(path, text)) << path;
        // With exceptions off, malformed JSON yields a discarded value, which is not an object and
        // so fails the next check with the path shown.
        const nlohmann::json terms = nlohmann::json::parse(text, nullptr, false);
        ASSERT_TRUE(terms.is_object()) << path;
        // Counts bars, one before each form: {0|time|times} has two, and a Russian choice with its
        // three forms has three.
        const size_t forms = std::string(language) == "Russian" ? 3 : 2;
        for (auto it = terms.begin(); it != terms.end(); ++it) {
            if (!it->is_string()) continue;
            const std::string term = it->get<std::string>();
            // Steps on from each match, so a term with several choices has every {0| choice
            // checked.
            for (size_t at = term.find("{0|"); at != std::string::npos; at = term.find("{0|", at + 1)) {
                const std::string choice = term.substr(at, term.find('}', at) - at);
                EXPECT_EQ(static_cast<size_t>(std::count(choice.begin(), choice.end(), '|')), forms)
                    << language << " " << it.key() << ": " << term;
                EXPECT_NE(term.find("{0}"), std::string::npos) << language << " " << it.key() << " shows its count";
            }
        }
    }
}

TEST_F(L10n, MissingTermShowsEnglishThenItsKeyAndLogsOnce) {
    ASSERT_TRUE(Localization::SetCurrentLanguage("Vietnamese"));
    // HasTerm answers for the current language alone, so it is false even though the next line
    // gets the English text.
    EXPECT_FALSE(Localization::HasTerm("OnlyEnglish"));
    EXPECT_EQ(Localization::GetTranslation("OnlyEnglish"), "Tutorial");
    EXPECT_EQ(Localization::GetTranslation("NoSuchTerm"), "NoSuchTerm");
    // The repeated lookup is what shows that the second miss adds no log line.
    EXPECT_EQ(Localization::GetTranslation("NoSuchTerm"), "NoSuchTerm");

    int lines = 0;
    for (const LogLine& l : Log::Captured()) lines += l.text.find("'NoSuchTerm' is missing") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(L10n, StartsInTheSystemLanguageWhenThereIsAFileForIt) {
    struct Case {
        const char* system;
        const char* expected;
    };
    // Klingon stands for a system language without a file, which ends in English.
    for (const Case c : {Case{"Vietnamese", "Vietnamese"}, Case{"Klingon", "English"}}) {
        SystemInfo::SetLanguageOverride(c.system);
        Engine::Shutdown();  // a fresh start forgets the language chosen before
        Engine::Init();
        EXPECT_EQ(Localization::CurrentLanguage(), c.expected) << c.system;
    }
}

// The player's stored choice comes first; one without a file gives way to the system language.
TEST_F(L10n, StartsInTheStoredLanguageBeforeTheSystemOne) {
    struct Case {
        const char* stored;
        const char* system;
        const char* expected;
    };
    std::string stored;
    // The source holds a reference to the local string, so each row only has to change the string
    // before restarting. Set once, it has to outlast every Shutdown and Init in the loop.
    Localization::SetStoredLanguageSource([&stored] { return stored; });
    for (const Case c : {Case{"Japanese", "Vietnamese", "Japanese"}, Case{"Klingon", "Vietnamese", "Vietnamese"},
                         Case{"", "Vietnamese", "Vietnamese"}, Case{"Klingon", "Klingon", "English"}}) {
        stored = c.stored;
        SystemInfo::SetLanguageOverride(c.system);
        Engine::Shutdown();
        Engine::Init();
        EXPECT_EQ(Localization::CurrentLanguage(), c.expected) << c.stored << " / " << c.system;
    }
    // The source must be cleared before the string it refers to goes out of scope, or a later Init
    // could call it.
    Localization::SetStoredLanguageSource(nullptr);
}

TEST_F(L10n, UnknownLanguageLogsAndKeepsTheCurrentOne) {
    int changes = 0;
    int id = Localization::AddLanguageChangedListener([&](const std::string&) { ++changes; });
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Logged("Language 'Klingon' has no file"));
    // The listener refers to the local counter, so it must be gone before the test returns.
    Localization::RemoveLanguageChangedListener(id);

    // Exactly the files the fixture wrote, in alphabetical order and not in the order of writing.
    const std::vector<std::string> expected = {"English", "Japanese", "Vietnamese"};
    EXPECT_EQ(Localization::AvailableLanguages(), expected);
}

TEST_F(L10n, LanguageSwitchRetranslatesLocalizedLabels) {
    GameObject* label = Object("BtnPlay", nullptr, /*rect*/ true);
    Text* text = label->AddComponent<Text>();
    auto* localize = label->AddComponent<Localize>();
    // No frame is run in this test: setting the term, switching language and enabling must each
    // update the text at once.
    localize->SetTerm("Play");
    EXPECT_EQ(text->text(), "Play");

    ASSERT_TRUE(Localization::SetCurrentLanguage("Vietnamese"));
    EXPECT_EQ(text->text(), "Chơi");

    // A disabled label catches up when it is enabled again.
    localize->SetEnabled(false);
    Localization::SetCurrentLanguage("Japanese");
    EXPECT_EQ(text->text(), "Chơi");
    localize->SetEnabled(true);
    EXPECT_EQ(text->text(), "プレイ");
    // The switch also changes the font shared by the language, not only the label's text.
    EXPECT_EQ(Fonts::languageFont(), Localization::FontForLanguage("Japanese"));
}

}  // namespace
