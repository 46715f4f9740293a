// The analytics wrappers: readiness of the typed service, the remote player prediction read on the
// main thread after the service's worker reported, and the event vocabulary of both services.
#include <thread>

#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/tracking/ByteBrewTracking.h"
#include "data/tracking/MyFirebase.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsPlatform.h"
#include "engine/services/RemoteConfig.h"
#include "game/data/store/StoreFixture.h"
#include "support/AnalyticsReady.h"

using testsupport::AnalyticsEvents;

namespace {

// Fixture for both analytics services, on top of the data manager's. Its name ends in an
// underscore to stay apart from the helper function AnalyticsEvents, which the using declaration
// brings in.
class AnalyticsEvents_ : public DataManagerTest {
protected:
    void SetUp() override {
        DataManagerTest::SetUp();
        // Cleared after the base set-up, so that events recorded while the data was prepared do
        // not enter a test's counts.
        engine::Analytics::Clear();
    }
    // Writes the file the remote values are read from, so it has to run before the service is
    // started. A failed ASSERT here returns from this helper only; the calling test goes on,
    // already marked as failed.
    void RemoteValues(const std::string& json) {
        ASSERT_TRUE(engine::Files::WriteTextAtomic(engine::RemoteConfig::FilePath(), json));
    }
    // Starts the service and lets both watchers act.
    void Start() {
        MyFirebase::getInstance();
        // The worker must have reported before the frames run, because its results are picked up
        // by watchers on the main thread and take effect only in a frame.
        engine::AnalyticsPlatform::WaitForWorkers();
        Frame();
        Frame();
    }
};

TEST_F(AnalyticsEvents_, EventsBeforeReadinessAreLostAndEachCheckSchedulesOneStartUp) {
    // Set before Start, whose first dependency check is to find the service unavailable.
    engine::AnalyticsPlatform::SetDependencyStatus(engine::DependencyStatus::UnavailableOther);
    Start();
    MyFirebase* firebase = MyFirebase::instance();
    ASSERT_NE(firebase, nullptr);
    EXPECT_FALSE(firebase->firebaseInitialized());
    EXPECT_EQ(engine::AnalyticsPlatform::dependencyChecks(), 1);

    engine::AnalyticsPlatform::SetDependencyStatus(engine::DependencyStatus::Available);
    // Each of these calls finds the service not ready, drops its event and schedules a start-up
    // attempt. The check count nevertheless rises only from 1 to 2, as the second attempt does not
    // begin another check.
    MyFirebaseTracking::TrackShowPopup("DailyBonus", STATE_POPUP::OPEN);
    MyFirebaseTracking::TrackShowPopup("DailyBonus", STATE_POPUP::CLOSE);
    EXPECT_TRUE(AnalyticsEvents("ShowPopup").empty());
    Frame();  // both delayed attempts run; the second finds the first under way
    engine::AnalyticsPlatform::WaitForWorkers();
    Frame();
    EXPECT_EQ(engine::AnalyticsPlatform::dependencyChecks(), 2);
    EXPECT_TRUE(firebase->firebaseInitialized());
    EXPECT_TRUE(engine::AnalyticsPlatform::analyticsCollectionEnabled());

    for (int i = 0; i < 3; ++i) {
        MyFirebaseTracking::TrackShowPopup("DailyBonus", STATE_POPUP::OPEN);
        MyFirebaseTracking::TrackShowPopup("DailyBonus", STATE_POPUP::CLOSE);
    }
    const auto shown = AnalyticsEvents("ShowPopup");
    // Three rounds of two events make 6. Had the two early events been queued instead of dropped,
    // there would be 8.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0], nlohmann::json({ { "PopupName", "DailyBonus" }, { "StatePopup", "OPEN" }, { "user_id", 0 } }));
    EXPECT_EQ(shown[5]["StatePopup"], "CLOSE");
}

TEST_F(AnalyticsEvents_, EachAppStartCountsItsSessionOnceTheServiceIsReady) {
    Start();
    // The stored count is already the number for the next start: this first session is reported as
    // 1 while 2 is kept.
    EXPECT_EQ(engine::Prefs::GetInt("SESSION_COUNT", 0), 2);
    EXPECT_EQ(engine::Analytics::UserProperty("SESSION_COUNT"), "1");
    // The start-up watcher is gone once it has acted.
    EXPECT_FALSE(MyFirebase::instance()->triggerInitFirebase);
}

TEST_F(AnalyticsEvents_, TheServiceReportsFromAnotherThreadAndTheGameActsOnTheMainOne) {
    std::thread::id reported;
    engine::AnalyticsPlatform::CheckAndFixDependenciesAsync([&](engine::DependencyStatus) { reported = std::this_thread::get_id(); });
    engine::AnalyticsPlatform::WaitForWorkers();
    // A default-constructed id belongs to no thread, so this shows that the callback ran at all,
    // and the next check that it ran on a thread other than the test's. The id is read only after
    // the wait for the workers.
    EXPECT_NE(reported, std::thread::id());
    EXPECT_NE(reported, std::this_thread::get_id());

    // The prediction is a JSON text held as a string inside the JSON file, hence the escaped
    // quotes.
    RemoteValues(R"({"User_Prediction":"{\"type_user\":1,\"Rate_Num\":9,\"Ads_Num\":4,\"Ads_On\":1,\"SP_Num\":2,\"SP_On\":0}"})");
    MyFirebase::getInstance();
    engine::AnalyticsPlatform::WaitForWorkers();
    // The fetch has ended, but nothing of the game changed before a frame ran.
    EXPECT_EQ(GameSetting::Rate_Num, 5);
    Frame();
    EXPECT_EQ(GameSetting::Rate_Num, 9);
    EXPECT_EQ(GameSetting::TypeOfPredict, PredictionRemote::MORE_ADS);
}

// One answer to the fetch and the state expected after it. The segment and the five settings are
// checked in every row, including those where nothing is read.
struct PredictionCase {
    const char* name;
    engine::FetchStatus fetch;
    const char* value;  // null: no value
    PredictionRemote segment;
    int typeUser;       // -1: not written
    int rate, adsNum, adsOn, spNum, spOn;
};

class PredictionRead : public AnalyticsEvents_, public ::testing::WithParamInterface<PredictionCase> {};

TEST_P(PredictionRead, SetsTheSegmentAndTheFiveSettings) {
    const PredictionCase& c = GetParam();
    // Values the game database loaded before the fetch answered.
    GameSetting::Rate_Num = 11;
    GameSetting::Ads_Num = 12;
    GameSetting::Ads_On = 0;
    GameSetting::SP_Num = 13;
    GameSetting::SP_On = 0;
    // No row expects MORE_ADS, so each of them proves that the segment was written, also when the
    // fetch failed or is still pending.
    GameSetting::TypeOfPredict = PredictionRemote::MORE_ADS;
    // dump escapes the inner text, so even "segment two" makes a valid file and fails only when
    // the value itself is parsed.
    if (c.value) RemoteValues(nlohmann::json{ { "User_Prediction", c.value } }.dump());
    engine::AnalyticsPlatform::SetFetchStatus(c.fetch);
    Start();
    EXPECT_EQ(GameSetting::TypeOfPredict, c.segment);
    EXPECT_EQ(GameSetting::Rate_Num, c.rate);
    EXPECT_EQ(GameSetting::Ads_Num, c.adsNum);
    EXPECT_EQ(GameSetting::Ads_On, c.adsOn);
    EXPECT_EQ(GameSetting::SP_Num, c.spNum);
    EXPECT_EQ(GameSetting::SP_On, c.spOn);
    // The type is stored as soon as it is read. In MissingMember it is therefore kept as 1,
    // although the absent SP_On then sends the segment back to DEFAULT.
    if (c.typeUser < 0) EXPECT_FALSE(engine::Prefs::HasKey("TypeUser"));
    else EXPECT_EQ(engine::Prefs::GetInt("TypeUser", -1), c.typeUser);
    // The fetch watcher acts once and is gone.
    EXPECT_FALSE(MyFirebase::instance()->triggerFetchedData);
}

// A fetch that succeeds without a usable value and a fetch that fails end differently. The first
// writes the fallback 5, 3, 1, 4, 1 over the loaded settings, the second leaves them at 11, 12, 0,
// 13, 0; both set the segment to DEFAULT. A pending fetch is treated like a failed one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PredictionRead,
    ::testing::Values(
        PredictionCase{ "Full", engine::FetchStatus::Success,
                        R"({"type_user":2,"Rate_Num":7,"Ads_Num":2,"Ads_On":0,"SP_Num":1,"SP_On":1})",
                        PredictionRemote::MORE_IAP, 2, 7, 2, 0, 1, 1 },
        // A member missing: the four read first are overwritten by the fallback for all five.
        PredictionCase{ "MissingMember", engine::FetchStatus::Success,
                        R"({"type_user":1,"Rate_Num":7,"Ads_Num":2,"Ads_On":0,"SP_Num":1})", PredictionRemote::DEFAULT, 1,
                        5, 3, 1, 4, 1 },
        PredictionCase{ "NotJson", engine::FetchStatus::Success, "segment two", PredictionRemote::DEFAULT, -1, 5, 3, 1, 4, 1 },
        PredictionCase{ "NoValue", engine::FetchStatus::Success, nullptr, PredictionRemote::DEFAULT, -1, 5, 3, 1, 4, 1 },
        // A failed fetch keeps the database's values and only drops the segment.
        PredictionCase{ "FetchFailed", engine::FetchStatus::Failure,
                        R"({"type_user":2,"Rate_Num":7,"Ads_Num":2,"Ads_On":0,"SP_Num":1,"SP_On":1})",
                        PredictionRemote::DEFAULT, -1, 11, 12, 0, 13, 0 },
        PredictionCase{ "FetchPending", engine::FetchStatus::Pending, nullptr, PredictionRemote::DEFAULT, -1, 11, 12, 0, 13, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsEvents_, APredictionReadStoresItsSegmentAndTellsTheService) {
    RemoteValues(R"({"User_Prediction":"{\"type_user\":2,\"Rate_Num\":7,\"Ads_Num\":2,\"Ads_On\":0,\"SP_Num\":1,\"SP_On\":1}"})");
    Start();
    // The segment is kept in two forms: the preference holds its number, 2, and the service is
    // told its name, MORE_IAP.
    EXPECT_EQ(engine::Prefs::GetInt("USER_PREDICTION_TYPE", -1), 2);
    EXPECT_EQ(engine::Analytics::UserProperty("User_Prediction"), "MORE_IAP");
}

// The label is the world, the restaurant in two digits, the level in three and the tier. World 3,
// restaurant 11, level 7, tier 1 gives 3, 11, 007, 1 and so "3110071". The padding keeps the
// labels at one length, so 5 and 130 become 05 and 130 in "2051303".
TEST_F(AnalyticsEvents_, LevelLabelsPadTheRestaurantAndTheLevel) {
    struct Case { int world, restaurant, level, tier; const char* label; };
    for (const Case& c : { Case{ 3, 11, 7, 1, "3110071" }, Case{ 2, 5, 130, 3, "2051303" }, Case{ 1, 3, 12, 2, "1030122" },
                           Case{ 1, 10, 99, 1, "1100991" } }) {
        // The world and the restaurant are taken from the global settings, while the level and the
        // tier are passed in.
        GameSetting::IDWorldMap = c.world;
        GameSetting::IDRestaurant = c.restaurant;
        EXPECT_EQ(MyFirebaseTracking::GetLevelTracking(c.level, c.tier), c.label);
    }
}

TEST_F(AnalyticsEvents_, ALevelTutorialStepOutsideTheFirstRestaurantIsNotCountedAsOne) {
    Start();
    GameSetting::IDRestaurant = 2;
    GameSetting::Num_Levels = 12;
    MyFirebaseTracking::TrackTutorial(3, "Tut_Serve", 0);
    ByteBrewTracking::TrackTutorial(12);
    // The named step still goes out from restaurant 2, under both event names; only the
    // TutorialLevel event is held back there.
    ASSERT_EQ(AnalyticsEvents("tutorial").size(), 1u);
    EXPECT_EQ(AnalyticsEvents("tutorial")[0]["step_name"], "Tut_Serve");
    ASSERT_EQ(AnalyticsEvents("Tutorials12").size(), 1u);
    EXPECT_EQ(AnalyticsEvents("Tutorials12")[0]["step_id"], "3");
    EXPECT_TRUE(AnalyticsEvents("TutorialLevel").empty());

    GameSetting::IDRestaurant = 1;
    ByteBrewTracking::TrackTutorial(12);
    ByteBrewTracking::TrackTutorial(12);
    ASSERT_EQ(AnalyticsEvents("TutorialLevel").size(), 2u);
    // The step counts the calls made in restaurant 1. The second of them reports 2, so the earlier
    // call from restaurant 2 did not advance the counter.
    EXPECT_EQ(AnalyticsEvents("TutorialLevel")[1]["step"], "2");
}

TEST_F(AnalyticsEvents_, OnlyTheFailedLevelEventLeavesTheUserOut) {
    GameSetting::IDRestaurant = 1;
    GameSetting::Num_Levels = 4;
    GameSetting::GOAL = 300;
    GameSetting::isNofire = true;
    ByteBrewTracking::TrackLevelStart();
    ByteBrewTracking::TrackLevelComplete({ { "Goal", "320/300" } });
    ByteBrewTracking::TrackLevelFail({ { "Goal", "120/300" } });
    const auto levels = AnalyticsEvents("Level");
    // The events are kept in the order of the calls, so the indices below stand for start,
    // completion and failure.
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0]["StateLevel"], "Started");
    EXPECT_EQ(levels[0]["Goal"], "300");
    EXPECT_EQ(levels[0]["UsingBoostNofire"], "Yes");
    EXPECT_EQ(levels[0]["UsingBoostDoubleCoin"], "No");
    EXPECT_TRUE(levels[0].contains("User_ID"));
    EXPECT_EQ(levels[1]["StateLevel"], "Completed");
    EXPECT_TRUE(levels[1].contains("User_ID"));
    EXPECT_EQ(levels[2]["StateLevel"], "Failed");
    EXPECT_FALSE(levels[2].contains("User_ID"));
    // Each goes after its progression event.
    const auto progression = AnalyticsEvents("progression");
    ASSERT_EQ(progression.size(), 3u);
    // The whole event is compared: the environment and the stage are built from the restaurant and
    // level set above, and a further member would fail the check.
    EXPECT_EQ(progression[2], nlohmann::json({ { "state", "failed" }, { "environment", "Restaurant1" }, { "stage", "Level4" } }));
}

