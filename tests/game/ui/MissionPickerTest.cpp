// The mission list's do-it and the option picker's panel: a do-it closes an open reward preview
// with the list, and set 2's panel sits by the item it is opened on.
#include <gtest/gtest.h>

#include <string>

#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/BundleFixture.h"
#include "support/MapSceneFixture.h"
#include "upgrades/DecorateController.h"
#include "upgrades/MissionController.h"
#include "events/ReviewRewardMSB.h"
#include "upgrades/SelectOptionController.h"

namespace {

// Opens a decorating scene for either content set, with a fresh map fixture beneath it.
class MissionPicker : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        // Set before any scene is loaded, so the decorating scene finds the flags at 1 when it
        // starts.
        for (const char* flag : {"TUTORIAL_DECORATE_MAP", "TUTORIAL_DECORATE_BUILD", "TUTORIAL_DECORATE"}) data->SetTutorial(flag, 1);
    }
    // Set 1 loads scene 3, any other value scene 5. Set 2 first needs its content file in the data
    // directory, and a zip holding just an empty manifest is enough to open the scene. A failed
    // load is reported but does not stop here, so callers check the returned pointer.
    DecorateController* OpenSet(int set) {
        if (set == 2) testsupport::WriteBytes(dataDir + "/decorate2", testsupport::MakeZip({{"bundle.json", "{}"}}));
        EXPECT_TRUE(engine::SceneManager::LoadScene(set == 1 ? 3 : 5));
        Frame();
        Frame();
        return DecorateController::Instance();
    }
};

TEST_F(MissionPicker, ADoItClosesTheRewardPreviewWithTheList) {
    ASSERT_NE(OpenSet(1), nullptr);
    // A known balance, compared again at the end: choosing a mission must not spend cards yet.
    data->GetDataCurrency().SetTotalCard(5);
    // The list opens by itself some time after the scene has loaded, so it is waited for, not
    // requested.
    ASSERT_TRUE(RunUntil([] { return MissionController::Instance() != nullptr; }, 10));
    RunFor(0.6);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/MissionNew/Main/MSB/BtnGift")) << "an early gift tap previews the big mission";
    ASSERT_TRUE(RunUntil([] { return ReviewRewardMSB::Instance() != nullptr; }, 2));
    MissionController* missions = MissionController::Instance();
    // Guards the access to the first card below.
    ASSERT_FALSE(missions->lstItemmissionClone.empty());
    // After this tap the list closes, so the missions pointer must not be used again; the checks
    // that follow ask Instance() afresh.
    ASSERT_TRUE(driver->Tap(missions->lstItemmissionClone[0]->btnDoit.get()));
    ASSERT_TRUE(RunUntil([] { return SelectOptionController::Instance() != nullptr; }, 3)) << "the card flies, the picker opens";
    RunFor(0.1);
    EXPECT_EQ(MissionController::Instance(), nullptr);
    EXPECT_EQ(ReviewRewardMSB::Instance(), nullptr) << "the preview does not stay over the picker";
    EXPECT_EQ(data->GetDataCurrency().TotalCard(), 5) << "the cards wait for the confirmation";
}

// Over the map no room is open, so there are no missions to list: the popup closes itself rather
// than stand as an empty panel.
TEST_F(MissionPicker, WithNoRoomOpenTheListClosesItself) {
    // Opens the map instead of a decorating scene, which is what leaves the list without a room.
    OpenMapReached(30);
    // Opening still succeeds. The popup removes itself afterwards, within the second that follows.
    ASSERT_TRUE(PopupRegistry::Open("MissionNew", *UIController::Instance()));
    RunFor(1);
    EXPECT_EQ(MissionController::Instance(), nullptr);
    // The instance could be cleared while the panel stayed on the canvas, so the object is looked
    // up as well.
    EXPECT_EQ(engine::GameObject::Find("Canvas/Popups/MissionNew"), nullptr);
}

// An item and the height its panel is expected at, in local coordinates.
struct PanelCase {
    int item;
    float y;
};
class PickerPanel : public MissionPicker, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PickerPanel, SetTwoPlacesThePanelByItem) {
    ASSERT_NE(OpenSet(2), nullptr);
    // The item goes into a static field before the picker is created, because the picker takes it
    // from there when placing its panel.
    SelectOptionController::IDMission = GetParam().item;
    UIController::Instance()->InitSelectOptionController();
    SelectOptionController* picker = SelectOptionController::Instance();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->RectBG);
    const engine::Vec3 at = picker->RectBG->localPosition();
    EXPECT_FLOAT_EQ(at.x, 0.f);
    EXPECT_FLOAT_EQ(at.y, GetParam().y);
}

