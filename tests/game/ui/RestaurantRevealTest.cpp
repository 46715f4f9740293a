/*
 * Checks how a locked restaurant on the map becomes an open one: by the AnimRes event its building
 * answers, by a gift box, or by a card whose SetDataUnlockRes is called directly. The tests
 * compare the stored unlock, the gate and the coins or gems before and after, and expect a reward
 * to be paid and a done action to run only once. The fixtures write progress before they load the
 * map, and the refused cards must leave that progress untouched. The last tests load the map with
 * no unlock stored.
 */
#include <gtest/gtest.h>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "map/Khaitruong.h"
#include "map/NewRestaurant.h"
#include "map/ResMapBuilding.h"
#include "map/UIMapHandle.h"
#include "support/EngineTest.h"
#include "support/LevelBot.h"
#include "support/MapSceneFixture.h"
#include "upgrades/UpgradeController.h"

namespace {

// This object carries the ResMapBuilding. Its Construction child is the locked site and its
// Picture child the open restaurant; the tests expect one of them to be active at a time.
constexpr const char* Res2 = "Canvas/MapView/Content/Restaurants/Res2/Building";

// World 1's shipped map for a player who has won levels 1 to 10 and holds their ten keys: the gate
// in front of restaurant 2 (level 11) can open.
class RestaurantReveal : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        testsupport::PassTutorials();  // the map's explainers would cover the card
        // From here to LoadMap the order matters as a block: the map must find this progress
        // already stored when it loads.
        data->GetDataRes(1).SetUnlockRes("ok");
        GameData::OnSetLevelUnlock(1, 11);
        data->SetWorldMapKeys(1, 10);
        data->GetDataWorld(1).SetKeyUnlock(11);
        LoadMap(1);
        testsupport::HoldAutoLevelScreen();
    }

    // Returns null both when the building is not in the scene and when the path below it leads
    // nowhere.
    engine::GameObject* Child(const char* building, const char* path) {
        engine::GameObject* root = engine::GameObject::Find(building);
        engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }

    // The card the way the grand opening opens it.
    NewRestaurant* OpenCard(int idRes, int level) {
        engine::GameObject* go = engine::Prefabs::Instantiate("Prefabs/NewRestaurant", UIController::Instance()->PopupParent());
        NewRestaurant* card = go ? go->GetComponent<NewRestaurant>() : nullptr;
        // The card learns its restaurant and level before any frame runs and before a test calls
        // SetDataUnlockRes.
        if (card) card->SetIDResIdLevel(idRes, level);
        return card;
    }
};

}  // namespace

TEST_F(RestaurantReveal, ALockedRestaurantShowsItsSiteWithTheKeysItNeeds) {
    ASSERT_NE(engine::GameObject::Find(Res2), nullptr);
    EXPECT_TRUE(Child(Res2, "Construction")->activeSelf());
    EXPECT_FALSE(Child(Res2, "Picture")->activeSelf());
    // Gate 11 needs 10 keys and the player has 10, yet the site stays: having the keys does not
    // open the restaurant by itself.
    EXPECT_EQ(Child(Res2, "Construction/Progress/Label")->GetComponent<engine::Text>()->text(), "10/10");
    EXPECT_TRUE(Child("Canvas/MapView/Content/Restaurants/Res1/Building", "Picture")->activeSelf());
}

