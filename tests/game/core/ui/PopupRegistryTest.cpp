// The popup registry: what a subsystem registers is what the factory's loaders open.
#include <string>

#include <gtest/gtest.h>

#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

class PopupRegistryTest : public testsupport::EngineTest {
protected:
    // The base fixture has to be set up before Make can create objects. Each test gets its own
    // controller, so popups opened by another are not counted.
    void SetUp() override {
        EngineTest::SetUp();
        ui = Make<UIController>("Canvas");
    }

    // Counts direct children by name and leaves out those already destroyed but still in the list.
    int Children(const std::string& name) const {
        int count = 0;
        for (const auto& child : ui->gameObject()->children())
            if (!child->IsDestroyed() && child->name() == name) ++count;
        return count;
    }

    UIController* ui = nullptr;
};

TEST_F(PopupRegistryTest, APathRegistrationOpensItsTemplateOnThePopupCanvasEachTime) {
    // The template is saved inactive, so the last check proves that opening activates it. The
    // registered path leaves out both the prefabs folder and the extension.
    WriteAsset("prefabs/Test/Box.json", R"({ "name": "Box", "active": false, "rect": { "size": [10, 10] } })");
    ASSERT_TRUE(PopupRegistry::Register("TestBox", "Test/Box"));
    EXPECT_TRUE(PopupRegistry::Open("TestBox", *ui));
    EXPECT_TRUE(PopupRegistry::Open("TestBox", *ui));
    // Two opens make two instances; the first is not reused.
    EXPECT_EQ(Children("Box"), 2);
    engine::Transform* box = ui->transform()->Find("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->gameObject()->activeInHierarchy());
}

TEST_F(PopupRegistryTest, AnOpenerGetsTheControllerAndTheLoadersArguments) {
    UIController* seen = nullptr;
    int gotId = 0;
    std::string gotText;
    // The extra parentheses keep the macro from splitting at the commas of the template list. Open
    // below has to spell the same argument types as Register.
    ASSERT_TRUE((PopupRegistry::Register<int, const std::string&>("TestArgs", [&](UIController& c, int id, const std::string& text) {
        seen = &c;
        gotId = id;
        gotText = text;
    })));
    EXPECT_TRUE((PopupRegistry::Open<int, const std::string&>("TestArgs", *ui, 7, "seven")));
    EXPECT_EQ(seen, ui);
    EXPECT_EQ(gotId, 7);
    EXPECT_EQ(gotText, "seven");
}

TEST_F(PopupRegistryTest, AnUnknownNameOrOtherArgumentsOpenNothingAndAreLogged) {
    int calls = 0;
    ASSERT_TRUE(PopupRegistry::Register<int>("TestInt", [&](UIController&, int) { ++calls; }));

    EXPECT_FALSE(PopupRegistry::Open("TestNowhere", *ui));
    EXPECT_TRUE(Logged("no popup 'TestNowhere' is registered"));

    // Neither a missing argument nor a float for an int is accepted: nothing is converted, and the
    // opener is not run.
    EXPECT_FALSE(PopupRegistry::Open("TestInt", *ui));
    EXPECT_FALSE(PopupRegistry::Open<float>("TestInt", *ui, 1.f));
    EXPECT_TRUE(Logged("popup 'TestInt' takes other arguments"));
    EXPECT_EQ(calls, 0);
}

TEST_F(PopupRegistryTest, ASecondRegistrationOfANameKeepsTheFirstAndIsLogged) {
    std::string opened;
    ASSERT_TRUE(PopupRegistry::Register<>("TestTwice", [&](UIController&) { opened = "first"; }));
    EXPECT_FALSE(PopupRegistry::Register<>("TestTwice", [&](UIController&) { opened = "second"; }));
    EXPECT_TRUE(Logged("popup 'TestTwice' is registered twice"));
    // The refused registration leaves the first opener in place, so the name still works.
    PopupRegistry::Open("TestTwice", *ui);
    EXPECT_EQ(opened, "first");
}

}  // namespace