// The height does not follow from one threshold on the number: 3 sits at -230, 18 at 0, 24 at -230
// again and 25 at 0. Neighbours 24 and 25 differ, so a change to one item must not be assumed to
// fit the next.
INSTANTIATE_TEST_SUITE_P(Items, PickerPanel,
                         ::testing::Values(PanelCase{24, -230.f}, PanelCase{25, 0.f}, PanelCase{18, 0.f}, PanelCase{3, -230.f}),
                         [](const auto& info) { return "Item" + std::to_string(info.param.item); });

// Set 1's panel stays where its template puts it (150 below the centre), whatever the item.
TEST_F(MissionPicker, SetOneLeavesThePanelWhereItIs) {
    ASSERT_NE(OpenSet(1), nullptr);
    // The same item 3 moves the panel to -230 in set 2, so -150 here shows that set 1 ignores the
    // item.
    SelectOptionController::IDMission = 3;
    UIController::Instance()->InitSelectOptionController();
    SelectOptionController* picker = SelectOptionController::Instance();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->RectBG);
    EXPECT_FLOAT_EQ(picker->RectBG->localPosition().y, -150.f);
}

// Each listed card shows its item's picture centred in the slot on its left, clear of the task text.
class MissionCardIcon : public MissionPicker, public ::testing::WithParamInterface<int> {};

// Builds a bundle with pictures for twelve missions, opens the set's scene and compares the
// rectangles of picture, slot and text on the listed cards.
TEST_P(MissionCardIcon, SitsInItsSlotBesideTheText) {
    // Each set's content brings the card pictures of its first missions: set 1 packaged beside
    // the program, set 2 downloaded.
    const int set = GetParam();
    const std::string suffix = set == 1 ? "_Avatar" : "_Avatar_D2";
    const std::string sprite = set == 1 ? "_Decorate_2_avar" : "_Decorate_D2_2_avar";
    std::string atlases;
    for (int i = 1; i <= 12; ++i) {
        const std::string n = std::to_string(i);
        // Joins the entries into the inside of a JSON object, with a comma before all but the
        // first, since JSON allows none at the end. For set 1 the first entry is "1_Avatar" with
        // the sprite "1_Decorate_2_avar"; set 2 has "1_Avatar_D2" with "1_Decorate_D2_2_avar".
        atlases += std::string(i > 1 ? ", " : "") + "\"" + n + suffix + "\": { \"size\": [200, 200], \"sprites\": [\"" + n +
                   sprite + "\"] }";
    }
    const std::string bundle = testsupport::MakeBundle("{ \"atlases\": { " + atlases + " } }");
    if (set == 1) {
        const std::string packaged = dataDir + "/program";
        testsupport::WriteBytes(packaged + "/decorate1", bundle);
        // The path is static state, so it points at the test's directory just while set 1 is
        // loaded and is cleared before the scene opens.
        engine::Application::SetStreamingAssetsPath(packaged);
        GameSetting::LoadBundleDecorate(1);
        engine::Application::SetStreamingAssetsPath("");
    } else {
        testsupport::WriteBytes(dataDir + "/decorate2", bundle);
    }
    // The scene is loaded directly because OpenSet(2) would overwrite the bundle just written with
    // an empty one.
    ASSERT_TRUE(engine::SceneManager::LoadScene(set == 1 ? 3 : 5));
    Frame();
    ASSERT_TRUE(RunUntil([] { return MissionController::Instance() != nullptr; }, 10));
    RunFor(0.6);
    MissionController* missions = MissionController::Instance();
    // With no cards the loop below would check nothing and still pass.
    ASSERT_FALSE(missions->lstItemmissionClone.empty());
    for (const auto& card : missions->lstItemmissionClone) {
        ASSERT_TRUE(card);
        engine::Image* icon = card->imgIcon.get();
        ASSERT_NE(icon, nullptr);
        // An image without a sprite still has a rectangle, so the position checks alone would not
        // notice a missing picture.
        ASSERT_FALSE(icon->sprite().empty()) << "mission " << card->ID << " has its picture";
        engine::GameObject* slotObject = icon->transform()->parent()->gameObject();
        ASSERT_EQ(slotObject->name(), "IconSlot");
        // All three rectangles are taken in world space, because their objects have different
        // parents and local positions could not be compared.
        const engine::Rect slot = slotObject->rectTransform()->WorldRect();
        const engine::Rect at = icon->gameObject()->rectTransform()->WorldRect();
        const engine::Rect text = card->txtHeader->gameObject()->rectTransform()->WorldRect();
        EXPECT_TRUE(slot.Contains(at.center())) << "mission " << card->ID;
        EXPECT_NEAR(at.center().x, slot.center().x, 0.5f) << "mission " << card->ID;
        EXPECT_NEAR(at.center().y, slot.center().y, 0.5f) << "mission " << card->ID;
        // The picture's right edge has to lie strictly left of the text's left edge.
        EXPECT_LT(at.xMax(), text.x) << "mission " << card->ID << "'s picture covers its text";
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, MissionCardIcon, ::testing::Values(1, 2), [](const auto& info) { return "Set" + std::to_string(info.param); });

}  // namespace
