/*
 * Tests the Map and Restaurant tables from loading to lookup. Rows are written inline, filled
 * straight into the static maps or taken from the shipped database, and the tests then check the
 * lookups that lead from world to restaurant to level. A world names its restaurants by the id
 * span ResStart to ResEnd, and a restaurant names its levels by LevelStart and maxLevelRes,
 * numbered anew in each world. Whether downloaded content is present depends on two Prefs entries,
 * not on the tables alone.
 */
#include <limits>
#include <set>
#include <string>

#include "game/data/database/DatabaseFixture.h"
#include "data/database/MapData.h"
#include "data/database/ResMap.h"
#include "data/store/DataManager.h"
#include "data/store/DataSyncUtils.h"
#include "engine/platform/Prefs.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "map/LevelRestaurant.h"

namespace {

class MapTables : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // Both maps are static and outlive a test. Loading the Map table leaves a filled map
        // alone, so without this the rows of an earlier test would hide the next test's table.
        MapData::map.clear();
        ResMap::dicRestaurant.clear();
    }
};

}  // namespace

TEST_F(MapTables, ReadsEveryFieldOfBothTables) {
    BuiltIn("Map", {{"2", {{"id", 2}, {"ResStart", 5}, {"ResEnd", 8}, {"keyDown", "GM_BundleMap2"},
                           {"UrlDownload", "map2.zip"}, {"maxLevelMap", 130}}}});
    BuiltIn("Restaurant", {{"6", {{"id", 6}, {"LevelStart", 31}, {"maxLevelRes", 30}, {"LevelScroll", 34},
                                  {"keyDown", "QD_BundleRes6_140N"}, {"UrlDownload", "res6.zip"}, {"Status", 0},
                                  {"NameRes", "Noodles"}, {"VolumeMusic", 7}, {"Tips", {0, 2, 5}}}}});
    ResMap::LoadDataRestaurant();
    MapData::LoadDataMap();

    ASSERT_TRUE(MapData::map.contains(2));
    const MapData& world = MapData::map.at(2);
    EXPECT_EQ(world.id, 2);
    EXPECT_EQ(world.ResStart, 5);
    EXPECT_EQ(world.ResEnd, 8);
    EXPECT_EQ(world.keyDown, "GM_BundleMap2");
    EXPECT_EQ(world.UrlDownload, "map2.zip");
    EXPECT_EQ(world.maxLevelMap, 130);
    // A row that is not released yet still loads; the map shows it as coming soon.
    ASSERT_TRUE(ResMap::dicRestaurant.contains(6));
    const Restaurant& r = ResMap::dicRestaurant.at(6);
    EXPECT_EQ(r.LevelStart, 31);
    EXPECT_EQ(r.maxLevelRes, 30);
    EXPECT_EQ(r.LevelScroll, 34);
    EXPECT_EQ(r.keyDown, "QD_BundleRes6_140N");
    EXPECT_EQ(r.UrlDownload, "res6.zip");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.NameRes, "Noodles");
    EXPECT_EQ(r.Tips, (std::vector<int>{0, 2, 5}));
}

TEST_F(MapTables, ASecondLoadKeepsTheFirstRows) {
    BuiltIn("Map", {{"1", {{"id", 1}, {"ResStart", 1}, {"ResEnd", 4}, {"maxLevelMap", 90}}}});
    MapData::LoadDataMap();
    // The second table both changes row 1 and adds row 3. Neither may show: the size stays 1 and
    // maxLevelMap stays 90, so a load into a filled map adds and replaces nothing.
    BuiltIn("Map", {{"1", {{"id", 1}, {"ResStart", 1}, {"ResEnd", 2}, {"maxLevelMap", 20}}},
                    {"3", {{"id", 3}, {"ResStart", 9}, {"ResEnd", 11}, {"maxLevelMap", 120}}}});
    MapData::LoadDataMap();
    EXPECT_EQ(MapData::map.size(), 1u);
    EXPECT_EQ(MapData::map.at(1).maxLevelMap, 90);
}

