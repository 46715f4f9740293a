/*
 * Opens the restaurant information popup over world 1's map for chosen key counts and gates, and
 * checks whether it offers to unlock, to find a level or just to close. Each test writes the
 * player's progress and any table changes first, then opens the map, and the popup last, so both
 * start from that data. What the button did is read from the AnimRes events the fixture records,
 * from the popup being gone and from global state.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "map/LevelScreen.h"
#include "map/UIRestaurantInfo.h"
#include "support/MapSceneFixture.h"

namespace {

using Action = UIRestaurantInfo::Action;

// The restaurant information popup over world 1's map, for the player's keys and gate.
class RestaurantInfo : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        // Stores the restaurant id of each AnimRes event, so a test can tell one unlock from none
        // or from a repeated one.
        EventDispatcher::Instance().AddListener<EventName::AnimRes>(EventHandlerFor<EventName::AnimRes>::Of(this, "AnimRes", [this](int restaurant) {
                                                    revealed.push_back(restaurant);
                                                }));
    }

    // Progress(9, 11) gives levels 1 to 9 stage 3, stores 9 keys, puts the gate at level 11 and
    // unlocks level 10. With 0 keys the loop does not run and only level 1 is unlocked.
    void Progress(int keys, int gate) {
        for (int level = 1; level <= keys; ++level) data->SetLevelStage(1, level, 3);
        data->SetWorldMapKeys(1, keys);
        data->GetDataWorld(1).SetKeyUnlock(gate);
        GameData::OnSetLevelUnlock(1, keys + 1);
    }

    // Runs one frame before the lookup, and returns null if no popup came up, which callers must
    // check before use.
    UIRestaurantInfo* Open(int level) {
        UIController::Instance()->InitPopupInfoRes(level);
        Frame();
        engine::GameObject* go = engine::GameObject::Find("UIRestaurantInfo");
        return go ? go->GetComponent<UIRestaurantInfo>() : nullptr;
    }

    engine::GameObject* Part(UIRestaurantInfo* popup, const char* path) {
        engine::Transform* t = popup->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    // Adds each direct child's own active flag as 0 or 1; a hidden parent does not change the
    // count.
    int ShownLines(UIRestaurantInfo* popup) {
        engine::Transform* rewards = popup->parent->transform();
        int shown = 0;
        for (int i = 0; i < rewards->childCount(); ++i) shown += rewards->GetChild(i)->gameObject()->activeSelf();
        return shown;
    }

    std::vector<int> revealed;
};

struct KeyCase { int keys; int gate; Action action; const char* text; float bar; };
class RestaurantInfoKeys : public RestaurantInfo, public ::testing::WithParamInterface<KeyCase> {};

}  // namespace

// Only the exact count of keys a gate needs unlocks it; one more or one less leads to a level instead.
TEST_P(RestaurantInfoKeys, TheKeysHeldDecideUnlockOrFind) {
    const KeyCase c = GetParam();
    Progress(c.keys, c.gate);
    OpenMap();
    // The gate's level is also the level the popup is opened for. The keys it needs are one less
    // than that level: 10 for gate 11.
    UIRestaurantInfo* popup = Open(c.gate);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->action(), c.action);
    EXPECT_EQ(popup->TextKey->text(), c.text);
    EXPECT_FLOAT_EQ(popup->progressBar->value(), c.bar);
    // The two button labels exclude each other: the unlock label shows only for Unlock, the other
    // only for Find.
    EXPECT_EQ(popup->TextUnlock->gameObject()->activeSelf(), c.action == Action::Unlock);
    EXPECT_EQ(popup->txtBtn->gameObject()->activeSelf(), c.action == Action::Find);
    EXPECT_EQ(popup->txtHeader->text(), I18nExtension::GetTextI18n("New Restaurant"));
}

// With 10 keys needed, 9 fill the bar to 9/10 = 0.9. With 11 the label still reads 11/10, but the
// bar stops at 1.
INSTANTIATE_TEST_SUITE_P(Gates, RestaurantInfoKeys, ::testing::Values(
    KeyCase{10, 11, Action::Unlock, "<color=yellow>10</color>/10", 1.f},
    KeyCase{9, 11, Action::Find, "<color=yellow>9</color>/10", 0.9f},
    KeyCase{11, 11, Action::Find, "<color=yellow>11</color>/10", 1.f},
    // The first gate needs no key at all; the bar is full, not a division by zero.
    KeyCase{0, 1, Action::Unlock, "<color=yellow>0</color>/0", 1.f}));

TEST_F(RestaurantInfo, UnlockSpendsTheKeysOnTheRestaurantAndCloses) {
    Progress(10, 11);
    OpenMap();
    UIRestaurantInfo* popup = Open(11);
    ASSERT_NE(popup, nullptr);
    // The tap destroys the popup, so a handle is kept to ask afterwards whether the object still
    // exists; the raw pointer would dangle.
    engine::Handle<engine::GameObject> object(popup->gameObject());
    ASSERT_TRUE(driver->Tap(Part(popup, "Main/BtnOK")));
    // Braces make a list holding the single id 2, not two zeros, so a second event would fail the
    // check too.
    EXPECT_EQ(revealed, std::vector<int>{2});
    EXPECT_TRUE(Gone(object));
}

TEST_F(RestaurantInfo, FindLeadsToTheFirstLevelStillGivingAKey) {
    Progress(9, 11);
    // Progress left levels 1 to 9 at stage 3. Unlocking up to level 11 makes level 10 the first
    // open level without a stage, so the expected target differs from the last open level.
    data->SetWorldMapKeys(1, 8);
    GameData::OnSetLevelUnlock(1, 11);
    data->GetDataWorld(1).SetKeyUnlock(11);
    OpenMap();
    UIRestaurantInfo* popup = Open(11);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->action(), Action::Find);
    engine::Handle<engine::GameObject> object(popup->gameObject());
    ASSERT_TRUE(driver->Tap(Part(popup, "Main/BtnOK")));
    EXPECT_TRUE(Gone(object));
    // The level screen comes up some time after the tap, so Num_Levels is read only once it
    // exists.
    ASSERT_TRUE(RunUntil([] { return LevelScreen::instance.get() != nullptr; }, 3));
    EXPECT_EQ(GameSetting::Num_Levels, 10) << "level 10 has not given its key";
    EXPECT_TRUE(revealed.empty());
}

TEST_F(RestaurantInfo, AComingSoonRestaurantOnlyOffersOk) {
    Progress(10, 11);
    // Ten keys would unlock this gate, as the first key case shows; the row's Status of 0
    // overrides that.
    ResMap::dicRestaurant[2].Status = 0;
    OpenMap();
    UIRestaurantInfo* popup = Open(11);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->action(), Action::Close);
    EXPECT_EQ(popup->TextUnlock->text(), I18nExtension::GetTextI18n("OK"));
    engine::Handle<engine::GameObject> object(popup->gameObject());
    ASSERT_TRUE(driver->Tap(Part(popup, "Main/BtnOK")));
    EXPECT_TRUE(Gone(object));
    EXPECT_TRUE(revealed.empty());
    EXPECT_EQ(data->GetWorldMapKeys(1), 10);
}

TEST_F(RestaurantInfo, ALandmarkGateShowsTheLandmarkAndTheGiftBoxRewards) {
    Progress(20, 21);
    OpenMap();
    UIRestaurantInfo* popup = Open(21);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtHeader->text(), I18nExtension::GetTextI18n("HeaderNewLandMark"));
    EXPECT_EQ(popup->imgRestaurant->sprite(), "Map/info_landmark");
    // The two lists run in parallel: id 14 goes with the amount 300 and id 15 with 3, which gives
    // the two lines counted below.
    EXPECT_EQ(popup->Lst_ID_Reward, (std::vector<int>{14, 15}));
    EXPECT_EQ(popup->Lst_Reward, (std::vector<int>{300, 3}));
    EXPECT_EQ(popup->LevelUnlockNew, 31);
    EXPECT_EQ(ShownLines(popup), 2);
}

TEST_F(RestaurantInfo, AMysteryBoxListsNoRewards) {
    // The loop variable must be a reference, since a copy would leave the table unchanged. The
    // edit comes before the map and the popup open.
    for (ItemRewardBox& row : ConnectDB::dicRewardBox[1])
        if (row.Level == 21) row.GiftBoxx = 1;
    Progress(20, 21);
    OpenMap();
    UIRestaurantInfo* popup = Open(21);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ShowMystery);
    // The same gate lists two rewards when the row is left as it is.
    EXPECT_EQ(ShownLines(popup), 0);
}
