/*
 * Checks the popup that opens the next group of levels on world 1's map once enough keys are held.
 * One parameterised suite sets gate, keys and restaurant state, opens the popup, taps its button
 * and compares the stored gate with the expected one, where an unchanged gate means refusal. A
 * second suite starts at a gate that can be opened and follows what closing or opening leaves in
 * the map's static fields, then the drop animation. Keys and gate are written before the popup is
 * opened, and a frame runs before it is read.
 */
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "features/achievementNotice.h"
#include "map/ManageLevel.h"
#include "map/UnlockLevel.h"
#include "support/EngineTest.h"
#include "support/MapSceneFixture.h"

namespace {

// The key-gate popup over world 1's map, one row per gate and key count.
struct GateCase {
    const char* name;
    // The stored gate is one more than the key total asked for, so gate 21 needs 20 keys.
    int gate, keys;
    bool restaurant2Open;
    // Equal to gate when the press must be refused; the test branches on that instead of holding a
    // separate flag.
    int gateAfter;
};

class KeyGatePopup : public testsupport::MapSceneFixture, public ::testing::WithParamInterface<GateCase> {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        data->GetDataRes(1).SetUnlockRes("ok");
        LoadMap(1);
    }
};

}  // namespace

TEST_P(KeyGatePopup, OpensTheNextTenLevelsOnlyWhenItMay) {
    const GateCase& c = GetParam();
    data->GetDataWorld(1).SetKeyUnlock(c.gate);
    data->SetWorldMapKeys(1, c.keys);
    if (c.restaurant2Open) data->GetDataRes(2).SetUnlockRes("ok");
    GameSetting::isTapUnlock = true;
    UIController::Instance()->InitPopupUnlockLevel();
    Frame();
    UnlockLevel* popup = UnlockLevel::Instance();
    ASSERT_NE(popup, nullptr);
    // Held keys over needed keys: gate 21 with 17 keys reads "17/20".
    EXPECT_EQ(popup->transform()->Find("BG/TxtKey")->gameObject()->GetComponent<engine::Text>()->text(),
              std::to_string(c.keys) + "/" + std::to_string(c.gate - 1));
    EXPECT_EQ(popup->transform()->Find("BG/Hand")->gameObject()->activeSelf(), c.gate == 11);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/UnlockLevel/BG/BtnOpen"));
    EXPECT_EQ(data->GetDataWorld(1).KeyUnlock(), c.gateAfter);
    if (c.gateAfter != c.gate) {
        // Follows the new gate, not the old one: 21 to 31 gives 20, and the capped 81 to 90 gives
        // 79 rather than 80.
        EXPECT_EQ(GameSetting::Num_LevelsTmp, c.gateAfter - 11);
    } else {
        EXPECT_FALSE(GameSetting::isTapUnlock) << "a refused unlock leaves no tap-unlock behind";
    }
    // A second press changes nothing, and the popup closes by itself (a refused one at once).
    if (UnlockLevel* still = UnlockLevel::Instance()) {
        // Calls the handler directly, so the refusal has to come from the popup's own state and
        // not from the button.
        EXPECT_FALSE(still->ClickUnlock());
    }
    EXPECT_EQ(data->GetDataWorld(1).KeyUnlock(), c.gateAfter);
    RunFor(1.5);
    EXPECT_EQ(UnlockLevel::Instance(), nullptr);
}

// Both conditions are covered apart: gate 11 has its 10 keys but fails while restaurant 2 is
// locked, and gate 21 fails on 17 keys with it open. Gate 31 has its 30 keys, yet stays shut with
// only restaurants 1 and 2 opened here. Gate 81 moves to 90, not 91.
INSTANTIATE_TEST_SUITE_P(
    Gates, KeyGatePopup,
    ::testing::Values(GateCase{"RestaurantTwoStillLocked", 11, 10, false, 11}, GateCase{"RestaurantTwoOpen", 11, 10, true, 21},
                      GateCase{"NextTen", 21, 20, true, 31}, GateCase{"KeysMissing", 21, 17, true, 21},
                      GateCase{"RestaurantThreeFirstLevel", 31, 30, true, 31}, GateCase{"LastGateCapped", 81, 80, true, 90}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Gate 21 with exactly its 20 keys, so a tap on the open button succeeds and moves the gate to 31.
class KeyGateTrail : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        data->GetDataRes(1).SetUnlockRes("ok");
        LoadMap(1);
        data->GetDataWorld(1).SetKeyUnlock(21);
        data->SetWorldMapKeys(1, 20);
    }
    // May return null: with the achievement banner showing, the popup can close itself early, so
    // that test ignores the result.
    UnlockLevel* Open() {
        UIController::Instance()->InitPopupUnlockLevel();
        Frame();
        return UnlockLevel::Instance();
    }
};

}  // namespace