TEST_F(RestaurantReveal, TheGrandOpeningUnlocksMovesTheGateAndPaysTheGateOnce) {
    const int coins = GameConstan::GetCoin(false, 1);
    // The building's own opening, not the one the gate's gift box leads to.
    RunFor(0.2);
    ASSERT_NE(UIMapHandle::Instance(), nullptr);
    // Cleared after the map has run for 0.2 s, so that values set during its start are overwritten
    // too.
    UIMapHandle::Instance()->isNewResUnlockGift = UIMapHandle::Instance()->isThreadNewResGift = false;
    // Sent first to show that an event with another id unlocks nothing: restaurant 3's record must
    // still be empty further down.
    EventDispatcher::Instance().Dispatch<EventName::AnimRes>(3);  // another building's
    EventDispatcher::Instance().Dispatch<EventName::AnimRes>(2);
    ASSERT_TRUE(RunUntil([] { return NewRestaurant::Instance() != nullptr; }, 6));
    NewRestaurant* card = NewRestaurant::Instance();
    EXPECT_EQ(data->GetDataRes(2).UnlockRes(), "ok");
    EXPECT_TRUE(data->GetDataRes(3).UnlockRes().empty());
    // The gate moves on from level 11 to level 21.
    EXPECT_EQ(GameSetting::GetKeyUnlock(), 21);
    EXPECT_EQ(GameSetting::Num_LevelsTmp, 11);
    ASSERT_EQ(card->Lst_ID_Reward, (std::vector<int>{14, 15}));
    // Taken from the card, so the test holds for whatever amount the gate's row gives. Index 0 is
    // the coin reward.
    const int paid = card->Lst_Reward[0];
    // The coins are in before anything on the card is pressed. If the player had 500 and the card
    // shows 300, the count is 800 here and must still be 800 after ClaimReward.
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coins + paid) << "what the card shows is credited";
    card->ClaimReward();
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coins + paid) << "a gate pays once";
    // The ribbon is cut once, however often it is pressed.
    EventDispatcher::Instance().Dispatch<EventName::AnimRes>(2);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/NewRestaurant/BtnTaptoContinue"));
    ASSERT_TRUE(RunUntil([] { return NewRestaurant::Instance() == nullptr; }, 3));
    // Gives a second card, had the repeated event queued one, time to appear before the check that
    // none is there.
    RunFor(1);
    EXPECT_EQ(NewRestaurant::Instance(), nullptr);
    EXPECT_TRUE(Child(Res2, "Picture")->activeSelf());
    EXPECT_FALSE(Child(Res2, "Construction")->activeSelf());
}

// A card whose restaurant cannot open ends at once and leaves no tap-unlock in progress.
struct RefusedCase {
    const char* name;
    int idRes, level, status;
};
class RefusedReveal : public RestaurantReveal, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedReveal, EndsCleanly) {
    const RefusedCase& c = GetParam();
    // Indexing a standard map with a key it lacks inserts a row, which would undo the case of a
    // restaurant without one; hence the check first.
    if (ResMap::dicRestaurant.contains(c.idRes)) ResMap::dicRestaurant[c.idRes].Status = c.status;
    // Raised by hand, so that finding it false at the end proves the refused card cleared it.
    GameSetting::isTapUnlock = true;
    const int coins = GameConstan::GetCoin(false, 1);
    NewRestaurant* card = OpenCard(c.idRes, c.level);
    ASSERT_NE(card, nullptr);
    // The refusal shows three ways: the call returns false, the card is gone a frame later, and
    // the gate, the unlock and the coins stay as they were.
    EXPECT_FALSE(card->SetDataUnlockRes());
    Frame();
    EXPECT_EQ(NewRestaurant::Instance(), nullptr) << "no card stays on screen";
    EXPECT_FALSE(GameSetting::isTapUnlock);
    EXPECT_EQ(GameSetting::GetKeyUnlock(), 11) << "the gate stays";
    EXPECT_TRUE(data->GetDataRes(2).UnlockRes().empty());
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coins);
}

