#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"
#include "engine/scene/Prefabs.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Binds its fields by path in Awake, as the game's popups do.
class Panel : public Behaviour {
public:
    Transform* close = nullptr;
    GameObject* title = nullptr;
    float speed = 1;
    int awakeCount = 0;
    bool Configure(const Json& props, std::string& error) override {
        if (!CheckKnownKeys(props, {"speed"}, error)) return false;
        if (props.contains("speed")) {
            if (!props["speed"].is_number()) { error = "\"speed\" must be a number"; return false; }
            speed = props["speed"];
        }
        return true;
    }
    void Awake() override {
        ++awakeCount;
        title = RequireChild("Header/Title");
        if (GameObject* c = RequireChild("BtnClose")) close = c->transform();
    }
};
REGISTER_COMPONENT(Panel);

class Templates : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("prefabs/Prefabs/Row.json", R"({ "name": "Row", "rect": { "size": [300, 80] },
            "children": [ { "name": "Slot1" }, { "name": "Slot2" } ],
            "lists": { "slots": [ "Slot1", "Slot2" ] } })");
        WriteAsset("prefabs/Prefabs/Panel.json", R"({ "name": "Panel",
            "rect": { "anchor": "center", "size": [900, 640] },
            "behaviours": [ { "type": "Panel", "speed": 2.5 } ],
            "children": [
              { "name": "Header", "children": [ { "name": "Title" } ] },
              { "name": "BtnClose", "rect": { "anchor": "top-right", "pos": [-40, -40], "size": [96, 96] } },
              { "name": "Boosters", "prefab": "Prefabs/Row" },
              { "name": "Hidden", "active": false } ],
            "lists": { "buttons": [ "BtnClose", "Boosters/Slot2" ] } })");
    }
};

}  // namespace

TEST_F(Templates, BuildsTheTreeBeforeAwakeSoBindingsResolve) {
    GameObject* canvas = Object("Canvas", nullptr, true);
    canvas->rectTransform()->sizeDelta = {1920, 1080};
    GameObject* go = Prefabs::Instantiate("Prefabs/Panel", canvas->transform());
    ASSERT_NE(go, nullptr);
    auto* panel = go->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->speed, 2.5f);
    EXPECT_NE(panel->title, nullptr);
    ASSERT_NE(panel->close, nullptr);
    EXPECT_EQ(go->transform()->parent(), canvas->transform());
    // top-right anchor inside a 900x640 panel centred on its pivot
    EXPECT_FLOAT_EQ(panel->close->localPosition().x, 450 - 40);
    EXPECT_FLOAT_EQ(panel->close->localPosition().y, 320 - 40);
    EXPECT_FALSE(go->transform()->Find("Hidden")->gameObject()->activeInHierarchy());
    ASSERT_EQ(go->List("buttons").size(), 2u);
    EXPECT_EQ(go->List("buttons")[1]->name(), "Slot2");
    GameObject* row = go->transform()->Find("Boosters")->gameObject();
    EXPECT_EQ(row->List("slots").size(), 2u) << "a nested template keeps its own lists";
}

TEST_F(Templates, CloneCopiesTheTreeAndRemapsLists) {
    GameObject* go = Prefabs::Instantiate("Prefabs/Panel");
    ASSERT_NE(go, nullptr);
    GameObject* copy = Instantiate(go);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    auto* panel = copy->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->awakeCount, 1);
    EXPECT_FLOAT_EQ(panel->speed, 2.5f);
    EXPECT_TRUE(panel->close->IsChildOf(copy->transform()));
    ASSERT_EQ(copy->List("buttons").size(), 2u);
    EXPECT_TRUE(copy->List("buttons")[1]->transform()->IsChildOf(copy->transform()));
    EXPECT_FALSE(copy->transform()->Find("Hidden")->gameObject()->activeSelf());
}

struct BadTemplate {
    const char* json;
    const char* expectedFragment;
};

class BrokenTemplates : public testsupport::EngineTest, public ::testing::WithParamInterface<BadTemplate> {};

TEST_P(BrokenTemplates, FailCleanlyNamingFileAndPath) {
    WriteAsset("prefabs/Prefabs/Broken.json", GetParam().json);
    const size_t before = AllObjects(true).size();
    EXPECT_EQ(Prefabs::Instantiate("Prefabs/Broken"), nullptr);
    EXPECT_TRUE(Logged("Prefabs/Broken")) << "the log names the template";
    EXPECT_TRUE(Logged(GetParam().expectedFragment));
    EXPECT_EQ(AllObjects(true).size(), before) << "nothing half-built is left behind";
    Frame();
}

INSTANTIATE_TEST_SUITE_P(Templates, BrokenTemplates, ::testing::Values(
    BadTemplate{R"({ "name": "Root", "children": [ { "name": "Kid", "components": [ { "type": "NoSuchThing" } ] } ] })",
                "Root/Kid"},
    BadTemplate{R"({ "name": "Root", "behaviours": [ { "type": "Panel", "speed": "fast" } ] })", "speed"},
    BadTemplate{R"({ "name": "Root", "behaviours": [ { "type": "Panel", "sped": 2 } ] })", "sped"},
    BadTemplate{R"({ "name": "Root", "rect": { "anchor": "middle-ish" } })", "middle-ish"},
    BadTemplate{R"({ "name": "Root", "lists": { "seats": [ "Seat9" ] } })", "Seat9"},
    BadTemplate{R"({ "name": "Root", "children": [ { "prefab": "Prefabs/Missing" } ] })", "Prefabs/Missing"},
    BadTemplate{R"({ "name": "Root", "children": [ { "prefab": "Prefabs/Broken" } ] })", "nest"},
    BadTemplate{R"({ "name": "Root", )", "not a valid JSON"}));

TEST_F(Templates, MissingChildForABindingIsReportedWithTemplateAndPath) {
    WriteAsset("prefabs/Prefabs/NoClose.json", R"({ "name": "NoClose", "behaviours": [ { "type": "Panel" } ],
        "children": [ { "name": "Header", "children": [ { "name": "Title" } ] } ] })");
    GameObject* go = Prefabs::Instantiate("Prefabs/NoClose");
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->GetComponent<Panel>()->bindingFailed());
    EXPECT_TRUE(Logged("Template 'Prefabs/NoClose': missing object 'BtnClose'"));
}

TEST_F(Templates, MissingTemplateReturnsNull) {
    EXPECT_EQ(Prefabs::Instantiate("Prefabs/Nope"), nullptr);
    EXPECT_TRUE(Logged("Prefabs/Nope"));
}
