// The word-list filter of team names: what it catches, what it lets through, and the shipped lists.
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "social/WordFilterManager.h"
#include "social/team/ProfanityFilter.h"
#include "support/EngineTest.h"

namespace {

TEST(ProfanityFilter, CatchesListedWordsThroughDisguisesAndSparesHarmlessOnes) {
    const ProfanityFilter filter = ProfanityFilter::FromLists({"# test list\nshit\n=ass  # whole word only\n", "merde\n"});
    struct Case {
        const char* text;
        bool offensive;
    } cases[] = {
        {"Hot Pans", false},
        {"shit", true},
        {"SHIT happens", true},
        {"bullshitters", true},       // inside a word
        {"s.h.i.t", true},            // separators
        {"5h1t kitchen", true},       // digits for letters
        {"s h i t", true},
        {"ass", true},
        {"Kick Ass", true},
        {"Classy Cooks", false},      // a whole-word entry does not match inside words
        {"Assassins", false},
        {"Merde alors", true},        // a second list
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(filter.Contains(c.text), c.offensive) << c.text;
}

TEST(ProfanityFilter, ReplaceMasksOnlyTheOffendingWords) {
    const ProfanityFilter filter = ProfanityFilter::FromLists({"shit\n=ass\n"});
    EXPECT_EQ(filter.Replace("no shit here"), "no **** here");
    EXPECT_EQ(filter.Replace("Classy ass"), "Classy ***");
    EXPECT_EQ(filter.Replace("clean text"), "clean text");
}

class ShippedProfanityLists : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
    }
};

TEST_F(ShippedProfanityLists, EveryLanguageHasAListAndEnglishCountsInAll) {
    for (const char* language : {"English", "Russian", "German", "Chinese", "Japanese", "Korean", "Spanish", "French",
                                 "Italian", "Vietnamese"}) {
        const ProfanityFilter& filter = ProfanityFilter::ForLanguage(language);
        EXPECT_TRUE(filter.Contains("fuck off")) << language;
        EXPECT_FALSE(filter.Contains("Happy Bakers")) << language;
    }
    EXPECT_TRUE(ProfanityFilter::ForLanguage("Russian").Contains("сука"));
    EXPECT_FALSE(ProfanityFilter::ForLanguage("English").Contains("сука")) << "only the language's own list adds";
    EXPECT_TRUE(ProfanityFilter::ForLanguage("German").Contains("Arschloch"));
}

}  // namespace

// The chat's filter: bad words of the shipped lists, web addresses, shouting and runs of marks, in one pass.
TEST_F(ShippedProfanityLists, TheChatFilterCleansALineInOnePass) {
    WordFilterManager::listFilterWords.clear();
    WordFilterManager::Init();
    WordFilterManager::Init();
    struct Case {
        const char* typed;
        const char* sent;
    } cases[] = {
        {"see you at the bakery", "see you at the bakery"},
        {"fuck off", "**** off"},
        {"join www.cheap-gems.net now", "join ****************** now"},
        {"free gems at gems.com/free", "free gems at *************"},
        {"Dr.Who is 3.5 stars", "Dr.Who is 3.5 stars"},  // a dot alone is not an address
        {"PLEASE SEND HEARTS", "Please send hearts"},
        {"OK GO", "OK GO"},  // too short to be shouting
        {"thanks!!!!!!!", "thanks!!!"},
        {"wait...", "wait..."},
        {"WHY?????", "WHY???"},
    };
    for (const Case& c : cases) EXPECT_EQ(WordFilterManager::Replace(c.typed), c.sent) << c.typed;
    EXPECT_EQ(WordFilterManager::listFilterWords, (std::vector<std::string>{"English"}))
        << "a second Init adds no list twice";
}
