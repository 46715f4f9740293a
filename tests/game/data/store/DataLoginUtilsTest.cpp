/*
 * Checks the identity and summary helpers of DataLoginUtils: the device id, the login name, the
 * sync time and the two JSON texts describing the player and the client. They draw on preferences,
 * the platform's device id and the DataManager, so each test arranges those sources and then reads
 * the result. Several checks also cover what happens when a source is empty.
 */
#include <regex>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemInfo.h"
#include "engine/services/Analytics.h"
#include "StoreFixture.h"

class DataLoginUtilsTest : public DataManagerTest {
protected:
    void TearDown() override {
        // The overridden device id is static state and would leak into later tests if it were left
        // in place.
        engine::SystemInfo::ResetOverrides();
        DataManagerTest::TearDown();
    }
};

TEST_F(DataLoginUtilsTest, PlaceholderPlatformIdGetsAFreshGuidOnce) {
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    for (const char* placeholder : { "AndroidDefault", "Default", "=" }) {
        // A stored id is returned again on later calls, so without this delete the second and
        // third placeholder would never cause a new one.
        engine::Prefs::DeleteKey("SyncDeviceId");
        engine::SystemInfo::SetDeviceIdOverride(placeholder);
        std::string id = DataLoginUtils::GetDeviceID();
        const std::string platform = engine::Application::platform();
        // Searching from position 0 matches only at the start, so this asserts that the id begins
        // with the platform name; the remainder must then be a GUID.
        ASSERT_EQ(id.rfind(platform, 0), 0u) << placeholder;
        EXPECT_TRUE(std::regex_match(id.substr(platform.size()), guid)) << id;
        // The second call must repeat the id, not make another; the stored entry below is what
        // lets it do so.
        EXPECT_EQ(DataLoginUtils::GetDeviceID(), id);
        EXPECT_EQ(engine::Prefs::GetString("SyncDeviceId"), id);
    }
}

TEST_F(DataLoginUtilsTest, RealPlatformIdIsKeptUnchanged) {
    engine::SystemInfo::SetDeviceIdOverride("0123abcd");
    EXPECT_EQ(DataLoginUtils::GetDeviceID(), "0123abcd");
}

TEST_F(DataLoginUtilsTest, UserNameFollowsTheLoginKind) {
    engine::SystemInfo::SetDeviceIdOverride("dev1");
    manager->m_DataSocial().SetfbId("fb-77");
    // Only kind 1 uses the social id. Not logged in (-1) and the other kinds tried fall back to
    // the device id.
    const std::pair<int, const char*> cases[] = { { 1, "fb-77" }, { -1, "dev1" }, { 0, "dev1" }, { 2, "dev1" } };
    for (auto [kind, expected] : cases) {
        DataLoginUtils::SetSyncLoginType(kind);
        EXPECT_EQ(DataLoginUtils::GetUserName(), expected) << kind;
    }
}

TEST_F(DataLoginUtilsTest, BasicDataIsGemsSyncTimeAndCoinsByWorldPosition) {
    GameSetting::IDWorldMap = 2;  // no 200-coin start purse
    manager->m_DataCurrency().SetInt("pg", 120);
    // World ids start at 1 but positions in the summary start at 0, so world 1 appears as
    // coin_map0.
    manager->SetWorldmapCoins(1, 200);
    // Before any push was accepted the summary names no sync time, not the clock's now: a login in
    // the second of another device's last push would otherwise read as this device being up to date.
    EXPECT_EQ(DataLoginUtils::BasicDataToJson(),
              R"({"pg":120,"last_time_sync":"","coin_map0":200,"coin_map1":0,"coin_map2":0})");
    DataLoginUtils::SetSyncLastTime("2026/12/01 08:00:00");
    EXPECT_EQ(DataLoginUtils::BasicDataToJson(),
              R"({"pg":120,"last_time_sync":"2026/12/01 08:00:00","coin_map0":200,"coin_map1":0,"coin_map2":0})");
}

TEST_F(DataLoginUtilsTest, DefaultsOfIdentityEntries) {
    // An empty stored country counts as none and gives the default.
    engine::Prefs::SetString("country", "");
    EXPECT_EQ(DataLoginUtils::PlayerCountry(), "United States");
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), -1);
    EXPECT_EQ(DataLoginUtils::SyncLastTime(), "2026/12/26 10:00:00");  // the clock's now, local zone UTC
    // Asking for the sync time answers with the clock but must not save it, or a device that never
    // synced would look as if it had.
    EXPECT_FALSE(engine::Prefs::HasKey("SyncLastTime"));
}

TEST_F(DataLoginUtilsTest, UserIdGoesToAnalyticsAsThePlayerId) {
    DataLoginUtils::SetSyncUserId(4711);
    EXPECT_EQ(engine::Analytics::UserProperty("player_id"), "4711");
}

TEST_F(DataLoginUtilsTest, ClientFactsAreInOrderWithoutEmoji) {
    // Parsed as ordered_json because the plain json type sorts its keys, which would hide the
    // order being tested.
    nlohmann::ordered_json facts = nlohmann::ordered_json::parse(DataLoginUtils::ClientDataToJson());
    std::vector<std::string> keys;
    for (auto& [k, v] : facts.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{ "language", "os", "onesignal_token", "onesignal_user_id", "device_name",
                                               "app_version", "country", "city", "time_zone", "offset" }));
    EXPECT_EQ(facts["country"], "United States");
}
