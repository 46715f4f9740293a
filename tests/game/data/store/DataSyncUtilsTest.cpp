/*
 * Follows the record of unsent changes from the first write to the server's answer. Each store
 * write adds to a per-category record of changed and deleted keys; starting a push sets that
 * record aside as in flight, and the answer either drops it or merges it back under newer changes.
 * The record is also kept in the preference store, so it has to survive a killed process, and
 * ReloadPending rebuilds the in-memory state from there.
 */
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "data/store/DataManagerBase.h"
#include "data/store/DataSyncUtils.h"
#include "engine/platform/Prefs.h"
#include "StoreFixture.h"

using nlohmann::json;

// Needs no data manager: the tests build plain stores from a prefix, and the value type picks the
// category, so an int written to "cr" lands in "cr_i".
class DataSyncUtilsTest : public StoreTest {};

TEST_F(DataSyncUtilsTest, LatestOperationOnAKeyWins) {
    DataManagerBase currency("cr");
    currency.SetInt("pg", 5);
    currency.SetInt("pg", 7);
    EXPECT_EQ(Pending(), json::parse(R"({"cr_i":{"ch":{"pg":7}}})"));

    currency.Delete("pg");
    // A key is held as changed or as deleted, not both. The del list appears with the first
    // deletion and stays as an empty list once the key is set again, which is why the last form
    // differs from the first.
    EXPECT_EQ(Pending(), json::parse(R"({"cr_i":{"ch":{},"del":["pg"]}})"));

    currency.SetInt("pg", 9);
    EXPECT_EQ(Pending(), json::parse(R"({"cr_i":{"ch":{"pg":9},"del":[]}})"));
}

TEST_F(DataSyncUtilsTest, LiteFormHoldsEachRecordAsText) {
    DataSyncUtils::AddChangedKey("world1_i", "map_coin", 250);
    DataSyncUtils::AddDeletedKey("world1_i", "old");
    DataSyncUtils::AddChangedKey("upgr_res5", "7", std::vector<int>{ 7, 2, 0, 0 });
    DataSyncUtils::AddChangedKey("cr_s", "TypeUser", "KM");
    json lite = json::parse(DataSyncUtils::ToJsonLite());
    // Each category's value is a string that holds JSON, not a nested object, so a reader has to
    // parse twice.
    ASSERT_TRUE(lite["world1_i"].is_string());
    EXPECT_EQ(json::parse(lite["world1_i"].get<std::string>()), json::parse(R"({"ch":{"map_coin":250},"del":["old"]})"));
    EXPECT_EQ(json::parse(lite["upgr_res5"].get<std::string>()), json::parse(R"({"ch":{"7":[7,2,0,0]}})"));
    EXPECT_EQ(json::parse(lite["cr_s"].get<std::string>()), json::parse(R"({"ch":{"TypeUser":"KM"}})"));
}

TEST_F(DataSyncUtilsTest, IgnoredKeysAndCategoriesAreNeverRecorded) {
    DataManagerBase common("common");
    DataManagerBase social("social");
    DataManagerBase dailyTask("daily_task");
    DataManagerBase events("evtpopup_data");
    // Ignoring works at two levels: country is a single ignored key of a category that is
    // otherwise synced, while the social, daily task and event popup writes fall in ignored
    // categories.
    common.SetString("country", "VN");
    social.SetString("fbId", "123");
    social.SetInt("avatarId", 2);
    dailyTask.SetInt("done", 1);
    events.SetFloat("x", 1.f);
    events.SetString("y", "z");
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
    // The entries themselves are still written.
    EXPECT_EQ(engine::Prefs::GetString("social_s"), "{\"fbId\":\"123\"}");

    // Categories are matched with their type suffix, so ignoring social_s and social_i leaves the
    // float entry of the same store synced.
    social.SetFloat("f", 1.f);  // "social_f" is not ignored
    EXPECT_EQ(Pending(), json::parse(R"({"social_f":{"ch":{"f":1.0}}})"));
}

TEST_F(DataSyncUtilsTest, NeedSyncCountsACategoryEvenWhenItsChangesWereUndone) {
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
    DataSyncUtils::AddChangedKey("cr_i", "k", 1);
    // The deletion cancels the change but the category's record remains, and that alone counts as
    // something to send.
    DataSyncUtils::AddDeletedKey("cr_i", "k");
    EXPECT_TRUE(DataSyncUtils::IsNeedSync());
    DataSyncUtils::ClearSyncDatas();
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
    EXPECT_EQ(DataSyncUtils::ToJsonLite(), "{}");
}