// Closing the gate tells the map's level chooser to stand down; opening it asks the chooser on.
TEST_F(KeyGateTrail, ClosingRecordsItselfAndOpeningClearsTheRecord) {
    // The field is static and could hold a value from earlier; emptying it ties "OnHide" to this
    // close.
    ManageLevel::UserinteractPopupUnlockgroup.clear();
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/UnlockLevel/BG/BtnClose"));
    EXPECT_EQ(ManageLevel::UserinteractPopupUnlockgroup, "OnHide");
    RunFor(0.5);
    ASSERT_NE(ManageLevel::Instance(), nullptr);
    // Preset to false so that the true read after the tap can only come from opening the gate.
    ManageLevel::Instance()->isAutoShowLevel = false;
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(ManageLevel::isBreakLevelDifferentGroup);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/UnlockLevel/BG/BtnOpen"));
    EXPECT_TRUE(ManageLevel::UserinteractPopupUnlockgroup.empty());
    EXPECT_TRUE(ManageLevel::isBreakLevelDifferentGroup);
    EXPECT_TRUE(ManageLevel::Instance()->isAutoShowLevel);
}

// While the achievement banner shows, the gate closes as it opens and lets the banner run on.
TEST_F(KeyGateTrail, TheAchievementBannerKeepsTheScreen) {
    achievementNotice::Showing = true;
    achievementNotice::count = 0;
    Open();
    RunFor(0.5);
    EXPECT_EQ(UnlockLevel::Instance(), nullptr);
    EXPECT_EQ(achievementNotice::count, 5);
    // The keys would have sufficed, so an unchanged 21 shows that closing for the banner does not
    // unlock on the way.
    EXPECT_EQ(data->GetDataWorld(1).KeyUnlock(), 21);
    // Static state outlives the test, so the banner flag is put back for the ones that follow.
    achievementNotice::Showing = false;
}

// The ten newly opened buttons drop in one after the other, each landing with a squash before the
// real button takes its place; at the end the map's pending steps are cleared and the popup closes.
TEST_F(KeyGateTrail, OpenedButtonsDropInAndTheMapsStepsAreCleared) {
    // Seeds all three fields with the opposite of their final state, so the checks at the end see
    // a real change.
    ManageLevel::UserinteractWinlose = {"BackMap"};
    ManageLevel::UserinteractSelectLevel = {"ShowLevelPlay"};
    ManageLevel::continueReplay = false;
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/UnlockLevel/BG/BtnOpen"));
    ASSERT_EQ(data->GetDataWorld(1).KeyUnlock(), 31);
    // Finds the falling copies through their labels: the text's parent is the face, and the face's
    // parent is the copy, recognised by its name. A text with no grandparent is skipped.
    const auto copies = [] {
        std::vector<engine::GameObject*> out;
        for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
            engine::Transform* face = text->transform()->parent();
            engine::Transform* copy = face ? face->parent() : nullptr;
            if (copy && copy->gameObject()->name() == "UnlockLevelButton") out.push_back(copy->gameObject());
        }
        return out;
    };
    RunFor(0.05);
    const std::vector<engine::GameObject*> first = copies();
    ASSERT_EQ(first.size(), 1u) << "one button at a time";
    engine::Transform* copy = first[0]->transform();
    EXPECT_EQ(copy->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text(), "22");
    EXPECT_FALSE(copy->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(copy->GetChild(2)->gameObject()->activeSelf());
    // The handle turns false once the copy is destroyed, which ends the loop below; a raw pointer
    // would be left dangling.
    const engine::Handle<engine::GameObject> watched(first[0]);
    // Starts at full height and keeps the smallest value sampled every 0.02 seconds; the tolerance
    // of 0.03 allows for a sample that misses the exact low point.
    float lowest = 1.f;
    while (watched) {
        lowest = std::min(lowest, watched->transform()->localScale().y);
        RunFor(0.02);
    }
    EXPECT_NEAR(lowest, 0.9f, 0.03f) << "it squashes to 0.9 of its height as it lands";
    ASSERT_NE(UnlockLevel::Instance(), nullptr) << "the later buttons are still dropping";
    EXPECT_EQ(ManageLevel::UserinteractWinlose, std::vector<std::string>{"BackMap"}) << "cleared only at the end";
    ASSERT_TRUE(RunUntil([] { return UnlockLevel::Instance() == nullptr; }, 3));
    EXPECT_TRUE(ManageLevel::UserinteractWinlose.empty());
    EXPECT_TRUE(ManageLevel::UserinteractSelectLevel.empty());
    EXPECT_TRUE(ManageLevel::continueReplay);
    RunFor(1.0);
    EXPECT_TRUE(copies().empty()) << "every copy handed over to its button";
}