// A bought pack is reported with where it was bought, except by test users and players of the QA country.
TEST_F(AnalyticsEvents_, APackBoughtIsReportedButNotByTestersOrTheQaCountry) {
    Start();
    GameSetting::IDRestaurant = 3;
    GameSetting::IDWorldMap = 1;
    DataLoginUtils::SetSyncUserId(41);
    struct Row { bool tester; const char* country; bool sent; };
    // The first row is the one that is sent. Each of the others changes one thing, the tester flag
    // or the country, so either is enough on its own to hold the event back.
    for (const Row& row : { Row{ false, "FR", true }, Row{ true, "FR", false }, Row{ false, "VN", false } }) {
        // Cleared for each row, since the first row's event would otherwise be counted again in
        // the next two.
        engine::Analytics::Clear();
        GameSetting::isUserTest = row.tester;
        DataLoginUtils::SetPlayerCountryCode(row.country);
        MyFirebaseTracking::TrackIAPClickBuySuccess("HelperPack", TYPE_POPUP::CLICK_OPEN, "Buy_IAP_HelperPack");
        const auto sent = AnalyticsEvents("IAP_BUY_RESULT_SUCCESS");
        ASSERT_EQ(sent.size(), row.sent ? 1u : 0u) << row.tester << row.country;
        // There is no event to look into when none was sent, so sent[0] must not be reached.
        if (!row.sent) continue;
        EXPECT_EQ(sent[0]["PopupName"], "HelperPack");
        EXPECT_EQ(sent[0]["Type"], "CLICK_OPEN");
        EXPECT_EQ(sent[0]["ProductId"], "Buy_IAP_HelperPack");
        EXPECT_EQ(sent[0]["Restaurant"], "3");
        EXPECT_EQ(sent[0]["User_id"], "41");
    }
    GameSetting::isUserTest = false;
}

