/*
 * Exercises replacing the local progress with the server's copy, the full and summary forms of the
 * data, and logout. SaveData checks the whole copy before it writes anything: a bad member leaves
 * every entry as it was, while a good copy clears the old progress and keeps the entries tied to
 * the device or the login. The tests therefore look at both the manager's stores and the raw
 * preference entries, since the two have to agree after a refusal as well as after a replacement.
 */
#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataSyncUtils.h"
#include "engine/platform/Prefs.h"
#include "engine/services/CredentialStore.h"
#include "StoreFixture.h"

using nlohmann::json;

class ServerCopyTest : public DataManagerTest {
protected:
    // Counts captured error lines by adding the comparison result, 1 for an error and 0 otherwise.
    // It covers everything captured since the last clear, so a caller that wants a count per step
    // has to clear first.
    static size_t ErrorLines() {
        size_t count = 0;
        for (const engine::LogLine& line : engine::Log::Captured()) count += line.level == engine::LogLevel::Error;
        return count;
    }

    // Sets the known local progress, 50 gems and 900 coins in world 1, that refused copies must
    // leave alone. The pending changes are cleared last because the two setters record some, and
    // tests such as the summary one expect none.
    void SetUp() override {
        DataManagerTest::SetUp();
        GameSetting::IDWorldMap = 1;
        manager->m_DataCurrency().SetInt("pg", 50);
        manager->SetWorldmapCoins(1, 900);
        DataSyncUtils::ClearSyncDatas();
    }
};

TEST_F(ServerCopyTest, MalformedCopyLeavesLocalProgressIntact) {
    const char* copies[] = {
        "not json",
        "[1,2,3]",
        R"({"cr_i":"{\"pg\":999}","world1_i":"garbage"})",  // one unusable store entry spoils the copy
    };
    // The third copy carries a usable cr_i with 999 gems next to a bad world entry. Gems staying
    // at 50 shows that the good part is not written before the bad part is found.
    for (const char* copy : copies) {
        DataSyncUtils::SaveData(copy);
        EXPECT_EQ(manager->m_DataCurrency().Gems(), 50) << copy;
        EXPECT_EQ(manager->GetWorldmapCoins(1), 900) << copy;
        EXPECT_EQ(engine::Prefs::GetString("cr_i"), "{\"pg\":50}") << copy;
    }
    EXPECT_TRUE(Logged("local progress kept"));
}

// An entry that is an object but whose members are not what its store holds would read empty once
// written, so the whole copy is refused and the local progress stays.
TEST_F(ServerCopyTest, CopyWithAMemberOfTheWrongKindIsRefusedWhole) {
    // Besides plain wrong types, the copies probe number ranges. 4294967296 is 2^32 and does not
    // fit a 32-bit int, and 1e39 is above the largest float, about 3.4e38. A fraction such as 2.5
    // is refused for an int store rather than cut to 2. The same checks reach into upgrade
    // records, both in the array form and in the object form.
    const char* copies[] = {
        R"({"cr_i":"{\"pg\":999}","world1_i":{"nl":{"u":2}}})",
        R"({"cr_i":"{\"pg\":999}","world1_i":{"unlock":2.5}})",
        R"({"cr_i":"{\"pg\":999}","world1_i":{"unlock":"12"}})",
        R"({"cr_i":"{\"pg\":4294967296}"})",
        R"({"cr_i":"{\"pg\":999}","cr_f":{"t":1e39}})",
        R"({"cr_i":"{\"pg\":999}","common_s":{"name":7}})",
        R"({"cr_i":"{\"pg\":999}","upgr_res2":{"7":[7,3,1,4294967296]}})",
        R"({"cr_i":"{\"pg\":999}","upgr_res2":{"7":{"id":7,"lvl":"x"}}})",
    };
    for (const char* copy : copies) {
        // Cleared for each copy, so the single error line and the message expected below belong to
        // this copy and not to an earlier one.
        engine::Log::ClearCaptured();
        DataSyncUtils::SaveData(copy);
        EXPECT_EQ(engine::Prefs::GetString("cr_i"), "{\"pg\":50}") << copy;
        EXPECT_EQ(engine::Prefs::GetString("world1_i"), "{\"map_coin\":900}") << copy;
        EXPECT_EQ(manager->m_DataCurrency().Gems(), 50) << copy;
        EXPECT_EQ(manager->GetWorldmapCoins(1), 900) << copy;
        EXPECT_EQ(ErrorLines(), 1u) << copy;
        EXPECT_TRUE(Logged("local progress kept")) << copy;
    }
}

