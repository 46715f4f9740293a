/*
 * Checks how JSON templates become object trees, how such trees are cloned, and how bad templates
 * are refused. The tests write template files through the fixture or register text under an
 * address, build them with Prefabs::Instantiate, and inspect the objects, components and log. A
 * small Panel component serves as the probe: it takes a value from the template in Configure and
 * binds children by path in Awake, so it shows both the order of building and whether clones point
 * at their own children. The failure tests compare the number of live objects before and after,
 * since a refused template must leave nothing behind.
 */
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
    // Lets the clone test tell a fresh component from a copied one: a copied count followed by the
    // clone's own Awake would give 2.
    int awakeCount = 0;
    // Returning false with a message in error makes the whole template fail, and the message
    // reaches the log. Leaving out "speed" is fine and keeps the default of 1, while an unknown
    // key is refused so that a misspelling does not pass unnoticed.
    bool Configure(const Json& props, std::string& error) override {
        if (!CheckKnownKeys(props, {"speed"}, error)) return false;
        if (props.contains("speed")) {
            // The type is checked before the assignment below, because converting a JSON string to
            // float throws.
            if (!props["speed"].is_number()) { error = "\"speed\" must be a number"; return false; }
            speed = props["speed"];
        }
        return true;
    }
    // Works only if the whole child tree exists before Awake runs. A missing child does not stop
    // the build: RequireChild returns null, the failure is logged, and bindingFailed() reports it
    // afterwards.
    void Awake() override {
        ++awakeCount;
        title = RequireChild("Header/Title");
        if (GameObject* c = RequireChild("BtnClose")) close = c->transform();
    }
};
// Makes the component available to templates under the "type" name "Panel".
REGISTER_COMPONENT(Panel);

class Templates : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The address leaves out the leading "prefabs/" folder and the extension, so this file is
        // instantiated as "Prefabs/Row".
        WriteAsset("prefabs/Prefabs/Row.json", R"({ "name": "Row", "rect": { "size": [300, 80] },
            "children": [ { "name": "Slot1" }, { "name": "Slot2" } ],
            "lists": { "slots": [ "Slot1", "Slot2" ] } })");
        // Uses Row as a nested template under the node name "Boosters", and its "buttons" list
        // reaches into that template with "Boosters/Slot2". List paths must therefore be resolved
        // after nested templates are built.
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
    canvas->rectTransform()->SetSizeDelta({1920, 1080});
    GameObject* go = Prefabs::Instantiate("Prefabs/Panel", canvas->transform());
    ASSERT_NE(go, nullptr);
    // The component was configured and awakened during Instantiate, so its values and bindings can
    // be read without running a frame.
    auto* panel = go->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->speed, 2.5f);
    EXPECT_NE(panel->title, nullptr);
    ASSERT_NE(panel->close, nullptr);
    EXPECT_EQ(go->transform()->parent(), canvas->transform());
    // top-right anchor inside a 900x640 panel centred on its pivot
    EXPECT_FLOAT_EQ(panel->close->localPosition().x, 450 - 40);
    // Y points up: half of 640 is 320, and the offset of -40 brings the button down to 280. In the
    // same way x is 900 / 2 - 40 = 410.
    EXPECT_FLOAT_EQ(panel->close->localPosition().y, 320 - 40);
    // Find also returns inactive children; otherwise this line would dereference null.
    EXPECT_FALSE(go->transform()->Find("Hidden")->gameObject()->activeInHierarchy());
    ASSERT_EQ(go->List("buttons").size(), 2u);
    EXPECT_EQ(go->List("buttons")[1]->name(), "Slot2");
    GameObject* row = go->transform()->Find("Boosters")->gameObject();
    EXPECT_EQ(row->List("slots").size(), 2u) << "a nested template keeps its own lists";
}

