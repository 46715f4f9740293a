// The backpack lists only the listed boosters the player holds, in the table's order, and a tapped
// cell shows its booster's name and description.
#include <gtest/gtest.h>

#include <string>

#include "data/store/DataManager.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Text.h"
#include "features/BackpackController.h"
#include "features/itemBackpack.h"
#include "support/EffectCanvasTest.h"

namespace {

class Backpack : public testsupport::EffectCanvasTest {
protected:
    void SetUp() override {
        EffectCanvasTest::SetUp();
        data = Make<DataManager>("DataManager");
        // Clears the boosters the tests could find in a new player's data, so each test lists only
        // what it sets itself. BOOST26 lies outside this loop and is cleared separately.
        for (int b = 0; b <= 11; ++b) Currency().SetBoost(static_cast<BOOST_TYPE>(b), 0);
        Currency().SetBoost(BOOST_TYPE::BOOST26, 0);
    }
    DataCurrency& Currency() { return data->m_DataCurrency(); }
    // The frame after Instantiate lets the backpack build its cells before a test reads lstClone.
    // The result is null if the prefab cannot be made, so callers assert on it first.
    BackpackController* Open() {
        engine::GameObject* go = engine::Prefabs::Instantiate("Prefabs/Backpack", canvas->transform());
        Frame();
        return go ? go->GetComponent<BackpackController>() : nullptr;
    }
    DataManager* data = nullptr;
};

// Five of BOOST2 are held as well, yet a single cell appears, so holding a booster is not enough
// to have it listed.
TEST_F(Backpack, ListsTheHeldBoostersButNeverBoosterTwo) {
    Currency().SetBoost(BOOST_TYPE::BOOST3, 3);  // double coins
    Currency().SetBoost(BOOST_TYPE::BOOST2, 5);
    BackpackController* backpack = Open();
    ASSERT_NE(backpack, nullptr);
    ASSERT_EQ(backpack->lstClone.size(), 1u);
    EXPECT_EQ(backpack->lstClone[0]->TYPE, REWARD_TYPE::DoubleCoins);
    EXPECT_EQ(backpack->lstClone[0]->txtCount->text(), "x3");
}

TEST_F(Backpack, TheHelpingHandComesLastAndATapShowsItsDescription) {
    Currency().SetBoost(BOOST_TYPE::BOOST1, 1);
    Currency().SetBoost(BOOST_TYPE::BOOST26, 2);
    BackpackController* backpack = Open();
    ASSERT_NE(backpack, nullptr);
    ASSERT_EQ(backpack->lstClone.size(), 2u);
    // With two boosters held, index 1 is the last cell.
    itemBackpack* hand = backpack->lstClone[1].get();
    EXPECT_EQ(hand->TYPE, REWARD_TYPE::HelpingHand);
    EXPECT_EQ(hand->txtCount->text(), "x2");
    // The panel must start hidden, or the check after the tap would prove nothing.
    EXPECT_FALSE(backpack->BoostInfo->activeSelf());
    ASSERT_TRUE(driver->Tap(hand->gameObject()));
    Frame();
    EXPECT_TRUE(backpack->BoostInfo->activeSelf());
    // The expected texts go through the same translation lookup, so the test does not depend on
    // the wording of a language.
    EXPECT_EQ(backpack->txtContentBoostInfo->text(), engine::Localization::GetTranslation("BoostInfo_26"));
    EXPECT_EQ(backpack->txtNameBoostInfo->text(), engine::Localization::GetTranslation("Boost_26"));
}

TEST_F(Backpack, NoBoostersMakeAnEmptyBackpack) {
    BackpackController* backpack = Open();
    ASSERT_NE(backpack, nullptr);
    EXPECT_TRUE(backpack->lstClone.empty());
}

}  // namespace