TEST_F(DataSyncUtilsTest, AcknowledgedPushDropsOnlyWhatItCarried) {
    DataManagerBase currency("cr");
    currency.SetInt("pg", 5);
    // Starting the push empties the pending record at once. Changes made from here on gather in a
    // new one, so the answer can drop the sent part without losing them.
    json sent = json::parse(DataSyncUtils::BeginPushLite());
    EXPECT_EQ(json::parse(sent["cr_i"].get<std::string>()), json::parse(R"({"ch":{"pg":5}})"));
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
    EXPECT_TRUE(DataSyncUtils::IsPushInFlight());

    currency.SetInt("boost1", 2);  // while the push is on its way
    DataSyncUtils::PushAcknowledged();
    EXPECT_FALSE(DataSyncUtils::IsPushInFlight());
    EXPECT_EQ(Pending(), json::parse(R"({"cr_i":{"ch":{"boost1":2}}})"));
}

TEST_F(DataSyncUtilsTest, FailedPushReturnsItsChangesUnderNewerOnes) {
    DataManagerBase currency("cr");
    currency.SetInt("pg", 5);
    currency.SetInt("ht", 1);
    currency.SetString("gone", "x");
    DataSyncUtils::BeginPushLite();
    // Merging back goes key by key and the newer operation wins: pg stays 8 instead of returning
    // to 5, ht stays deleted although the push carried it as changed, and gone returns because
    // nothing touched it since.
    currency.SetInt("pg", 8);     // newer than the pushed 5
    currency.Delete("ht");        // newer than the pushed change
    DataSyncUtils::PushFailed();
    json pending = Pending();
    EXPECT_EQ(pending["cr_i"]["ch"], json::parse(R"({"pg":8})"));
    EXPECT_EQ(pending["cr_i"]["del"], json::parse(R"(["ht"])"));
    EXPECT_EQ(pending["cr_s"], json::parse(R"({"ch":{"gone":"x"}})"));
}

// The document outlives the process: a child records a change, starts a push and is killed before
// any answer; reopening the store finds the change still pending.
TEST_F(DataSyncUtilsTest, PendingChangeSurvivesAKillUntilAcknowledged) {
    // The path is taken before closing, since both the children and the parent need it to reopen
    // the same store.
    const std::string prefsPath = engine::Prefs::Path();
    engine::Prefs::Close();  // the child opens its own connection; none is shared across fork
    // The first child dies with its change merely recorded, the second with a push under way. The
    // second also loads the first one's pg, so its push carries both keys.
    for (bool pushBeforeKill : { false, true }) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::Prefs::Open(prefsPath);
            // The child's memory is a copy of the parent's and knows nothing of what an earlier
            // child wrote, so the record has to come from disk.
            DataSyncUtils::ReloadPending();
            DataManagerBase currency("cr");
            currency.SetInt(pushBeforeKill ? "pushed" : "pg", 7);
            if (pushBeforeKill) DataSyncUtils::BeginPushLite();
            // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to save
            // anything. What the parent finds later was on disk already. The _exit below keeps a
            // child that somehow survives from running on into the parent's part of the test.
            raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Checks that the child died by the signal; an early exit or another crash could not stand
        // for the kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    ASSERT_TRUE(engine::Prefs::Open(prefsPath));
    DataSyncUtils::ReloadPending();
    EXPECT_TRUE(DataSyncUtils::IsNeedSync());
    // The in-flight changes of the second child are pending again, because no answer to that push
    // was ever recorded.
    EXPECT_EQ(Pending(), json::parse(R"({"cr_i":{"ch":{"pg":7,"pushed":7}}})"));

    // After an acknowledged push the same reopening must find nothing, so the acknowledgement has
    // to reach the disk as well as the memory.
    DataSyncUtils::BeginPushLite();
    DataSyncUtils::PushAcknowledged();
    engine::Prefs::Close();
    ASSERT_TRUE(engine::Prefs::Open(prefsPath));
    DataSyncUtils::ReloadPending();
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
}

TEST_F(DataSyncUtilsTest, UnreadablePendingDocumentAsksForAFullPush) {
    // A broken document cannot say which keys were changed. The loss is covered by setting
    // SyncAllDatas to 1, while the list of single changes starts empty.
    engine::Prefs::SetString(DataSyncUtils::PendingKey, "{broken");
    DataSyncUtils::ReloadPending();
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
    EXPECT_EQ(engine::Prefs::GetInt("SyncAllDatas"), 1);
    EXPECT_TRUE(Logged("pending changes"));
}