TEST_F(ServerCopyTest, CopyReplacesProgressAndKeepsDeviceAndIdentityEntries) {
    engine::Prefs::SetInt("SyncUserId", 17);
    engine::Prefs::SetString("VersionDB1.0.0", "42");
    engine::Prefs::SetString("PATH_DATABASE1.0.0", "/data/Database");
    engine::Prefs::SetString("dataName1.0.0", "Database.zip");
    engine::Prefs::SetString("GM_BundleMap2", "3");
    engine::Prefs::SetString("versionDownRes9", "2");
    engine::Prefs::SetInt("OpenOffer", 1);  // a feature flag: progress, goes with the old copy
    // Entries may arrive as JSON text, like cr_i, or as objects, like world1_i and achi. The copy
    // also carries a login id, a database version, a sync flag and a token, which must not get
    // through. Record 8 has three numbers where an upgrade record has four, so it alone is dropped
    // and the rest of the copy is still accepted.
    DataSyncUtils::SaveData(R"({"cr_i":"{\"pg\":120}","world1_i":{"unlock":12,"map_coin":300},"res2_s":"{}",
        "SyncUserId":99,"VersionDB1.0.0":"1","SyncAllDatas":1,"fb_token":"x","upgr_res2":"{\"7\":[7,3,1,2],\"8\":[8,1,1]}",
        "achi":{"3":{"id":3,"score":40,"levelDone":2}}})");
    EXPECT_EQ(manager->m_DataCurrency().Gems(), 120);
    EXPECT_EQ(manager->GetWorldmapLevels(1), 12);
    EXPECT_EQ(manager->GetWorldmapCoins(1), 300);
    // The local 17 stays although the copy says 99, so one device's login cannot be changed by the
    // progress it downloads.
    EXPECT_EQ(engine::Prefs::GetInt("SyncUserId"), 17);
    EXPECT_EQ(engine::Prefs::GetString("VersionDB1.0.0"), "42");
    EXPECT_EQ(engine::Prefs::GetString("PATH_DATABASE1.0.0"), "/data/Database");
    EXPECT_EQ(engine::Prefs::GetString("dataName1.0.0"), "Database.zip");
    EXPECT_EQ(engine::Prefs::GetString("GM_BundleMap2"), "3");
    EXPECT_EQ(engine::Prefs::GetString("versionDownRes9"), "2");
    EXPECT_FALSE(engine::Prefs::HasKey("OpenOffer"));
    EXPECT_FALSE(engine::Prefs::HasKey("SyncAllDatas"));
    EXPECT_FALSE(engine::Prefs::HasKey("fb_token"));
    // The positional record [7,3,1,2] is stored with named fields: id 7, lvl 3, eff 1, effgp 2.
    // Record 8 is absent.
    EXPECT_EQ(Entry("upgr_res2"), json::parse(R"({"7":{"id":7,"lvl":3,"eff":1,"effgp":2}})"));
    EXPECT_EQ(Entry("achi"), json::parse(R"({"3":{"id":3,"score":40,"levelDone":2}})"));
    EXPECT_EQ(manager->GetItemUpgradeData(2, 7), 3);
    EXPECT_TRUE(Logged("not synced progress"));
}

TEST_F(ServerCopyTest, InvitationCodeIsCarriedIntoTheCommonStore) {
    // Written as a raw entry outside the stores. Replacing the progress has to save the code under
    // another key of the common store, even when the copy does not mention it.
    engine::Prefs::SetString("invited_by_refcode", "AB12");
    DataSyncUtils::SaveData(R"({"cr_i":"{}"})");
    EXPECT_EQ(manager->GetDataModel()->common.GetString("invited_by"), "AB12");
}

