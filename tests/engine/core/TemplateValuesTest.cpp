/*
 * Takes template JSON through to the fields of a live component. A Station reads lists, points and
 * paths while it is configured and turns the paths into object pointers when it wakes. The tests
 * follow a good template from file to bound pointers, call ReadProp directly with keys missing,
 * and feed in one malformed property at a time, which must leave no objects and one error line.
 */
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/scene/Prefabs.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Reads one of each list kind and binds object paths, as a game behaviour does.
class Station : public Behaviour {
public:
    // A list in the template replaces this default and does not add to it: [1, 2, 3] gives three
    // levels, not four.
    std::vector<int> levels{7};
    std::vector<std::string> clips;
    std::array<Vec2, 2> seats{};
    std::string trayPath, selfPath;
    GameObject* tray = nullptr;
    GameObject* self = nullptr;
    bool Configure(const Json& props, std::string& error) override {
        // The && chain stops at the first failure, so one reason is reported. Key names are
        // checked before any value is read; a key missing from this list is refused even if a
        // ReadProp for it follows.
        return CheckKnownKeys(props, std::vector<std::string_view>{"levels", "clips", "seats", "tray", "self"}, error) &&
               ReadProp(props, "levels", levels, error) && ReadProp(props, "clips", clips, error) &&
               ReadProp(props, "seats", seats, error) && ReadProp(props, "tray", trayPath, error) &&
               ReadProp(props, "self", selfPath, error);
    }
    void Awake() override {
        // An empty path means there is nothing to bind, so the pointer stays null and no child is
        // looked up.
        if (!trayPath.empty()) tray = RequireChild(trayPath);
        if (!selfPath.empty()) self = RequireChild(selfPath);
    }
};
REGISTER_COMPONENT(Station);

class TemplateValues : public testsupport::EngineTest {};

}  // namespace

TEST_F(TemplateValues, ListsPointsAndPathsBeside) {
    // Paths start at the object that holds the Station: "../Tray" climbs from Oven to Row and down
    // to its sibling, and "." is Oven itself.
    WriteAsset("prefabs/Kitchen/Row.json", R"({ "name": "Row", "children": [
        { "name": "Tray" },
        { "name": "Oven", "behaviours": [ { "type": "Station", "levels": [1, 2, 3], "clips": ["a", "b"],
          "seats": [[1, 2], [3, 4.5]], "tray": "../Tray", "self": "." } ] } ] })");
    GameObject* row = Prefabs::Instantiate("Kitchen/Row");
    ASSERT_NE(row, nullptr);
    auto* station = row->transform()->Find("Oven")->gameObject()->GetComponent<Station>();
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(station->clips, (std::vector<std::string>{"a", "b"}));
    EXPECT_FLOAT_EQ(station->seats[1].y, 4.5f);
    EXPECT_EQ(station->tray, row->transform()->Find("Tray")->gameObject());
    EXPECT_EQ(station->self, station->gameObject());
    EXPECT_FALSE(station->bindingFailed());
}

TEST_F(TemplateValues, AbsentKeysLeaveTheDefaults) {
    // The targets start with values of their own, so a ReadProp that cleared or zeroed them before
    // finding the key absent would show. A missing key counts as success.
    std::vector<int> levels{7};
    std::array<Vec2, 2> seats{Vec2{5, 6}, Vec2{7, 8}};
    std::string error;
    const Json none = Json::object();
    EXPECT_TRUE(ReadProp(none, "levels", levels, error));
    EXPECT_TRUE(ReadProp(none, "seats", seats, error));
    EXPECT_EQ(levels, std::vector<int>{7});
    EXPECT_FLOAT_EQ(seats[0].x, 5.f);
    EXPECT_TRUE(error.empty());
}

struct WrongKind { const char* values; const char* reason; };
class TemplateValueKinds : public testsupport::EngineTest, public ::testing::WithParamInterface<WrongKind> {};

// A wrong kind fails the whole template with one line naming the file, the object path and the key.
TEST_P(TemplateValueKinds, WrongKindFailsTheTemplate) {
    // The row's text is spliced in behind the type, so "levels": 3 becomes a Station object with
    // that one property.
    WriteAsset("prefabs/Kitchen/Bad.json", std::string(R"({ "name": "Row", "children": [ { "name": "Oven",
        "behaviours": [ { "type": "Station", )") + GetParam().values + " } ] } ] }");
    const size_t before = AllObjects(true).size();
    EXPECT_EQ(Prefabs::Instantiate("Kitchen/Bad"), nullptr);
    EXPECT_TRUE(Logged("Template 'Kitchen/Bad' at 'Row/Oven': Station: "));
    EXPECT_TRUE(Logged(GetParam().reason));
    size_t errors = 0;
    // Each error line adds 1, so a failure reported again further up would give 2.
    for (const auto& line : Log::Captured()) errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 1u);
    EXPECT_EQ(AllObjects(true).size(), before);
}

// One bad element refuses the whole list, and 1.5 is refused, not cut to 1. The seats need exactly
// two points of two numbers, so a single good point fails like a short one.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TemplateValueKinds,
    ::testing::Values(WrongKind{R"("levels": [1, "2"])", "\"levels\" must be a list of whole numbers"},
                      WrongKind{R"("levels": [1.5])", "\"levels\" must be a list of whole numbers"},
                      WrongKind{R"("levels": 3)", "\"levels\" must be a list of whole numbers"},
                      WrongKind{R"("clips": ["a", 2])", "\"clips\" must be a list of texts"},
                      WrongKind{R"("seats": [[1, 2]])", "\"seats\" must hold 2 [x, y] points"},
                      WrongKind{R"("seats": [[1, 2], [3]])", "\"seats\" must hold 2 [x, y] points"},
                      WrongKind{R"("tray": ["Tray"])", "\"tray\" must be a text"},
                      WrongKind{R"("tary": "Tray")", "unknown property 'tary'"}));
