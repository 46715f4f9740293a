// The map's scene objects: booster-unlock markers, the next-world button and hand, the upgrade entry
// points of the later restaurants.
#include <gtest/gtest.h>

#include <string>

#include "core/events/EventDispatcher.h"
#include "data/database/MapData.h"
#include "core/state/GameSetting.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "map/ManageLevel.h"
#include "map/ObjectMap.h"
#include "map/UIMapHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "support/MapSceneFixture.h"

namespace {

using testsupport::MapSceneFixture;

// A marker hangs under the level button of its booster's unlock level while the player has not gone past it.
struct MarkerCase {
    const char* name;
    int reachedOffset;  // reached level = unlock level + this
    bool placed;
};

class ObjectMapMarkers : public MapSceneFixture, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(ObjectMapMarkers, PlacedOnlyUpToItsUnlockLevel) {
    const MarkerCase c = GetParam();
    const int unlock = GameSetting::lvUnlockBoost_5;
    // The lowest case reaches one level less than the unlock level, so an unlock level of 1 would
    // ask for level 0.
    ASSERT_GT(unlock + c.reachedOffset, 0);
    // The reached level has to be stored before the map opens: the test never asks for the marker
    // to be placed, so the map's own start-up has to do it from this value.
    GameData::OnSetLevelUnlock(1, unlock + c.reachedOffset);
    OpenMap(1);
    ObjectMap* objects = ObjectMap::Instance();
    ASSERT_NE(objects, nullptr);
    // With an unlock level of 10 the cases reach 9, 10 and 11, and only 11 leaves the marker out.
    EXPECT_EQ(static_cast<bool>(objects->objPatince), c.placed);
    // Without a marker the pointer is empty, and the checks below would dereference it.
    if (!c.placed) return;
    engine::GameObject* level = objects->GetLevelOnMap(unlock);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(objects->objPatince->transform()->parent(), level->transform());
    // The position is local, so the 75 is measured from the level button that the marker hangs
    // under.
    EXPECT_FLOAT_EQ(objects->objPatince->transform()->localPosition().y, 75.f);
}

// The lambda makes the case name the last part of the test name, as in
// "Reached/ObjectMapMarkers.PlacedOnlyUpToItsUnlockLevel/Below", so the names have to be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Reached, ObjectMapMarkers,
                         ::testing::Values(MarkerCase{"Below", -1, true}, MarkerCase{"AtUnlockLevel", 0, true},
                                           MarkerCase{"Past", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class ObjectMapScene : public MapSceneFixture {};

TEST_F(ObjectMapScene, LevelObjectsFollowLevelOrder) {
    OpenMap(1);
    ObjectMap* objects = ObjectMap::Instance();
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(objects->LstLevelOnScene1.size(), 90u);
    ASSERT_NE(objects->GetLevelOnMap(12), nullptr);
    EXPECT_EQ(objects->GetLevelOnMap(12)->name(), "Level12");
    // Levels count from 1 to 90. The numbers just outside, 0 and 91, must give null and not a
    // neighbouring level.
    EXPECT_EQ(objects->GetLevelOnMap(0), nullptr);
    EXPECT_EQ(objects->GetLevelOnMap(91), nullptr);
}

// Past the helping hand's level, with its gate behind, the explainer counts as done and its marker hides.
TEST_F(ObjectMapScene, HelpingHandExplainerEndsOncePassed) {
    const int helping = GameSetting::lvUnlockBoost_26;
    ASSERT_GT(helping, 0);
    GameData::OnSetLevelUnlock(1, helping);
    OpenMap(1);
    ObjectMap* objects = ObjectMap::Instance();
    ASSERT_NE(objects, nullptr);
    ASSERT_TRUE(objects->objHelpingHand);
    // This stays the same for both checks, five past the helping hand's level, so only the reached
    // level differs between them.
    GameSetting::SetKeyUnlock(helping + 5);
    // Standing exactly on the helping hand's level is not yet past it: the marker stays and the
    // tutorial is not recorded.
    objects->CheckShowObjectCloneTut();
    EXPECT_TRUE(objects->objHelpingHand->activeSelf());
    EXPECT_FALSE(GameSetting::HasTutorial("TUTORIAL_BOOST_26"));
    // One level further is enough for the same call to record the tutorial and hide the marker.
    GameData::OnSetLevelUnlock(1, helping + 1);
    objects->CheckShowObjectCloneTut();
    EXPECT_TRUE(GameSetting::HasTutorial("TUTORIAL_BOOST_26"));
    EXPECT_FALSE(objects->objHelpingHand->activeSelf());
}

TEST_F(ObjectMapScene, NextWorldButtonSendsOnceUntilReleased) {
    OpenMap(1);
    ObjectMap* objects = ObjectMap::Instance();
    ASSERT_NE(objects, nullptr);
    int sent = 0;
    auto count = EventHandlerFor<EventName::clickBtnNextWorld>::Of(this, "CountNextWorld", [&sent] { ++sent; });
    EventDispatcher::Instance().AddListener<EventName::clickBtnNextWorld>(count, 10);
    ASSERT_TRUE(objects->btnNextWorld);
    objects->btnNextWorld->onClick.Invoke();
    // The first press raises isclickNextWorld, and while that is up a further press sends nothing,
    // so the count stays at 1.
    objects->btnNextWorld->onClick.Invoke();
    EXPECT_EQ(sent, 1);
    objects->ResetClickNextWorld();
    // After the reset a direct call counts as a fresh press and brings the total to 2.
    objects->ClickNextWorld();
    EXPECT_EQ(sent, 2);
    // The handler holds a reference to the local counter, so leaving it in the shared dispatcher
    // would let a later send write to a variable that no longer exists.
    EventDispatcher::Instance().RemoveListener<EventName::clickBtnNextWorld>(count);
}

// Closing the world-unlock popup that the button opened lets the button answer again.
TEST_F(ObjectMapScene, ClosingTheWorldUnlockPopupReleasesTheNextWorldButton) {
    OpenMap(1);
    ObjectMap* objects = ObjectMap::Instance();
    ASSERT_NE(objects, nullptr);
    ASSERT_TRUE(objects->btnNextWorld);
    objects->btnNextWorld->onClick.Invoke();
    ASSERT_TRUE(RunUntil([] { return UIMapHandle::PopupOpen("UnlockNewWorld"); }, 3));
    // The flag is still up while the popup is open, which ties its fall at the end of the test to
    // the closing.
    EXPECT_TRUE(objects->isclickNextWorld);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/UnlockNewWorld/BG/BtnClose"));
    ASSERT_TRUE(RunUntil([] { return !UIMapHandle::PopupOpen("UnlockNewWorld"); }, 3));
    // The flag is expected down as soon as the popup is gone, without a call to
    // ResetClickNextWorld from the test.
    EXPECT_FALSE(objects->isclickNextWorld);
}

// The hand points at the next world while the world's keys are all in and then while the next map is missing.
struct HandCase {
    const char* name;
    // World 1 has 90 levels, and the cases use 89 and 90 to stand on either side of having all
    // keys.
    int keys;
    bool rewardClaimed;
    // Present means that the version stored for world 2's map equals the wanted one.
    bool nextMapPresent;
    bool handShown;
};

class ObjectMapHand : public MapSceneFixture, public ::testing::WithParamInterface<HandCase> {};

TEST_P(ObjectMapHand, FollowsKeysRewardAndNextMap) {
    const HandCase c = GetParam();
    OpenMap(1);
    ObjectMap* objects = ObjectMap::Instance();
    ASSERT_NE(objects, nullptr);
    ASSERT_TRUE(objects->animHandNewWord);
    data->SetWorldMapKeys(1, c.keys);
    data->GetDataWorld(1).SetRewardWorld(c.rewardClaimed ? 1 : 0);
    // The table entry of world 2 names the preference under which its downloaded version is kept,
    // so the test follows the table instead of repeating the key.
    auto next = MapData::map.find(2);
    ASSERT_NE(next, MapData::map.end());
    // Copying the wanted version into that key makes the map count as downloaded; removing the key
    // makes it count as missing.
    if (c.nextMapPresent) engine::Prefs::SetString(next->second.keyDown, engine::Prefs::GetString("versionDownMap2"));
    else engine::Prefs::DeleteKey(next->second.keyDown);
    // The keys and the reward were changed after the map had started, so the hand has to be worked
    // out again.
    objects->SetActiveAnimhandNewWord();
    EXPECT_EQ(objects->animHandNewWord->activeSelf(), c.handShown);
}

// With 89 keys there is no hand. With 90 and the reward unclaimed it shows, and once the reward is
// claimed it shows only as long as the next map is missing.
INSTANTIATE_TEST_SUITE_P(States, ObjectMapHand,
                         ::testing::Values(HandCase{"KeysShort", 89, false, false, false},
                                           HandCase{"AllKeys", 90, false, false, true},
                                           HandCase{"ClaimedNextMissing", 90, true, false, true},
                                           HandCase{"ClaimedNextPresent", 90, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Restaurant 6's fixed content key decides, whatever the table's own key says.
TEST_F(ObjectMapScene, LaterRestaurantWithoutItsContentScrollsInstead) {
    OpenMap(2);
    ObjectMap* objects = ObjectMap::Instance();
    ASSERT_NE(objects, nullptr);
    data->GetDataRes(6).SetUnlockRes("ok");
    // Version 7 is wanted and 6 is stored, so restaurant 6 is unlocked but its content is stale.
    GameSetting::versionBundleRes6 = "7";
    engine::Prefs::SetString("QD_BundleRes6_140N", "6");
    ManageLevel* levels = ManageLevel::Instance();
    ASSERT_NE(levels, nullptr);
    ASSERT_TRUE(levels->grid);
    levels->ScrollMap(34, 0.5f);
    RunFor(1);
    // Level 34's resting position is measured rather than written down, and serves as the target
    // for the click below.
    const float atLevel34 = levels->grid->verticalNormalizedPosition();
    levels->ScrollMap(120, 0.f);
    RunFor(0.5);
    // The map must really have moved away from level 34, otherwise the later comparison would pass
    // without any scroll.
    ASSERT_NE(levels->grid->verticalNormalizedPosition(), atLevel34);
    const int restaurantBefore = GameSetting::IDRestaurant;
    // With stale content the click leaves the chosen restaurant alone and scrolls the map back to
    // level 34.
    objects->OnClickUpgradeRes6();
    RunFor(1);
    EXPECT_EQ(GameSetting::IDRestaurant, restaurantBefore);
    // The scroll eases back onto level 34; a few float steps of the ease are no difference to the eye.
    EXPECT_NEAR(levels->grid->verticalNormalizedPosition(), atLevel34, 1e-5f);
    // The stored version now matches the wanted one, so the same click selects restaurant 6, and
    // does so within the call: no frame runs before the check.
    engine::Prefs::SetString("QD_BundleRes6_140N", "7");
    objects->OnClickUpgradeRes6();
    EXPECT_EQ(GameSetting::IDRestaurant, 6);
}

}  // namespace