// Restaurant 12 has no row, so its status of 1 is not used; restaurant 2 has a row, which the test
// sets to status 0.
INSTANTIATE_TEST_SUITE_P(Cards, RefusedReveal,
                         ::testing::Values(RefusedCase{"NoRow", 12, 11, 1}, RefusedCase{"NotReleased", 2, 11, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestaurantReveal, AGiftBoxCardPaysAndRunsItsDoneActionOnce) {
    int done = 0;
    auto* building = engine::GameObject::Find(Res2)->GetComponent<ResMapBuilding>();
    const int gems = GameConstan::GetGem();
    // The action captures the counter by reference, so the counter has to outlive the card; the
    // run below lets the card finish first.
    building->OpenNewResGiftFromBox(2, 11, [&] { ++done; });
    NewRestaurant* card = NewRestaurant::Instance();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(data->GetDataRes(2).UnlockRes(), "ok");
    // Index 1 is the gem reward. It is already credited when the call returns, as no frame has run
    // since.
    EXPECT_EQ(GameConstan::GetGem(), gems + card->Lst_Reward[1]);
    card->RewardThenHide();
    // The second call comes in the same frame, like a double press, and must not run the done
    // action again.
    card->RewardThenHide();
    RunFor(1.5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(NewRestaurant::Instance(), nullptr);
}

TEST_F(RestaurantReveal, ANewWorldsFirstRestaurantOpensWithoutMovingTheGate) {
    GameSetting::IDWorldMap = 2;
    NewRestaurant* card = OpenCard(5, 1);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->SetDataUnlockRes());
    EXPECT_EQ(data->GetDataRes(5).UnlockRes(), "ok");
    // World 2's gate stands at 11 and stays there, unlike the grand opening in world 1, which
    // moves its gate from 11 to 21.
    EXPECT_EQ(data->GetDataWorld(2).KeyUnlock(), 11);
}

// A fresh store where nothing wrote restaurant 1's unlock: the first restaurant stands open from
// the start, its upgrade button comes once the player is past level 4, and restaurant 2 stays a site.
struct FreshStoreCase {
    const char* name;
    int reached;
    bool upgradeButton;
};
class FreshStoreBuilding : public testsupport::MapSceneFixture, public ::testing::WithParamInterface<FreshStoreCase> {};

TEST_P(FreshStoreBuilding, RestaurantOneIsOpen) {
    const FreshStoreCase& c = GetParam();
    testsupport::PassTutorials();
    GameData::OnSetLevelUnlock(1, c.reached);
    // Guards the premise: if set-up had stored an unlock for restaurant 1, the checks below would
    // prove nothing about a fresh store.
    ASSERT_TRUE(data->GetDataRes(1).UnlockRes().empty());
    LoadMap(1);
    testsupport::HoldAutoLevelScreen();
    Frame();
    // The same lookup as Child, repeated because that helper belongs to RestaurantReveal and this
    // fixture does not derive from it.
    auto child = [](const char* building, const char* path) -> engine::GameObject* {
        engine::GameObject* root = engine::GameObject::Find(building);
        engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    };
    constexpr const char* Res1 = "Canvas/MapView/Content/Restaurants/Res1/Building";
    ASSERT_NE(child(Res1, "Picture"), nullptr);
    // Asks for active parents as well, so the picture is really on show; activeSelf below reads
    // only the object's own flag.
    EXPECT_TRUE(child(Res1, "Picture")->activeInHierarchy());
    EXPECT_FALSE(child(Res1, "Construction")->activeSelf());
    EXPECT_EQ(child(Res1, "Upgrade/BtnUpgrade")->activeInHierarchy(), c.upgradeButton);
    EXPECT_TRUE(child(Res2, "Construction")->activeSelf()) << "later restaurants still wait for their unlock";
    EXPECT_FALSE(ResMap::IsUnlocked(2));
    // Only the row that expects the button can tap it. IDRestaurant then shows that the upgrades
    // were opened for restaurant 1.
    if (c.upgradeButton) {
        ASSERT_TRUE(driver->Tap(std::string(Res1) + "/Upgrade/BtnUpgrade"));
        ASSERT_TRUE(RunUntil([] { return UpgradeController::Instance() != nullptr; }, 3)) << "the button opens the upgrades";
        EXPECT_EQ(GameSetting::IDRestaurant, 1);
    }
}

// Level 1 lies below the limit for the upgrade button and level 6 above it; the exact border is
// not tested.
INSTANTIATE_TEST_SUITE_P(Reached, FreshStoreBuilding,
                         ::testing::Values(FreshStoreCase{"FirstLevel", 1, false}, FreshStoreCase{"PastLevelFour", 6, true}),
                         [](const auto& info) { return std::string(info.param.name); });