// Every walk over a world's restaurants counts from ResStart to ResEnd: a row reaching past the last
// restaurant id, or running backwards, is not read, and the other worlds still are.
TEST_F(MapTables, AWorldWhoseRestaurantsRunOutOfRangeIsRefused) {
    engine::Log::StartCapture(true);
    // Only restaurant 1 gets a row, though world 1 spans ids 1 to 4. Such a world still loads, and
    // RestaurantsOfWorld leaves out the ids without a row.
    BuiltIn("Restaurant", {{"1", {{"id", 1}, {"LevelStart", 1}, {"maxLevelRes", 10}}}});
    // Row 2 ends at the largest int, where a loop on id <= ResEnd could never finish and would
    // overflow its counter; row 3 runs from 11 back to 9; row 4 starts at the smallest int. Each
    // of the three must be named in the log.
    BuiltIn("Map", {{"1", {{"id", 1}, {"ResStart", 1}, {"ResEnd", 4}, {"maxLevelMap", 90}}},
                    {"2", {{"id", 2}, {"ResStart", 5}, {"ResEnd", std::numeric_limits<int>::max()}, {"maxLevelMap", 130}}},
                    {"3", {{"id", 3}, {"ResStart", 11}, {"ResEnd", 9}, {"maxLevelMap", 120}}},
                    {"4", {{"id", 4}, {"ResStart", std::numeric_limits<int>::min()}, {"ResEnd", 12}, {"maxLevelMap", 1}}}});
    ResMap::LoadDataRestaurant();
    MapData::LoadDataMap();
    EXPECT_EQ(MapData::map.size(), 1u);
    EXPECT_EQ(MapData::RestaurantsOfWorld(1), std::vector<int>{1});
    EXPECT_TRUE(MapData::RestaurantsOfWorld(2).empty());
    for (const char* row : {"row 2", "row 3", "row 4"}) EXPECT_TRUE(Logged(std::string("Map: ") + row)) << row;
}

// A row that reached memory another way still cannot run the walks past the last id.
TEST_F(MapTables, WalksOverAWorldStopAtTheLastRestaurantId) {
    // operator[] creates the rows directly, so the range check made while loading never sees them.
    ResMap::dicRestaurant[1].LevelStart = 1;
    ResMap::dicRestaurant[3].LevelStart = 31;
    MapData::map[1].ResStart = 1;
    MapData::map[1].ResEnd = std::numeric_limits<int>::max();
    EXPECT_EQ(MapData::RestaurantsOfWorld(1), (std::vector<int>{1, 3}));
    std::vector<int> ids;
    for (const LevelRestaurant::Restaurant& r : LevelRestaurant::OfWorld(1)) ids.push_back(r.id);
    // This walk yields an entry for every id up to 11, with or without a row, while
    // RestaurantsOfWorld above gives just 1 and 3.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(MapTables, ABrokenTableLoadsNoRowsAndSaysWhich) {
    engine::Log::StartCapture(true);
    BuiltInText("Restaurant", "{ \"1\": ");
    ResMap::LoadDataRestaurant();
    EXPECT_TRUE(ResMap::dicRestaurant.empty());
    EXPECT_TRUE(engine::Log::CapturedContains("Restaurant", engine::LogLevel::Error));
}

// Which downloaded content counts as present: the entry named by the row's keyDown against
// "versionDownRes" + id (or "versionDownMap" + id for a world).
struct PresentCase {
    const char* installed;  // nullptr: the keyDown entry was never written
    const char* expected;   // nullptr: "versionDownRes" + id was never written
    bool present;
};
class ContentPresent : public MapTables, public ::testing::WithParamInterface<PresentCase> {};

