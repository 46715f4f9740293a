/*
 * The first part builds a canvas with an instruction bar and a holdable dish from JSON, then moves
 * the bar by direct calls or simulated pointer input and reads its anchored x. At -285 the bar is
 * slid in and at -24 it is slid out, so nearly every motion test compares BarX with these two
 * values after letting time run. The last part is separate: it binds a ModelBooster to a hand-made
 * slot and checks what UIBoostHandle shows for a stored count.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "effects/UIBoostHandle.h"
#include "effects/UIHoldHandle.h"
#include "effects/UIInstructionHandle.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using nlohmann::json;

namespace {

// Makes the JSON for one image node, 80 high and w wide. With button set it also gets a Button,
// which the bar needs because the panel names the same node as both imgBar and btnBar.
json Img(const std::string& name, float x, float y, float w = 80, bool button = false) {
    json components = json::array({{{"type", "Image"}}});
    if (button) components.push_back({{"type", "Button"}});
    return {{"name", name}, {"rect", {{"pos", {x, y}}, {"size", {w, 80}}}}, {"components", components}};
}

// The level screen's instruction bar with four ingredient slots, and a dish that opens it when held.
class InstructionPanel : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        json bar = Img("Bar", -285, 0, 600, true);
        bar["rect"]["anchor"] = "left";
        // Each plus sign sits midway between two ingredients: Plus0 at -150 lies between Ing0 at
        // -200 and Ing1 at -100. Four slots therefore need three signs.
        bar["children"] = json::array({Img("Item", 0, 100), Img("Ing0", -200, 0), Img("Ing1", -100, 0), Img("Ing2", 0, 0),
                                       Img("Ing3", 100, 0), Img("Plus0", -150, 0, 20), Img("Plus1", -50, 0, 20),
                                       Img("Plus2", 50, 0, 20)});
        json dish = Img("Dish", 300, -200, 160);
        dish["behaviours"] = json::array({{{"type", "UIHoldHandle"}}});
        // The panel's references are paths from the canvas, such as Bar/Ing0, so renaming or
        // moving a node above means changing them here too.
        json canvas = {{"name", "Canvas"},
                       {"rect", {{"size", {1920, 1080}}}},
                       {"components", json::array({{{"type", "Canvas"}}})},
                       {"behaviours", json::array({{{"type", "UIInstructionHandle"},
                                                    {"imgIngredient", {"Bar/Ing0", "Bar/Ing1", "Bar/Ing2", "Bar/Ing3"}},
                                                    {"imgPlus", {"Bar/Plus0", "Bar/Plus1", "Bar/Plus2"}},
                                                    {"imgItem", "Bar/Item"},
                                                    {"imgBar", "Bar"},
                                                    {"btnBar", "Bar"}}})},
                       {"children", json::array({bar, dish})}};
        root = engine::Prefabs::Build(canvas, nullptr, nullptr, "test:InstructionPanel");
        // A fatal failure in SetUp keeps the test body from running, so no test uses a null panel.
        ASSERT_NE(root, nullptr);
        panel = root->GetComponent<UIInstructionHandle>();
        Frame();
    }
    float BarX() { return panel->imgBar->rectTransform()->anchoredPosition().x; }
    bool Shown(const std::string& path) { return root->transform()->Find(path)->gameObject()->activeSelf(); }
    // Gives the screen position at which a pointer hits the dish. It uses EXPECT because ASSERT
    // can't be used in a function that returns a value; on failure the test goes on but is marked
    // as failed.
    engine::Vec2 DishPoint() {
        engine::Vec2 at;
        EXPECT_TRUE(engine::HeadlessDriver::ScreenPointOf(root->transform()->Find("Dish")->gameObject(), at));
        return at;
    }

    engine::GameObject* root = nullptr;
    UIInstructionHandle* panel = nullptr;
};

// One row of the slot table: a digit per slot, 1 for shown and 0 for hidden, from left to right.
struct SlotCase {
    int ingredients;
    const char* slots;  // shown slots, then plus signs
    const char* pluses;
};
class InstructionSlots : public InstructionPanel, public ::testing::WithParamInterface<SlotCase> {};

}  // namespace

TEST_F(InstructionPanel, StartsSlidInWithTheQuestionMark) {
    EXPECT_EQ(UIInstructionHandle::Instance.get(), panel);
    EXPECT_FLOAT_EQ(BarX(), -285.f);
    EXPECT_EQ(panel->imgItem->sprite(), panel->spriteQuestion);
    EXPECT_FALSE(panel->btnBar->interactable);
}

TEST_P(InstructionSlots, ShowsTheDishItsIngredientsAndThePlusSignsBetweenThem) {
    std::vector<std::string> ingredients;
    for (int i = 0; i < GetParam().ingredients; ++i) ingredients.push_back("Food/ing" + std::to_string(i));
    // For three ingredients the slots read 1110 and the signs 110, as a sign appears only between
    // two shown ingredients. One ingredient gives 1000 and 000, and none hides everything.
    panel->OnSetInstruction("Food/dish", ingredients);
    EXPECT_EQ(panel->imgItem->sprite(), "Food/dish");
    std::string slots, pluses;
    for (int i = 0; i < 4; ++i) slots += Shown("Bar/Ing" + std::to_string(i)) ? '1' : '0';
    for (int i = 0; i < 3; ++i) pluses += Shown("Bar/Plus" + std::to_string(i)) ? '1' : '0';
    EXPECT_EQ(slots, GetParam().slots);
    EXPECT_EQ(pluses, GetParam().pluses);
    // With no ingredients the first slot is hidden, so its sprite is not checked.
    if (GetParam().ingredients > 0) {
        EXPECT_EQ(panel->imgIngredient[0]->sprite(), "Food/ing0");
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, InstructionSlots,
                         ::testing::Values(SlotCase{3, "1110", "110"}, SlotCase{1, "1000", "000"}, SlotCase{4, "1111", "111"},
                                           SlotCase{0, "0000", "000"}));

TEST_F(InstructionPanel, TheBarButtonSlidesOutReturnsAfterTwoSecondsAndIgnoresTapsWhileMoving) {
    // The button starts out not interactable, so the test enables it before using the bar.
    panel->btnBar->interactable = true;
    panel->OnClickInstructionButton();
    EXPECT_TRUE(panel->isLock);
    RunFor(0.2);
    // If this call counted, it could turn the bar round halfway, and the check at 0.6 s would not
    // find it at -24.
    panel->OnClickInstructionButton();  // ignored while moving
    RunFor(0.4);
    EXPECT_NEAR(BarX(), -24.f, 1e-3f);
    EXPECT_FALSE(panel->isLock);
    // The clock now stands at 2.4 s after the tap with the bar still out; the next 0.8 s bring it
    // to 3.2 s, enough for the pause and the slide back.
    RunFor(1.8);
    EXPECT_NEAR(BarX(), -24.f, 1e-3f);
    RunFor(0.8);
    EXPECT_NEAR(BarX(), -285.f, 1e-3f);
}

TEST_F(InstructionPanel, ATapOnTheSlidOutBarSlidesItBackIn) {
    panel->OnMoveOut();
    RunFor(0.6);
    ASSERT_NEAR(BarX(), -24.f, 1e-3f);
    // This comes well before the automatic return, so the bar at -285 after 0.6 s is the work of
    // the tap.
    panel->OnClickInstructionButton();
    RunFor(0.6);
    EXPECT_NEAR(BarX(), -285.f, 1e-3f);
}

TEST_F(InstructionPanel, HoldingTheDishHalfASecondSlidesTheBarOutUntilRelease) {
    const engine::Vec2 at = DishPoint();
    driver->PointerDown(at.x, at.y);
    // At 0.3 s the hold is still too short to count. By 1.2 s the half second has passed and the
    // slide has had up to 0.7 s to finish.
    RunFor(0.3);
    EXPECT_FLOAT_EQ(BarX(), -285.f);
    RunFor(0.9);
    EXPECT_NEAR(BarX(), -24.f, 1e-3f);  // out while still held
    // The used flag is not yet stored while the pointer is down; it is found only after the
    // release.
    EXPECT_FALSE(engine::Prefs::HasKey(UIHoldHandle::UsedKey));
    driver->PointerUp(at.x, at.y);
    RunFor(0.6);
    EXPECT_NEAR(BarX(), -285.f, 1e-3f);
    EXPECT_EQ(engine::Prefs::GetInt(UIHoldHandle::UsedKey, 0), 1);
}

TEST_F(InstructionPanel, AShortTapOnTheDishMovesNothing) {
    const engine::Vec2 at = DishPoint();
    driver->PointerDown(at.x, at.y);
    RunFor(0.2);
    driver->PointerUp(at.x, at.y);
    // A full second is longer than the hold time plus the slide, so a hold timer left running
    // after the release would show here.
    RunFor(1.0);
    EXPECT_FLOAT_EQ(BarX(), -285.f);
    EXPECT_FALSE(engine::Prefs::HasKey(UIHoldHandle::UsedKey));
}

TEST_F(InstructionPanel, ADataCallSlidesTheBarOutOnlyForTheFirstFiveRestaurants) {
    // The first argument decides here, since the second is 12 in both calls: 7 leaves the bar in
    // and 3 slides it out.
    panel->OnSetData(7, 12);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(BarX(), -285.f);
    panel->OnSetData(3, 12);
    RunFor(0.6);
    EXPECT_NEAR(BarX(), -24.f, 1e-3f);
}

// The unused-booster display shows each booster's stored stock; other kinds leave the count.
struct StockCase {
    BOOST_TYPE type;
    // Null marks a kind with no stored count, whose text must stay as it was.
    const char* key;
};
class BoosterStock : public testsupport::EngineTest, public ::testing::WithParamInterface<StockCase> {};

TEST_P(BoosterStock, ShowsTheStoredCount) {
    engine::GameObject* slot = Object("Slot", nullptr, true);
    // Bind looks for these parts in the slot and reports what it lacks through missing, so the
    // names and the nesting of Count under Badge matter.
    for (const char* part : {"BG", "Icon", "Lock", "Badge"}) Object(part, slot, true)->AddComponent<engine::Image>();
    Object("Count", slot->transform()->Find("Badge")->gameObject(), true)->AddComponent<engine::Text>();
    ModelBooster model;
    std::string missing;
    ASSERT_TRUE(model.Bind(slot, missing)) << missing;
    // The question mark is a value no stored count can produce, so it shows whether the text was
    // written at all.
    model.txtQuantity->SetText("?");
    if (GetParam().key) engine::Prefs::SetInt(GetParam().key, 4);
    // Locking first gives the next call something to undo: it must hide the lock again as well as
    // show the badge.
    UIBoostHandle::OnShowLockItem(model);
    EXPECT_TRUE(model.imgLock->gameObject()->activeSelf());
    EXPECT_FALSE(model.imgIcon->gameObject()->activeSelf());
    UIBoostHandle::OnShowUnUseItem(model, GetParam().type);
    EXPECT_FALSE(model.imgLock->gameObject()->activeSelf());
    EXPECT_TRUE(model.imgQuanity->gameObject()->activeSelf());
    EXPECT_EQ(model.txtQuantity->text(), GetParam().key ? "4" : "?");
}

// The keys must match those the display reads letter for letter, odd spelling included; otherwise
// the stored 4 would not be shown.
INSTANTIATE_TEST_SUITE_P(Kinds, BoosterStock,
                         ::testing::Values(StockCase{BOOST_TYPE::BOOST1, "BossterNofire"},
                                           StockCase{BOOST_TYPE::BOOST2, "BossterPrice"},
                                           StockCase{BOOST_TYPE::BOOST3, "BossterTimer"},
                                           StockCase{BOOST_TYPE::BOOST4, nullptr}));