// A stretched axis without a size fills the parent; an axis the anchors pin keeps its size, and a
// node that only moves a template's root keeps the size that template gives it.
TEST_F(Templates, StretchedAxesWithoutASizeFillTheirParent) {
    // On a stretched axis the size is a difference from the parent, not an absolute length, so -40
    // means 40 narrower than the parent.
    WriteAsset("prefabs/Prefabs/Inset.json", R"({ "name": "Inset", "rect": { "anchor": "stretch", "size": [-40, -20] } })");
    WriteAsset("prefabs/Prefabs/Frame.json", R"({ "name": "Frame", "rect": { "anchor": "center", "size": [800, 600] },
        "children": [
          { "name": "Fill", "rect": { "anchor": "stretch" } },
          { "name": "Top", "rect": { "anchor": "stretch-top", "pivot": [0.5, 1] } },
          { "name": "Column", "rect": { "anchor": [0.25, 0, 0.75, 1] } },
          { "name": "Split", "rect": { "anchorMin": [0, 0], "anchorMax": [0.5, 1] } },
          { "name": "Sized", "rect": { "anchor": "stretch", "size": [-100, -50] } },
          { "name": "Moved", "prefab": "Prefabs/Inset", "rect": { "pos": [10, 0] } } ] })");
    GameObject* canvas = Object("Canvas", nullptr, true);
    canvas->rectTransform()->SetSizeDelta({1920, 1080});
    GameObject* frame = Prefabs::Instantiate("Prefabs/Frame", canvas->transform());
    ASSERT_NE(frame, nullptr);
    struct Expected {
        const char* child;
        float w, h;
    };
    // Each size is the parent's 800 x 600 times the anchor span, plus the given size. Column spans
    // 0.75 - 0.25 = 0.5 of the width, so 400. Sized is 800 - 100 = 700 by 600 - 50 = 550. Moved
    // gives only a position and keeps Inset's -40 and -20, so 760 by 580. Top is stretched only in
    // width, so its height stays at the default 100.
    for (const Expected& e : {Expected{"Fill", 800, 600}, Expected{"Top", 800, 100}, Expected{"Column", 400, 600},
                              Expected{"Split", 400, 600}, Expected{"Sized", 700, 550}, Expected{"Moved", 760, 580}}) {
        Transform* t = frame->transform()->Find(e.child);
        ASSERT_NE(t, nullptr) << e.child;
        const Vec2 size = t->gameObject()->rectTransform()->size();
        EXPECT_FLOAT_EQ(size.x, e.w) << e.child;
        EXPECT_FLOAT_EQ(size.y, e.h) << e.child;
    }
    const Rect fill = frame->transform()->Find("Fill")->gameObject()->rectTransform()->WorldRect();
    const Rect board = frame->rectTransform()->WorldRect();
    // A child of the right size could still be shifted, so its corner is compared with the
    // parent's as well.
    EXPECT_FLOAT_EQ(fill.x, board.x);
    EXPECT_FLOAT_EQ(fill.y, board.y);
    const Rect top = frame->transform()->Find("Top")->gameObject()->rectTransform()->WorldRect();
    EXPECT_FLOAT_EQ(top.yMax(), board.yMax()) << "a top strip hangs from the parent's top edge";
}

TEST_F(Templates, CloneCopiesTheTreeAndRemapsLists) {
    GameObject* go = Prefabs::Instantiate("Prefabs/Panel");
    ASSERT_NE(go, nullptr);
    // This Instantiate copies a living object, whereas Prefabs::Instantiate builds from a
    // template. The copy's name gets "(Clone)" added.
    GameObject* copy = Instantiate(go);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    auto* panel = copy->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->awakeCount, 1);
    EXPECT_FLOAT_EQ(panel->speed, 2.5f);
    // The clone's Awake must bind to its own button. A pointer copied from the original would lie
    // outside this tree.
    EXPECT_TRUE(panel->close->IsChildOf(copy->transform()));
    ASSERT_EQ(copy->List("buttons").size(), 2u);
    // This entry sits inside the nested Row, so remapping has to reach objects below the direct
    // children.
    EXPECT_TRUE(copy->List("buttons")[1]->transform()->IsChildOf(copy->transform()));
    EXPECT_FALSE(copy->transform()->Find("Hidden")->gameObject()->activeSelf());
}

