/*
 * Feeds one faulty behaviour at a time into a small kitchen template and checks how building it
 * fails. Each case pairs a behaviour's JSON with the reason expected in the log. The test puts
 * that JSON on a child object, saves the template, tries to build it, then reads the log and
 * counts the objects again. A new check needs only another case in the list at the end.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "support/EngineTest.h"

namespace {

// A kitchen or customer value of the wrong kind fails the whole template with one line naming the
// file and the object path, and builds nothing.
struct KindCase { const char* behaviour; const char* reason; };
class LevelTemplateKinds : public testsupport::EngineTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(LevelTemplateKinds, WrongKindFailsTheTemplateWithOneLine) {
    WriteAsset("prefabs/Kitchen/Bad.json", std::string(R"({ "name": "Kitchen", "children": [ { "name": "Station",
        "behaviours": [ )") + GetParam().behaviour + " ] } ] }");
    // Counted before the attempt, so a half-built object left behind would show up as a difference
    // at the end.
    const size_t before = engine::AllObjects(true).size();
    EXPECT_EQ(engine::Prefabs::Instantiate("Kitchen/Bad"), nullptr);
    EXPECT_TRUE(Logged("Template 'Kitchen/Bad' at 'Kitchen/Station': "));
    EXPECT_TRUE(Logged(GetParam().reason));
    size_t errors = 0;
    // The comparison adds 1 for an error line and 0 for any other, so lines of other levels do not
    // disturb the count.
    for (const auto& line : engine::Log::Captured()) errors += line.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 1u);
    EXPECT_EQ(engine::AllObjects(true).size(), before);
}

// Several values are near misses: three seats instead of four, 1 for a true or false, 2.5 for a
// whole number, a lone text where a list is wanted.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LevelTemplateKinds,
    ::testing::Values(
        KindCase{R"({ "type": "CustomerObject", "seats": [[0, 0], [1, 1], [2, 2]] })", "\"seats\" must hold 4 [x, y] points"},
        KindCase{R"({ "type": "CustomerObject", "clips": ["a", 3] })", "\"clips\" must be a list of texts"},
        KindCase{R"({ "type": "CustomerObject", "fixedWalkSpeed": "fast" })", "\"fixedWalkSpeed\" must be a number"},
        KindCase{R"({ "type": "CustomerObject", "useFixedWalkSpeed": 1 })", "\"useFixedWalkSpeed\" must be true or false"},
        KindCase{R"({ "type": "ClockCooking", "TimeCook": "slow" })", "\"TimeCook\" must be a number"},
        KindCase{R"({ "type": "ClockCooking", "LstCoffee": [1, "2"] })", "\"LstCoffee\" must be a list of whole numbers"},
        KindCase{R"({ "type": "ClockCooking", "storage": "Plate" })", "\"storage\" must be a list of texts"},
        KindCase{R"({ "type": "ClockCooking", "idItem": 2.5 })", "\"idItem\" must be a whole number"},
        KindCase{R"({ "type": "ManageSoundPan", "lstClockPan": [1] })", "\"lstClockPan\" must be a list of texts"},
        KindCase{R"({ "type": "BarClick", "typeBar": "left" })", "\"typeBar\" must be a whole number"}));

}  // namespace