TEST_P(ContentPresent, ComparesTheInstalledAgainstTheExpectedVersion) {
    const PresentCase& c = GetParam();
    ResMap::dicRestaurant[5].keyDown = "QD_BundleRes5_133";
    MapData::map[2].keyDown = "GM_BundleMap2";
    // An entry is written only for a non-null pointer, which keeps a missing entry apart from a
    // written one. The restaurant and the world get the same pair of values, so one case checks
    // both functions.
    if (c.installed) engine::Prefs::SetString("QD_BundleRes5_133", c.installed);
    if (c.expected) engine::Prefs::SetString("versionDownRes5", c.expected);
    if (c.installed) engine::Prefs::SetString("GM_BundleMap2", c.installed);
    if (c.expected) engine::Prefs::SetString("versionDownMap2", c.expected);
    EXPECT_EQ(ResMap::IsContentPresent(5), c.present);
    EXPECT_EQ(MapData::IsMapContentPresent(2), c.present);
}

// Presence means equal versions, not just an installed one: 3 against 3 is present, 2 against 3 is
// not, and neither is an installed 3 with no expected entry. Without an installed entry the answer
// is false.
INSTANTIATE_TEST_SUITE_P(Versions, ContentPresent,
                         ::testing::Values(PresentCase{nullptr, nullptr, false}, PresentCase{nullptr, "", false},
                                           PresentCase{"", nullptr, true}, PresentCase{"3", "3", true},
                                           PresentCase{"2", "3", false}, PresentCase{"3", nullptr, false}));

TEST_F(MapTables, ARestaurantWithoutARowIsNeverPresent) {
    engine::Prefs::SetString("versionDownRes12", "");
    // SetUp emptied both maps and nothing is loaded here, so neither id has a row to give a
    // keyDown.
    EXPECT_FALSE(ResMap::IsContentPresent(12));
    EXPECT_FALSE(MapData::IsMapContentPresent(4));
}

TEST_F(MapTables, UnlockedMeansAnyUnlockText) {
    engine::GameObject* holder = engine::GameObject::Create("DataManager");
    DataManager* data = holder->AddComponent<DataManager>();
    EXPECT_FALSE(ResMap::IsUnlocked(3));
    data->GetDataRes(3).SetUnlockRes("ok");
    EXPECT_TRUE(ResMap::IsUnlocked(3));
    EXPECT_FALSE(ResMap::IsUnlocked(4));
}

// The lookups the level buttons and the start screen use, over the shipped tables.
struct LevelCase {
    // restaurant is the one whose range holds the level; startingThere is the one whose first
    // level it is. In both, 0 means none.
    int world, level, restaurant, startingThere;
};
class ShippedLookups : public MapTables, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ShippedLookups, FindTheRestaurantOfALevel) {
    UseShippedDatabase();
    ResMap::LoadDataRestaurant();
    MapData::LoadDataMap();
    const LevelCase& c = GetParam();
    EXPECT_EQ(MapData::RestaurantOfLevel(c.world, c.level), c.restaurant);
    EXPECT_EQ(MapData::RestaurantStartingAt(c.world, c.level), c.startingThere);
}

// In world 1, level 11 belongs to restaurant 2 and starts it, while level 30 belongs to 2 but
// starts none. Level 91 is one past that world's 90 and gives 0, as do level 0 and the unknown
// world 4. Level 1 means restaurant 1 in world 1 but restaurant 5 in world 2.
INSTANTIATE_TEST_SUITE_P(Worlds, ShippedLookups,
                         ::testing::Values(LevelCase{1, 1, 1, 1}, LevelCase{1, 10, 1, 0}, LevelCase{1, 11, 2, 2},
                                           LevelCase{1, 30, 2, 0}, LevelCase{1, 31, 3, 3}, LevelCase{1, 61, 4, 4},
                                           LevelCase{1, 90, 4, 0}, LevelCase{1, 91, 0, 0}, LevelCase{1, 0, 0, 0},
                                           LevelCase{2, 1, 5, 5}, LevelCase{2, 91, 8, 8}, LevelCase{2, 130, 8, 0},
                                           LevelCase{3, 41, 10, 10}, LevelCase{3, 120, 11, 0}, LevelCase{4, 1, 0, 0}));

