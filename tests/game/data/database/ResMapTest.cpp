#include "data/database/ResMap.h"
#include "DatabaseFixture.h"
#include "engine/loop/Engine.h"

namespace {

class ResMapTable : public DatabaseTest {
protected:
    static nlohmann::json Row(int id, int levelStart) { return {{"id", id}, {"LevelStart", levelStart}, {"maxLevelRes", 10}}; }
};

// The restaurants one engine read are not the next engine's, whose folders may hold others.
TEST_F(ResMapTable, AFreshEngineReadsItsOwnRestaurants) {
    BuiltIn("Restaurant", {{"1", Row(1, 1)}});
    ResMap::LoadDataRestaurant();
    ASSERT_EQ(ResMap::dicRestaurant.size(), 1u);
    engine::Engine::Shutdown();
    BuiltIn("Restaurant", {{"1", Row(1, 1)}, {"2", Row(2, 11)}});
    engine::Engine::Init();
    ResMap::LoadDataRestaurant();
    ASSERT_EQ(ResMap::dicRestaurant.size(), 2u);
    EXPECT_EQ(ResMap::dicRestaurant.at(2).LevelStart, 11);
}

}  // namespace
