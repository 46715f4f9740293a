// The level tutorial reads the row of its own level and world, and the shipped tables hold
// valid rows whose texts exist in every language.
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/MoreTutorialBase.h"
#include "core/tutorial/TypeMoreTutorial.h"

namespace {

// One lookup: `rows` are the "Level" values of the table in order, and `expected` is the position
// among them that the lookup must return for this world and level.
struct RowCase {
    int world, level;
    std::vector<int> rows;
    int expected;  // index into rows, -1 for none
};

// GoogleTest finds this overload by argument type and prints a failing case as, for example,
// "world 2 level 5" in place of its raw bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << "world " << c.world << " level " << c.level; }

class OwnRow : public ::testing::TestWithParam<RowCase> {};

// The lookup takes no arguments. It works from the loaded table and from the world and level in
// GameSetting, so all three have to be in place before the call.
TEST_P(OwnRow, IsFoundByWorldAndLevel) {
    const RowCase& c = GetParam();
    std::string table = "[";
    // The size check puts a comma before every row but the first, since the table starts as the
    // single character "[". Rows {5, 95} give [{"Level":5},{"Level":95}] once the closing bracket
    // is added below.
    for (int level : c.rows) table += (table.size() > 1 ? "," : "") + std::string("{\"Level\":") + std::to_string(level) + "}";
    GameSettingTutorial::LoadJsonTutorials(table + "]");
    GameSetting::IDWorldMap = c.world;
    GameSetting::Num_Levels = c.level;
    EXPECT_EQ(BaseTutorial::LoadIDTut(), c.expected);
}

// A table level is the world's offset plus the level within it. World 1 uses the number as it is,
// world 2 adds 90 (level 5 is row 95) and world 3 adds 220 (level 1 is row 221). A level without
// its own row gives -1, never a neighbouring row.
INSTANTIATE_TEST_SUITE_P(Keys, OwnRow, ::testing::Values(
    RowCase{1, 5, {5, 95}, 0},
    RowCase{2, 5, {5, 95}, 1},
    RowCase{2, 5, {5}, -1},     // world 1's row of the same number is another level's
    RowCase{3, 1, {1, 91, 221}, 2},
    RowCase{1, 1, {90}, -1},
    RowCase{1, 7, {1, 2}, -1}));

// A number that does not fit its field (1e300 where an int or a float goes) reads as the field's
// default rather than through an undefined conversion; the ordinary ones beside it still read.
TEST(TutorialTables, NumbersThatDoNotFitTheirFieldReadAsItsDefault) {
    // Bad and good values share the arrays, so the checks also show that a bad element keeps its
    // place as 0 and does not shift the ones after it: [1e300,2,3.7] reads as {0, 2, 3}. Fractions
    // are cut, not rounded, so 3.7 gives 3 and 2.9 gives 2.
    GameSettingTutorial::LoadJsonTutorials(
        R"([{"Level":1,"StepTutorialLevel":[{"CusID":[1e300,2,3.7],"FoodInit":[-1e300],"ShowConverstion":-1e300,
            "pauseTimeWaitCus":4,"WaitNextStep":1e300,"converPos":[1e300,-12.5],"numAction":2.9}]}])");
    ASSERT_EQ(GameSetting::Tutorial.size(), 1u);
    ASSERT_EQ(GameSetting::Tutorial[0].StepTutorialLevel.size(), 1u);
    const StepTutorialLevel& step = GameSetting::Tutorial[0].StepTutorialLevel[0];
    EXPECT_EQ(step.CusID, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(step.FoodInit, (std::vector<int>{0}));
    EXPECT_EQ(step.ShowConverstion, 0);
    EXPECT_EQ(step.pauseTimeWaitCus, 4);
    EXPECT_EQ(step.WaitNextStep, 0.f);
    EXPECT_EQ(step.converPos, (std::vector<float>{0.f, -12.5f}));
    EXPECT_EQ(step.numAction, 2);

    const MoreTutorial more = MoreTutorial::Parse(
        R"([{"Type":"Spin","StepTutorial":[{"ShowConverstion":1e300,"dir":-1e300,"converPosy":-40,"ScaleTarget1x":2}]}])");
    ASSERT_EQ(more.MyArray.size(), 1u);
    ASSERT_EQ(more.MyArray[0].StepTutorial.size(), 1u);
    const StepTutorial& bubble = more.MyArray[0].StepTutorial[0];
    EXPECT_EQ(bubble.ShowConverstion, 0);
    // The default of `dir` is 1, not 0, so this tells a field left at its default from one that
    // was simply zeroed.
    EXPECT_EQ(bubble.dir, 1.f);
    EXPECT_EQ(bubble.converPosy, -40.f);
    EXPECT_EQ(bubble.ScaleTarget1x, 2.0);
}

