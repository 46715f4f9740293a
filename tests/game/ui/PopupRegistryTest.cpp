// The popup registry: what a subsystem registers is what the factory's loaders open.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

class PopupRegistryTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui = Make<UIController>("Canvas");
    }

    int Children(const std::string& name) const {
        int count = 0;
        for (const auto& child : ui->gameObject()->children())
            if (!child->IsDestroyed() && child->name() == name) ++count;
        return count;
    }

    UIController* ui = nullptr;
};

TEST_F(PopupRegistryTest, APathRegistrationOpensItsTemplateOnThePopupCanvasEachTime) {
    WriteAsset("prefabs/Test/Box.json", R"({ "name": "Box", "active": false, "rect": { "size": [10, 10] } })");
    ASSERT_TRUE(PopupRegistry::Register("TestBox", "Test/Box"));
    EXPECT_TRUE(PopupRegistry::Open("TestBox", *ui));
    EXPECT_TRUE(PopupRegistry::Open("TestBox", *ui));
    EXPECT_EQ(Children("Box"), 2);
    engine::Transform* box = ui->transform()->Find("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->gameObject()->activeInHierarchy());
}

TEST_F(PopupRegistryTest, AnOpenerGetsTheControllerAndTheLoadersArguments) {
    UIController* seen = nullptr;
    int gotId = 0;
    std::string gotText;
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
    PopupRegistry::Open("TestTwice", *ui);
    EXPECT_EQ(opened, "first");
}

// A sample opens a popup with what the game passes it: in place of the opener without arguments,
// and for one that takes arguments; a popup that takes arguments and has no sample opens nothing.
TEST_F(PopupRegistryTest, ASampleOpensAPopupAsTheGameDoesAndOneWithoutNeedsNoArguments) {
    int plain = 0, withSample = 0, gotLevel = 0;
    ASSERT_TRUE(PopupRegistry::Register<>("TestPlainOne", [&](UIController&) { ++plain; }));
    ASSERT_TRUE(PopupRegistry::Register<int>("TestLevel", [&](UIController&, int level) { gotLevel = level; }));
    ASSERT_TRUE(PopupRegistry::Register<int>("TestNoSample", [&](UIController&, int) { ++withSample; }));
    ASSERT_TRUE(PopupRegistry::RegisterSample("TestLevel", [](UIController& c) { PopupRegistry::Open<int>("TestLevel", c, 12); }));
    EXPECT_FALSE(PopupRegistry::RegisterSample("TestLevel", [](UIController&) {}));
    EXPECT_TRUE(Logged("popup 'TestLevel' has two samples"));

    EXPECT_TRUE(PopupRegistry::OpenSample("TestPlainOne", *ui));
    EXPECT_EQ(plain, 1);
    EXPECT_TRUE(PopupRegistry::OpenSample("TestLevel", *ui));
    EXPECT_EQ(gotLevel, 12) << "the first sample stays";
    EXPECT_FALSE(PopupRegistry::OpenSample("TestNoSample", *ui));
    EXPECT_TRUE(Logged("popup 'TestNoSample' takes other arguments"));
    EXPECT_FALSE(PopupRegistry::OpenSample("TestNowhereAtAll", *ui));
    EXPECT_EQ(withSample, 0);
}

// Every popup the game registers opens from the command line: each one that takes arguments has its sample.
TEST(PopupSamples, EveryRegisteredPopupThatTakesArgumentsHasASample) {
    std::vector<std::string> missing;
    for (const std::string& name : PopupRegistry::Names())
        if (!PopupRegistry::HasSample(name) && !PopupRegistry::TakesNoArguments(name)) missing.push_back(name);
    EXPECT_GT(PopupRegistry::Names().size(), 100u);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// A popup registered by its path is handed back to the code that opens it, built on its layer: the
// controller's popup canvas, or the scene's "Canvas" over everything the scene shows.
struct LayerCase {
    PopupLayer layer;
    const char* parent;  // name of the object the popup is built under
};
class PopupRegistryLayers : public PopupRegistryTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(PopupRegistryLayers, ATemplatePopupOpensActiveOnItsLayerAndIsHandedBack) {
    engine::GameObject* popups = Object("Popups", ui->gameObject());
    ui->_parent = engine::Handle<engine::Transform>(popups->transform());
    WriteAsset("prefabs/Test/Notice.json", R"({ "name": "Notice", "active": false, "rect": { "size": [10, 10] } })");
    const std::string name = std::string("TestNotice") + GetParam().parent;
    ASSERT_TRUE(PopupRegistry::Register(name, "Test/Notice", GetParam().layer));

    engine::GameObject* notice = PopupRegistry::OpenTemplate(name, *ui);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->activeInHierarchy());
    ASSERT_NE(notice->parent(), nullptr);
    EXPECT_EQ(notice->parent()->name(), GetParam().parent);
    // Opened by name alone it goes to the same place.
    ASSERT_TRUE(PopupRegistry::Open(name, *ui));
    EXPECT_EQ(notice->parent()->transform()->childCount(), GetParam().layer == PopupLayer::SceneCanvas ? 3 : 2)
        << "two notices, beside the popup canvas when over the scene";
}

INSTANTIATE_TEST_SUITE_P(Layers, PopupRegistryLayers,
                         ::testing::Values(LayerCase{PopupLayer::PopupCanvas, "Popups"},
                                           LayerCase{PopupLayer::SceneCanvas, "Canvas"}));

TEST_F(PopupRegistryTest, BuildLeavesAPopupAsItsTemplateSaysUnderTheOwnersLayer) {
    WriteAsset("prefabs/Test/Kept.json", R"({ "name": "Kept", "active": false, "rect": { "size": [10, 10] } })");
    ASSERT_TRUE(PopupRegistry::Register("TestKept", "Test/Kept"));
    engine::GameObject* layer = Object("Layer");
    engine::GameObject* kept = PopupRegistry::Build("TestKept", layer->transform());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->parent(), layer);
    EXPECT_FALSE(kept->activeSelf()) << "the owner shows it when it is ready";
}

// An opener of its own may fill or reuse its popup, so only a popup registered by its path is built
// or handed out; both kinds still list their template for the template check.
TEST_F(PopupRegistryTest, OnlyAPopupRegisteredByItsPathIsBuiltOrHandedOut) {
    WriteAsset("prefabs/Test/Own.json", R"({ "name": "Own", "rect": { "size": [10, 10] } })");
    int opened = 0;
    ASSERT_TRUE(PopupRegistry::Register<>("TestOwn", "Test/Own", [&](UIController&) { ++opened; }));
    ASSERT_TRUE(PopupRegistry::Register("TestPlain", "Test/Own"));

    EXPECT_EQ(PopupRegistry::OpenTemplate("TestOwn", *ui), nullptr);
    EXPECT_EQ(PopupRegistry::Build("TestOwn", ui->transform()), nullptr);
    EXPECT_TRUE(Logged("popup 'TestOwn' opens in its own way"));
    EXPECT_EQ(PopupRegistry::OpenTemplate("TestNothing", *ui), nullptr);
    EXPECT_TRUE(Logged("popup 'TestNothing' has no template registered"));
    EXPECT_EQ(Children("Own"), 0);
    EXPECT_TRUE(PopupRegistry::Open("TestOwn", *ui));
    EXPECT_EQ(opened, 1);

    const auto templates = PopupRegistry::Templates();
    for (const char* name : {"TestOwn", "TestPlain"})
        EXPECT_TRUE(std::any_of(templates.begin(), templates.end(),
                                [&](const PopupRegistry::Template& t) { return t.name == name && t.path == "Test/Own"; }))
            << name;
}

}  // namespace