// Built components keep the values they were built from after their template leaves the cache or
// is replaced: a clone made then is configured as the original was.
TEST_F(Templates, CloneAfterTheTemplateIsDroppedOrReplacedKeepsTheBuiltValues) {
    // Sets up three sources of a configured Panel: a template file, a file nested in another
    // template, and text registered in memory. Their speeds, 2.5, 4 and 6, differ so that a mix-up
    // between them would show.
    WriteAsset("prefabs/Prefabs/Inner.json", R"({ "name": "Inner", "behaviours": [ { "type": "Panel", "speed": 4 } ],
        "children": [ { "name": "Header", "children": [ { "name": "Title" } ] }, { "name": "BtnClose" } ] })");
    WriteAsset("prefabs/Prefabs/Outer.json", R"({ "name": "Outer", "children": [ { "name": "In", "prefab": "Prefabs/Inner" } ] })");
    ASSERT_TRUE(Prefabs::Register("Mem/Panel", R"({ "name": "MemPanel", "behaviours": [ { "type": "Panel", "speed": 6 } ],
        "children": [ { "name": "Header", "children": [ { "name": "Title" } ] }, { "name": "BtnClose" } ] })", "test"));
    GameObject* file = Prefabs::Instantiate("Prefabs/Panel");
    GameObject* nested = Prefabs::Instantiate("Prefabs/Outer");
    GameObject* memory = Prefabs::Instantiate("Mem/Panel");
    ASSERT_NE(file, nullptr);
    ASSERT_NE(nested, nullptr);
    ASSERT_NE(memory, nullptr);

    // The order matters: the originals are already built, and only now are their templates dropped
    // and replaced by versions with speed 9. A clone that looked its settings up again would come
    // out with 9.
    Prefabs::ClearCache();
    Prefabs::Unregister("Mem/Panel");
    ASSERT_TRUE(Prefabs::Register("Mem/Panel", R"({ "name": "MemPanel", "behaviours": [ { "type": "Panel", "speed": 9 } ] })", "test"));
    WriteAsset("prefabs/Prefabs/Panel.json", R"({ "name": "Panel", "behaviours": [ { "type": "Panel", "speed": 9 } ] })");
    WriteAsset("prefabs/Prefabs/Inner.json", R"({ "name": "Inner", "behaviours": [ { "type": "Panel", "speed": 9 } ] })");
    // Builds from the replacements so that they are the ones in the cache when the clones are
    // made. They lack the children Panel wants, so bindings fail, but the objects are still built
    // and not null.
    ASSERT_NE(Prefabs::Instantiate("Prefabs/Panel"), nullptr);
    ASSERT_NE(Prefabs::Instantiate("Prefabs/Outer"), nullptr);
    ASSERT_NE(Prefabs::Instantiate("Mem/Panel"), nullptr);

    // The path leads from the root to the object that holds the Panel; an empty path means the
    // root itself.
    struct Case { GameObject* original; const char* path; float speed; };
    for (const Case& c : {Case{file, "", 2.5f}, Case{nested, "In", 4.f}, Case{memory, "", 6.f}}) {
        GameObject* copy = Instantiate(c.original);
        ASSERT_NE(copy, nullptr);
        GameObject* holder = *c.path ? copy->transform()->Find(c.path)->gameObject() : copy;
        auto* panel = holder->GetComponent<Panel>();
        ASSERT_NE(panel, nullptr) << c.speed;
        EXPECT_FLOAT_EQ(panel->speed, c.speed);
    }
    // The registration was made by hand and does not belong to this test's files, so the test
    // removes it again.
    Prefabs::Unregister("Mem/Panel");
}

struct BadTemplate {
    const char* json;
    const char* expectedFragment;
};

// Derives from the plain engine fixture, so the Row and Panel files are not written here. The
// Panel component is still available, since its registration is not tied to a fixture.
class BrokenTemplates : public testsupport::EngineTest, public ::testing::WithParamInterface<BadTemplate> {};

TEST_P(BrokenTemplates, FailCleanlyNamingFileAndPath) {
    WriteAsset("prefabs/Prefabs/Broken.json", GetParam().json);
    // Counted before the build, because part of a tree may be created before the error is met, as
    // with "Kid" under "Root".
    const size_t before = AllObjects(true).size();
    EXPECT_EQ(Prefabs::Instantiate("Prefabs/Broken"), nullptr);
    EXPECT_TRUE(Logged("Prefabs/Broken")) << "the log names the template";
    EXPECT_TRUE(Logged(GetParam().expectedFragment));
    EXPECT_EQ(AllObjects(true).size(), before) << "nothing half-built is left behind";
    Frame();
}

// Each case breaks one rule and names the fragment that helps to find it: the object path, the
// key, the value or the missing template. "sped" is not contained in "speed", so a message naming
// only the valid key would not match. The template that includes itself is stopped by the nesting
// limit, hence "nest".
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

// Unlike a broken template, a failed binding still gives an object. The message names the template
// and the child, so the wrong file can be found from the log alone.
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

namespace {

// A chain of `levels` objects, each the only child of the one before.
std::string NestedChildren(int levels) {
    std::string json;
    // Starts at 1 because the innermost object is added separately. With levels = 3, two wrappers
    // open, the leaf follows, and two wrappers close, making three objects.
    for (int i = 1; i < levels; ++i) json += R"({ "name": "N", "children": [ )";
    json += R"({ "name": "N" })";
    for (int i = 1; i < levels; ++i) json += " ] }";
    return json;
}

// Counts everything captured since the log was last cleared, so a test that tries several
// templates must clear it before each one.
size_t ErrorLines() {
    size_t n = 0;
    for (const auto& line : Log::Captured())
        if (line.level == LogLevel::Error) ++n;
    return n;
}

}  // namespace

TEST_F(Templates, TreeUpToTheDepthLimitBuilds) {
    WriteAsset("prefabs/Deep/Ok.json", NestedChildren(64));
    GameObject* go = Prefabs::Instantiate("Deep/Ok");
    ASSERT_NE(go, nullptr);
    // The path is relative to the root, so 64 levels need 63 names: one here and 62 from the loop.
    // Finding the last one proves that the deepest object was built.
    std::string path = "N";
    for (int i = 2; i < 64; ++i) path += "/N";
    EXPECT_NE(go->transform()->Find(path), nullptr);
}

