/*
 * Covers feature stores with special storage rules: the social store, whose token is kept out of
 * the plain entries and whose changes are not synced, and the season pass store, whose keys take a
 * changeable suffix. The tests set values through the manager's stores and then search the raw
 * entries, the credential file, the log and the pending changes for what should or should not be
 * there.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/stores/DataSeasonPass.h"
#include "data/stores/DataSocial.h"
#include "engine/platform/Prefs.h"
#include "engine/services/CredentialStore.h"
#include "game/data/store/StoreFixture.h"

namespace {

class FeatureStoresTest : public DataManagerTest {
protected:
    // Reads the file as raw bytes, so a token would be found between binary data too. A file that
    // cannot be opened reads as empty and gives false.
    static bool FileHolds(const std::string& path, const std::string& text) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str().find(text) != std::string::npos;
    }
};

// The access token reaches neither the preference store nor the sync document in plain text.
TEST_F(FeatureStoresTest, SocialTokenIsSealedAndALegacyPlainTokenMovesOnWrite) {
    DataSocial& social = manager->m_DataSocial();
    // Puts the token where the store can still read it in plain form. The write goes past the
    // store, so the reload after it is needed.
    engine::Prefs::SetString("social_s", R"({"fbToken":"legacy-token"})");
    social.LoadAllDatas();
    EXPECT_EQ(social.fbToken(), "legacy-token");

    social.SetfbToken("secret-token-123");
    social.SetfbId("42");
    EXPECT_EQ(social.fbToken(), "secret-token-123");
    // Both tokens are searched for: the new one must not be written in plain text, and the old one
    // must be gone from its entry once a new token is set. Every preference entry is scanned,
    // which includes the pending changes document.
    for (const char* token : { "legacy-token", "secret-token-123" }) {
        for (const std::string& key : engine::Prefs::AllKeys())
            EXPECT_EQ(engine::Prefs::GetString(key).find(token), std::string::npos) << key;
        EXPECT_FALSE(FileHolds(engine::CredentialStore::FilePath(), token));
        for (auto level : { engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error })
            EXPECT_FALSE(Logged(token, level));
    }

    social.ClearToken();
    EXPECT_EQ(social.fbToken(), "");
}

TEST_F(FeatureStoresTest, SocialChangesAreWrittenButNeverSynced) {
    manager->m_DataSocial().SetteamName("Grill Gang");
    manager->m_DataSocial().SetavatarId(3);
    // The name is checked in the entry first, so its absence from the pending changes means it was
    // skipped there and not that the write failed.
    EXPECT_EQ(Entry("social_s")["teamName"], "Grill Gang");
    EXPECT_FALSE(Pending().contains("social_s"));
    EXPECT_FALSE(Pending().contains("social_i"));
}

TEST_F(FeatureStoresTest, SeasonPassKeysTakeTheSuffixSetBeforeTheAccess) {
    DataSeasonPass& pass = DataManager::GetDataModel()->dataSeasonPass;
    // The suffix is a static joined to the key name at each access, with nothing between: "_3"
    // gives SSP_CLAIM_BUY_3 and "1_120" gives SSP_WIN_FIRST1_120. One store object thus reads and
    // writes other keys as soon as the suffix changes, so it has to be set before the access.
    DataKey::DataSeasonPassKey::change_key = "_3";
    EXPECT_EQ(pass.SSP_CLAIM_BUY(), "");
    // Reading a missing season pass value stores its empty default under the suffixed key.
    EXPECT_EQ(Entry("season_pass_1_s"), nlohmann::json({ { "SSP_CLAIM_BUY_3", "" } }));
    DataKey::DataSeasonPassKey::change_key = "1_120";
    pass.SetSSP_WIN_FIRST("OK");
    EXPECT_EQ(Entry("season_pass_1_s")["SSP_WIN_FIRST1_120"], "OK");
    // This counter starts at -1, so a caller cannot take 0 as its unset value.
    EXPECT_EQ(DataManager::GetDataModel()->common.CountUseSkipLevelByIAP(), -1);
}

}  // namespace