TEST_F(MapTables, ShippedWorldsListTheirRestaurantsAndRanges) {
    UseShippedDatabase();
    ResMap::LoadDataRestaurant();
    MapData::LoadDataMap();
    EXPECT_EQ(MapData::RestaurantsOfWorld(1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(MapData::RestaurantsOfWorld(2), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(MapData::RestaurantsOfWorld(3), (std::vector<int>{9, 10, 11}));
    EXPECT_TRUE(MapData::RestaurantsOfWorld(4).empty());
    EXPECT_EQ(MapData::WorldOfRestaurant(7), 2);
    EXPECT_EQ(MapData::WorldOfRestaurant(12), 0);
    // Restaurant 2 covers levels 11 to 30, both ends included; an unknown restaurant gives 0.
    EXPECT_EQ(MapData::FirstLevel(2), 11);
    EXPECT_EQ(MapData::LastLevel(2), 30);
    EXPECT_EQ(MapData::LastLevel(12), 0);
    EXPECT_EQ(MapData::LevelsOfWorld(1), 90);
    EXPECT_EQ(MapData::LevelsOfWorld(2), 130);
    EXPECT_EQ(MapData::LevelsOfWorld(3), 120);
}

// The shipped road holds together: every world's restaurants tile its levels, every level can be
// reached by the key rules (a key per level, a gate G opening at G - 1 keys and moving to its gift
// row's next gate), and each restaurant's first level is one of those gates.
TEST_F(MapTables, ShippedRoadIsCoherent) {
    UseShippedDatabase();
    ConnectDB::LoadDataGame();
    ASSERT_EQ(MapData::map.size(), 3u);
    ASSERT_EQ(ResMap::dicRestaurant.size(), 11u);
    const nlohmann::json food = ShippedTable("Food");
    for (const auto& [w, world] : MapData::map) {
        SCOPED_TRACE("world " + std::to_string(w));
        // The level at which the next restaurant has to start. In world 1 it runs 1, 11, 31, 61
        // and ends at 91, so next - 1 matches the world's 90 levels; a gap or overlap between
        // restaurants breaks the chain.
        int next = 1;
        for (int id = world.ResStart; id <= world.ResEnd; ++id) {
            ASSERT_TRUE(ResMap::dicRestaurant.contains(id)) << "restaurant " << id;
            const Restaurant& r = ResMap::dicRestaurant.at(id);
            EXPECT_EQ(r.LevelStart, next) << "restaurant " << id;
            EXPECT_GT(r.maxLevelRes, 0);
            // The scroll target may lie up to three levels before the restaurant and no further
            // than its last level: for a start of 31 and 30 levels, from 28 to 60.
            EXPECT_GE(r.LevelScroll, r.LevelStart - 3);
            EXPECT_LE(r.LevelScroll, r.LevelStart + r.maxLevelRes - 1);
            EXPECT_EQ(r.Status, 1);
            EXPECT_EQ(r.UrlDownload, "res" + std::to_string(id) + ".zip");
            EXPECT_FALSE(r.NameRes.empty());
            // Every food the restaurant serves tips something.
            auto served = food.find(std::to_string(id));
            ASSERT_NE(served, food.end()) << "restaurant " << id << " has no food row";
            const nlohmann::json& foods = *served;
            for (int k = 1; k <= 18; ++k)
                if (foods.value("Food" + std::to_string(k), 0) > 0) {
                    // Tips is indexed by the food number itself, so food k needs at least k + 1
                    // entries. A short list has to stop the test, as the next line would read past
                    // the end.
                    ASSERT_LT(k, static_cast<int>(r.Tips.size())) << "restaurant " << id << " food " << k;
                    EXPECT_GT(r.Tips[static_cast<size_t>(k)], 0) << "restaurant " << id << " food " << k;
                }
            next = r.LevelStart + r.maxLevelRes;
        }
        EXPECT_EQ(next - 1, world.maxLevelMap);

        // Walk the gates from the world's first one to its last level.
        auto boxes = ConnectDB::dicRewardBox.find(w);
        ASSERT_NE(boxes, ConnectDB::dicRewardBox.end());
        std::set<int> gates;
        // World 1 has its first gate at level 3, the other worlds at level 11.
        int gate = w == 1 ? 3 : 11;
        while (gate < world.maxLevelMap) {
            gates.insert(gate);
            const ItemRewardBox* row = nullptr;
            for (const ItemRewardBox& b : boxes->second)
                if (b.Level == gate) { row = &b; break; }
            ASSERT_NE(row, nullptr) << "no gift row opens gate " << gate;
            // The walk ends only if each gate leads to a higher one, so a row that stays put or
            // goes back has to stop the test here instead of looping forever.
            ASSERT_GT(row->LevelUnlock, gate) << "gate " << gate << " does not move on";
            EXPECT_EQ(row->GiftBoxx, 0) << "gate " << gate;
            // Capped at the world's last level: an unlock beyond it, say 91 in a world of 90, ends
            // the loop and is not recorded as a gate.
            gate = std::min(row->LevelUnlock, world.maxLevelMap);
        }
        // The world's first restaurant starts at level 1 with no gate before it, so the check
        // begins with the second.
        for (int id = world.ResStart + 1; id <= world.ResEnd; ++id)
            EXPECT_TRUE(gates.contains(ResMap::dicRestaurant.at(id).LevelStart)) << "restaurant " << id << " has no gate";
        // Gate G needs G - 1 keys, so every level below the last gate must give one within three stars.
        const nlohmann::json keys = ShippedTable("ControlKey_" + std::to_string(w));
        for (int level = 1; level < world.maxLevelMap; ++level) {
            auto row = keys.find(std::to_string(level));
            ASSERT_TRUE(row != keys.end() && row->is_object()) << "level " << level << " has no key row";
            EXPECT_GE(row->value("Key", 0), 1) << "level " << level;
            EXPECT_LE(row->value("Key", 0), 3) << "level " << level;
        }
    }
}

// A copy of the progress taken from the server replaces the player's entries; what this machine
// downloaded stays downloaded, so the restaurant's levels still start.
TEST_F(MapTables, ADownloadedRestaurantStaysDownloadedThroughAServerCopy) {
    BuiltIn("Restaurant", {{"7", {{"id", 7}, {"LevelStart", 61}, {"maxLevelRes", 30}, {"LevelScroll", 64},
                                  {"keyDown", "QD_BundleRes7_155"}, {"UrlDownload", "res7.zip"}, {"Status", 0},
                                  {"NameRes", "Res7"}, {"VolumeMusic", 1}, {"Tips", {0, 2, 5}}}}});
    ResMap::LoadDataRestaurant();
    ASSERT_EQ(ResMap::dicRestaurant.count(7), 1u);
    // Equal versions make the restaurant present before the copy. The value 4 is read back at the
    // end as well, since two entries altered together might still agree.
    engine::Prefs::SetString("QD_BundleRes7_155", "4");
    engine::Prefs::SetString("versionDownRes7", "4");
    ASSERT_TRUE(ResMap::IsContentPresent(7));
    // The server copy is JSON whose value is itself JSON text, hence the escaped quotes. It holds
    // no download entries, and the ones written above must survive it.
    DataSyncUtils::SaveData(R"({"cr_i":"{\"pg\":120}"})");
    EXPECT_TRUE(ResMap::IsContentPresent(7));
    EXPECT_EQ(engine::Prefs::GetString("QD_BundleRes7_155"), "4");
}