TEST_F(AnalyticsEvents_, ACompletedVideoIsNotReportedBeforeTheServiceInitialised) {
    GameSetting::Num_Levels = 0;  // no level chosen, whatever a test before chose
    // This flag is static and set by hand here, so the test does not depend on whether the service
    // was started before it.
    ByteBrewTracking::initialized = false;
    ByteBrewTracking::TrackAdsRewardComplete({}, "AdsGamewin");
    EXPECT_TRUE(AnalyticsEvents("CompleteAdsReward").empty());
    // The early video leaves no stored total either, so it is not made up for later: after two
    // more videos the total is 2, not 3.
    EXPECT_FALSE(engine::Prefs::HasKey("totalAdsReward"));

    ByteBrewTracking::initialized = true;
    ByteBrewTracking::TrackAdsRewardComplete({}, "AdsGamewin");
    ByteBrewTracking::TrackAdsRewardComplete({}, "AdsSpin");
    const auto done = AnalyticsEvents("CompleteAdsReward");
    ASSERT_EQ(done.size(), 2u);
    // The total runs across locations: AdsSpin completes its first video here and still reports 2.
    EXPECT_EQ(done[1]["TotalAds"], "2");
    EXPECT_EQ(done[1]["Location"], "AdsSpin");
    EXPECT_EQ(done[1]["Level"], "0");  // no level chosen: the advertising events send 0
    EXPECT_EQ(engine::Prefs::GetInt("totalAdsReward", 0), 2);
    // Each completed video sends two events, one with the location and the running total and one
    // general advertising event.
    ASSERT_EQ(AnalyticsEvents("ad_event").size(), 2u);
    EXPECT_EQ(AnalyticsEvents("ad_event")[0]["network"], "Ironsource");
}

TEST_F(AnalyticsEvents_, ResourceEventsCarryTheHighestLevelAndRefreshTheWalletProperties) {
    Start();
    GameSetting::IDWorldMap = 1;
    GameSetting::IDRestaurant = 1;
    GameSetting::Num_Levels = 3;  // the level chosen is not the one reported
    // This is where the reported level comes from: world 1, restaurant 01, level 007 and tier 1
    // make "1010071". The chosen level 3 would have given "1010031".
    manager->GetDataWorldmapManager(1).SetUnlockState(7);
    MyFirebaseTracking::TrackEarnSource("EARN", "DailyBonus", "GEM", 20, 0);
    const auto earned = AnalyticsEvents("earn_resource");
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0]["Level"], "1010071");
    EXPECT_EQ(earned[0]["value"], "20");
    EXPECT_EQ(earned[0]["source_type"], "EARN");
    // The same call renews the user property, so it agrees with the level in the event just sent.
    EXPECT_EQ(engine::Analytics::UserProperty("max_level"), "1010071");
    EXPECT_EQ(engine::Analytics::UserProperty("type_player"), "Default");
}

}  // namespace