TEST_F(Templates, TreeDeeperThanTheLimitFailsWithOneLineAndBuildsNothing) {
    WriteAsset("prefabs/Deep/Children.json", NestedChildren(65));
    WriteAsset("prefabs/Deep/Huge.json", NestedChildren(50000));  // would overflow the stack unchecked
    // The tree past the limit is refused where it is built; text nested past what any reader takes,
    // where it is read.
    for (const auto& [path, line] : {std::pair{"Deep/Children", "' at 'N/N/N"}, std::pair{"Deep/Huge", "' is not a valid JSON object"}}) {
        SCOPED_TRACE(path);
        // Clears the previous round's messages, so that the single error line counted below
        // belongs to this template.
        Log::ClearCaptured();
        const size_t before = AllObjects(true).size();
        EXPECT_EQ(Prefabs::Instantiate(path), nullptr);
        EXPECT_TRUE(Logged(std::string("Template '") + path + line));
        if (std::string(path) == "Deep/Children") {
            EXPECT_TRUE(Logged("nest deeper than 64 levels"));
        }
        EXPECT_EQ(ErrorLines(), 1u);
        EXPECT_EQ(AllObjects(true).size(), before);
    }
}

// Templates that name each other through "prefab": a cycle, and a long chain of distinct ones.
TEST_F(Templates, PrefabReferencesCountTowardsTheDepthLimit) {
    // The cycle needs no detection of its own: going round it adds a level each time until the
    // same limit stops it.
    WriteAsset("prefabs/Loop/A.json", R"({ "name": "A", "children": [ { "prefab": "Loop/B" } ] })");
    WriteAsset("prefabs/Loop/B.json", R"({ "name": "B", "children": [ { "prefab": "Loop/A" } ] })");
    // T0 to T99 each contain the next one and T100 is the end, which makes 101 levels without any
    // repetition. The closing quote of the name starts the last piece, after the number, so the
    // pieces join to "Chain/T1" and so on.
    for (int i = 0; i < 100; ++i)
        WriteAsset("prefabs/Chain/T" + std::to_string(i) + ".json",
                   R"({ "name": "T", "children": [ { "prefab": "Chain/T)" + std::to_string(i + 1) + R"(" } ] })");
    WriteAsset("prefabs/Chain/T100.json", R"({ "name": "End" })");
    for (const char* path : {"Loop/A", "Chain/T0"}) {
        SCOPED_TRACE(path);
        Log::ClearCaptured();
        const size_t before = AllObjects(true).size();
        EXPECT_EQ(Prefabs::Instantiate(path), nullptr);
        EXPECT_TRUE(Logged("nest deeper than 64 levels"));
        EXPECT_EQ(ErrorLines(), 1u);
        EXPECT_EQ(AllObjects(true).size(), before);
    }
}

// Six small templates that each name the next ten times would build over a million objects.
TEST_F(Templates, TemplateThatMultipliesPastTheObjectLimitFailsAndBuildsNothing) {
    // Writes L0 to L5 with ten children each, above a single-object L6. From L0 the tree is only
    // seven levels deep, so the depth limit does not apply, but it would hold 1,111,111 objects.
    for (int level = 0; level < 6; ++level) {
        std::string children;
        for (int i = 0; i < 10; ++i)
            children += std::string(i ? ", " : "") + R"({ "prefab": "Fan/L)" + std::to_string(level + 1) + R"(" })";
        WriteAsset("prefabs/Fan/L" + std::to_string(level) + ".json",
                   R"({ "name": "L", "children": [ )" + children + " ] }");
    }
    WriteAsset("prefabs/Fan/L6.json", R"({ "name": "Leaf" })");
    const size_t before = AllObjects(true).size();
    EXPECT_EQ(Prefabs::Instantiate("Fan/L0"), nullptr);
    EXPECT_TRUE(Logged("Template 'Fan/L0'"));
    EXPECT_TRUE(Logged("builds more than 20000 objects"));
    EXPECT_EQ(ErrorLines(), 1u);
    // The limit is met in the middle of building, so whatever was created up to then has to be
    // removed again.
    EXPECT_EQ(AllObjects(true).size(), before);
    // Four levels stay under the limit and build whole.
    EXPECT_NE(Prefabs::Instantiate("Fan/L2"), nullptr);
    // L2 builds 1 + 10 + 100 + 1000 + 10000 = 11111 objects, under the limit of 20000. The exact
    // count also shows that the failed build before it left nothing in the total.
    EXPECT_EQ(AllObjects(true).size(), before + 11111);
}
