// What an upgrade card promises in places ("Places 2 > 3") is what the kitchen opens at that level,
// for every item of every later restaurant's table: the card shows the Slot of the row of each
// level, so each row's Slot must be the number of pans, cups or plates the kitchen shows with the
// item at that level, and an item whose level opens places must promise them.
#include <array>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDBKitchen.h"
#include "level/play/KitchenPlaces.h"
#include "level/play/ManageRestarant.h"
#include "level/play/ManageRestarantnew.h"
#include "support/BuildHostLevelTest.h"
#include "upgrades/DataItemUpgrade.h"

namespace {

struct KitchenOf {
    int restaurant, world, lastLevel;
};

class UpgradePlaces : public testsupport::BuildHostLevelTest, public ::testing::WithParamInterface<KitchenOf> {
protected:
    void SetUp() override {
        BuildHostLevelTest::SetUp();
        testsupport::PassTutorials();
    }
};

TEST_P(UpgradePlaces, EveryRowPromisesThePlacesTheKitchenOpens) {
    const KitchenOf k = GetParam();
    const auto table = ConnectDBKitchen::GetUpgradeRes(k.restaurant);
    ASSERT_TRUE(table && !table->empty());
    std::map<int, std::array<int, 3>> shown;  // item -> places at levels 1 to 3
    for (int level = 1; level <= 3; ++level) {
        GameSetting::IDRestaurant = k.restaurant;
        for (const auto& [item, rows] : *table) DataItemUpgrade::OnUpgradeLevel(item, level);
        // The restaurant's last level has every food and station unlocked.
        ASSERT_TRUE(StartLevel(k.world, k.lastLevel, 1));
        ASSERT_EQ(GameSetting::IDRestaurant, k.restaurant);
        const KitchenPlaces* places = ManageRestarant::Instance()      ? &ManageRestarant::Instance()->Places()
                                      : ManageRestarantnew::Instance() ? &ManageRestarantnew::Instance()->Places()
                                                                       : nullptr;
        ASSERT_NE(places, nullptr) << "no restaurant handler in the level";
        for (const auto& [item, rows] : *table) shown[item][static_cast<size_t>(level - 1)] = places->Shown(item);
    }
    for (const auto& [item, rows] : *table) {
        ASSERT_GE(rows.size(), 3u) << "item " << item;
        const std::array<int, 3>& at = shown[item];
        const std::string what = "item " + std::to_string(item) + " (" + rows[0].NameItem + ")";
        if (rows[0].Slot == 0 && rows[1].Slot == 0 && rows[2].Slot == 0) {
            EXPECT_TRUE(at[0] == at[1] && at[1] == at[2])
                << what << " promises no places but opens " << at[0] << ", " << at[1] << ", " << at[2];
            continue;
        }
        for (size_t level = 0; level < 3; ++level)
            EXPECT_EQ(at[level], rows[level].Slot) << what << " at level " << level + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurants, UpgradePlaces,
                         ::testing::Values(KitchenOf{2, 1, 30}, KitchenOf{3, 1, 60}, KitchenOf{4, 1, 90},
                                           KitchenOf{5, 2, 30}, KitchenOf{6, 2, 60}, KitchenOf{7, 2, 90},
                                           KitchenOf{8, 2, 130}, KitchenOf{9, 3, 40}, KitchenOf{10, 3, 80},
                                           KitchenOf{11, 3, 120}),
                         [](const auto& info) { return "Restaurant" + std::to_string(info.param.restaurant); });

}  // namespace