TEST_F(ServerCopyTest, FullFormHoldsEveryStoreAsText) {
    json full = json::parse(DataSyncUtils::ToJson());
    EXPECT_EQ(full["cr_i"], json({ { "ch", "{\"pg\":50}" } }));
    EXPECT_EQ(full["world1_i"], json({ { "ch", "{\"map_coin\":900}" } }));
    // A store with nothing written still appears, as the text of an empty object. The size check
    // below ties the form to the category list, so a category added there must show up here too.
    EXPECT_EQ(full["upgr_res11"], json({ { "ch", "{}" } }));
    EXPECT_TRUE(full.contains("lvlstg_world3_f"));
    EXPECT_TRUE(full.contains("common_s"));
    EXPECT_FALSE(full.contains("achi"));
    EXPECT_FALSE(full.contains("social_s"));
    EXPECT_EQ(full.size(), DataSyncUtils::GetAllDatasCategory().size());
}

TEST_F(ServerCopyTest, ServerSummaryReadsOnlyTheServerText) {
    StorageData data = DataSyncUtils::GetServerStorageData(
        R"({"cr_i":"{\"pg\":7}","world1_i":"{\"unlock\":12,\"map_coin\":5}","world2_i":"{\"unlock\":3,\"map_coin\":40}"})",
        json{ { "other_info", "{\"device_name\":\"Tab\"}" }, { "last_time_sync", "2026/12/01 00:00:00" } });
    // World 2 is chosen for being the highest unlocked one, although world 1 has the larger unlock
    // value, 12 against 3. Level and coins then both come from world 2.
    EXPECT_EQ(data.mapId, 2);
    EXPECT_EQ(data.levelId, 3);
    EXPECT_EQ(data.coins, 40);
    // The local store holds 50 gems, so 7 can only come from the text passed in. The summary also
    // must not record a pending change.
    EXPECT_EQ(data.playerGem, 7);
    EXPECT_EQ(data.deviceName, "Tab");
    EXPECT_EQ(data.lastTimeSync, "2026/12/01 00:00:00");
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());

    // With no server data the summary starts at map 1 and level 1, not 0.
    StorageData empty = DataSyncUtils::GetServerStorageData("", json());
    EXPECT_EQ(empty.mapId, 1);
    EXPECT_EQ(empty.levelId, 1);
    EXPECT_EQ(empty.playerGem, 0);
}

TEST_F(ServerCopyTest, LogoutClearsProgressLoginAndSocialToken) {
    manager->m_DataSocial().SetfbToken("token-xyz");
    DataLoginUtils::SetSyncLoginType(1);
    DataLoginUtils::SetSyncUserId(5);
    DataLoginUtils::SetSyncAllDatas(1);
    engine::Prefs::SetString("VersionDB1.0.0", "42");
    // Confirms the token was really stored, as the empty results after logout would otherwise
    // prove nothing.
    ASSERT_EQ(manager->m_DataSocial().fbToken(), "token-xyz");

    DataSyncUtils::Logout();
    EXPECT_EQ(manager->m_DataSocial().fbToken(), "");
    EXPECT_EQ(engine::CredentialStore::Get(DataSocial::TokenCredential), "");
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), 0);
    EXPECT_EQ(DataLoginUtils::SyncUserId(), 0);
    EXPECT_EQ(DataLoginUtils::SyncAllDatas(), 0);
    EXPECT_EQ(manager->m_DataCurrency().Gems(), 0);
    EXPECT_EQ(engine::Prefs::GetString("VersionDB1.0.0"), "42");
}

// A token an older build left in the social entry is still read and is moved out of it on write.
TEST_F(ServerCopyTest, PlainTokenIsReadThenSealed) {
    // The entry is written past the store, so the store has to be reloaded before it can see it.
    engine::Prefs::SetString("social_s", "{\"fbToken\":\"old-plain\",\"fbId\":\"9\"}");
    DataManager::GetDataModel()->social.LoadAllDatas();
    DataSocial& social = manager->m_DataSocial();
    EXPECT_EQ(social.fbToken(), "old-plain");
    social.SetfbToken("new-token");
    EXPECT_EQ(social.fbToken(), "new-token");
    // The lower-case search text matches the value new-token but not the key name fbToken. The
    // fbId check after it shows that moving the token keeps the other members of the entry.
    EXPECT_EQ(engine::Prefs::GetString("social_s").find("token"), std::string::npos);
    EXPECT_EQ(social.fbId(), "9");
}