// With exceptions turned off, a missing or malformed file comes back as a discarded value, which
// is not an array. The caller has to check the kind before it walks the table.
nlohmann::json ReadTable(const std::string& name) {
    std::ifstream in(std::string(GRILLMOOR_SOURCE_ASSETS) + "/db/" + name + ".json");
    return nlohmann::json::parse(in, nullptr, false);
}

nlohmann::json ReadLanguage(const std::string& name) {
    std::ifstream in(std::string(GRILLMOOR_SOURCE_ASSETS) + "/l10n/" + name + ".json");
    return nlohmann::json::parse(in, nullptr, false);
}

// Texts are gathered from both tables first and looked up in each language afterwards. Being a
// set, `texts` checks a key shared by several steps once per language. A required key read with
// at() throws when it is absent, which fails the test.
TEST(TutorialTables, EveryStepIsCompleteAndEveryTextIsTranslated) {
    const nlohmann::json levels = ReadTable("Tutorials"), features = ReadTable("MoreTutorialGP");
    ASSERT_TRUE(levels.is_array() && features.is_array());
    std::set<std::string> texts;
    bool firstLevel = false;
    for (const auto& row : levels) {
        firstLevel = firstLevel || row.value("Level", 0) == 1;
        const auto& steps = row.at("StepTutorialLevel");
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back().value("isFinish", 0), 1) << "the last step of level " << row.value("Level", 0) << " finishes";
        for (const auto& s : steps) {
            EXPECT_EQ(s.at("ScaleTarget").size(), 2u);
            EXPECT_EQ(s.at("ScaleTarget2").size(), 2u);
            // Only a step that shows its bubble needs a position and a text key; a step with 0
            // here may leave both out.
            if (s.value("ShowConverstion", 0) != 0) {
                EXPECT_EQ(s.at("converPos").size(), 2u);
                texts.insert(s.at("keyI2").get<std::string>());
            }
        }
    }
    EXPECT_TRUE(firstLevel) << "a new player's first level is taught";
    std::set<std::string> kinds;
    for (const auto& entry : features) {
        TypeMoreTutorial kind;
        EXPECT_TRUE(EnumParse(entry.at("Type").get<std::string>(), kind)) << entry.at("Type");
        kinds.insert(entry.at("Type").get<std::string>());
        const FeatureScript script = MoreTutorialBase::Script(kind);
        // The table may hold more rows than the script has steps, but not fewer, or a step would
        // have no row to read.
        EXPECT_GE(entry.at("StepTutorial").size(), script.steps.size()) << "a row for every step of " << entry.at("Type");
        for (const auto& s : entry.at("StepTutorial")) texts.insert(s.at("Text").get<std::string>());
    }
    // The set counts distinct names, so a duplicated entry cannot stand in for a missing one.
    EXPECT_EQ(kinds.size(), 36u) << "every feature tutorial has its entry";
    for (const char* language : {"English", "Chinese", "French", "German", "Italian", "Japanese", "Korean", "Russian", "Spanish",
                                 "Vietnamese"}) {
        const nlohmann::json terms = ReadLanguage(language);
        for (const std::string& text : texts) EXPECT_TRUE(terms.contains(text)) << language << " lacks " << text;
    }
}

}  // namespace
