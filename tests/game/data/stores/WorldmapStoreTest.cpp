#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/store/DataManagerEvent.h"
#include "data/stores/DataWorldmap.h"
#include "engine/platform/Prefs.h"
#include "game/data/store/StoreFixture.h"

using nlohmann::json;

namespace {

class WorldmapStoreTest : public DataManagerTest {};

// A world's starting purse and key lock belong to that world, whichever world is current when
// they are first read.
TEST_F(WorldmapStoreTest, DefaultsFollowTheStoresOwnWorld) {
    struct Case {
        int world;
        int current;
        int coins;
        int keyLock;
    };
    const Case cases[] = { { 1, 1, 200, 3 }, { 2, 2, 0, 11 }, { 2, 1, 0, 11 }, { 1, 2, 200, 3 }, { 3, 1, 0, 11 } };
    for (const Case& c : cases) {
        engine::Prefs::DeleteAll();
        DataManager::GetDataModel()->LoadAllDatas();
        GameSetting::IDWorldMap = c.current;
        DataWorldmap& world = manager->GetDataWorld(c.world);
        EXPECT_EQ(world.Coins(), c.coins) << "world " << c.world << " read in world " << c.current;
        EXPECT_EQ(world.KeyUnlock(), c.keyLock) << "world " << c.world << " read in world " << c.current;
        const std::string entry = "world" + std::to_string(c.world) + "_i";
        EXPECT_EQ(Entry(entry), json({ { "map_coin", c.coins }, { "level_key_lock", c.keyLock } })) << entry;
    }
}

TEST_F(WorldmapStoreTest, CoinsMayGoBelowZeroAndEachChangeIsRaised) {
    int raised = 0, lastDelta = 0;
    const int id = DataManagerEvent::AddCurrencyChange([&](DATA_CURRENCY type, int delta) {
        if (type == DATA_CURRENCY::COINS) ++raised, lastDelta = delta;
    });
    DataWorldmap& world = manager->GetDataWorld(2);
    world.SetCoin(30, {}, true);
    world.CostCoin(50, {}, true);
    EXPECT_EQ(world.Coins(), -20);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(lastDelta, 50);
    world.AddCoin(5);
    EXPECT_EQ(world.Coins(), -15);
    EXPECT_EQ(raised, 2);
    DataManagerEvent::RemoveCurrencyChange(id);
}

}  // namespace
