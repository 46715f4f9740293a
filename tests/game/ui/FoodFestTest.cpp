// The food festival: the week's schedule from the server, the point of a won level while it runs,
// and the chests, each of which pays once.
#include <gtest/gtest.h>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "effects/BoxReward2020.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/AddScoreFoodFest.h"
#include "events/FoodFestNotice.h"
#include "engine/ui/Image.h"
#include "events/EventSchedule.h"
#include "events/FoodFestController.h"
#include "data/store/DataLoginUtils.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"
#include "map/ButtonMap.h"
#include "support/AnalyticsReady.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackServer.h"
#include "support/MapSceneFixture.h"
#include "support/WidgetLayout.h"
#include "events/ReviewRewardMSB.h"
#include "level/flow/DontGiveUp.h"
#include "level/flow/LossPopups.h"
#include "engine/core/Transform.h"

namespace {

// What the store and the data model hold before the reply comes. An unset field stands for a fresh
// player, whose keys are then absent and not merely empty.
struct Before {
    int openEvent = 0;          // 0: no "OPEN_EVENT"
    const char* timeEnd = "";   // "TIME_END_FOODFEST"
    int score = 0;
    int claim3 = 0;             // store value of the last chest
};

// One reply applied to one starting state. scoreAfter is compared for refused replies too, because
// a refusal must leave the points as they were.
struct ScheduleCase {
    const char* name;
    Before before;
    const char* reply;
    bool applied;
    int scoreAfter;
};

// The trailing underscore keeps the fixture's name apart from FoodFestSchedule, whose functions
// the tests below call.
class FoodFestSchedule_ : public testsupport::MapSceneFixture {
protected:
    DataCommon& Common() { return DataManager::GetDataModel()->common; }
};

// The fixture's clock stands at 2026/12/27 10:00:00 UTC.
TEST_F(FoodFestSchedule_, OnlyAnAcceptedReplyOfANewFestivalOpensIt) {
    // A reply that passes on its own merits: accepted status, a running festival and an end a week
    // after the clock. With it, the outcome depends only on the state before.
    const char* week = R"({"status":"0","data":{"id":5,"time_to":"2027/01/03 00:00:00","status":1,"time_from":"2026/12/27 00:00:00"}})";
    // What decides is whether the stored festival has ended by 10:00. An end at 12:00 blocks the
    // new one, while an end at 09:00 lets it in, and so does an end that can't be read as a time.
    // The old points go only if the last chest was claimed: 600 becomes 0, but 40 without the
    // claim stays 40.
    const ScheduleCase cases[] = {
        {"fresh player", {}, week, true, 0},
        {"refused reply carrying a festival",
         {}, R"({"status":"3","data":{"id":5,"time_to":"2027/01/03 00:00:00","status":1,"time_from":""}})", false, 0},
        {"no festival this week", {}, R"({"status":"0","data":{}})", false, 0},
        {"festival not running", {}, R"({"status":"0","data":{"id":5,"time_to":"2027/01/03 00:00:00","status":0,"time_from":""}})", false, 0},
        {"already applied", {5, "2027/01/03 00:00:00", 7, 0}, week, false, 7},
        {"earlier festival still running", {4, "2026/12/27 12:00:00", 9, 0}, week, false, 9},
        {"earlier festival over, last chest never claimed", {4, "2026/12/27 09:00:00", 40, 0}, week, true, 40},
        {"earlier festival over, last chest claimed", {4, "2026/12/27 09:00:00", 600, 1}, week, true, 0},
        {"end unreadable", {4, "yesterday", 12, 0}, week, true, 12},
    };
    for (const ScheduleCase& c : cases) {
        // The cases share one store, and the lines below write a key only for a value that is set.
        // Without the deletes, the 5 stored by the first case would still be there for the refused
        // ones.
        DataUtils::DeleteKey("OPEN_EVENT");
        DataUtils::DeleteKey("TIME_END_FOODFEST");
        // The open festival is held twice, in this static and under the stored key, so both have
        // to start from the case's value.
        GameSetting::OpenFoodFest = c.before.openEvent;
        if (c.before.openEvent) DataUtils::SetInt("OPEN_EVENT", c.before.openEvent);
        if (*c.before.timeEnd) DataUtils::SetString("TIME_END_FOODFEST", c.before.timeEnd);
        Common().SetScoreFoodFest(c.before.score);
        Common().SetKeyClaimFoodFest3(c.before.claim3);
        // The first chest takes the same claim value as the last, so that the check at the end of
        // the loop can see whether a new festival clears it as well.
        Common().SetKeyClaimFoodFest1(c.before.claim3);

        APIGetEventInfoResult reply;
        reply.Parse(std::string(c.reply));
        EXPECT_EQ(FoodFestSchedule::Apply(reply), c.applied) << c.name;
        if (c.applied) {
            EXPECT_EQ(DataUtils::GetInt("OPEN_EVENT"), 5) << c.name;
            EXPECT_EQ(GameSetting::OpenFoodFest, 5) << c.name;
            EXPECT_EQ(DataUtils::GetString("TIME_END_FOODFEST"), "2027/01/03 00:00:00") << c.name;
        } else {
            // The default of 0 lets an absent key compare equal to the fresh player's openEvent.
            EXPECT_EQ(DataUtils::GetInt("OPEN_EVENT", 0), c.before.openEvent) << c.name;
            EXPECT_EQ(DataUtils::GetString("TIME_END_FOODFEST"), c.before.timeEnd) << c.name;
        }
        EXPECT_EQ(Common().ScoreFoodFest(), c.scoreAfter) << c.name;
        // Only a case that started with claims can show them being cleared. In the others the
        // value was 0 before the reply.
        if (c.applied && c.before.claim3) EXPECT_EQ(Common().KeyClaimFoodFest1(), 0) << c.name;
    }
}

TEST_F(FoodFestSchedule_, AWonLevelEarnsAPointOnlyWhileTheFestivalRuns) {
    // Level 30 of world 1 is past the level where the festival opens, so the missing point before
    // the reply is due to the schedule alone.
    GameData::OnSetLevelUnlock(1, 30);
    APIGetEventInfoResult reply;
    // The end lies 30 seconds after the fixture's clock, close enough to be crossed by advancing
    // the clock within the test.
    reply.Parse(std::string(R"({"status":"0","data":{"id":8,"time_to":"2026/12/27 10:00:30","status":1,"time_from":""}})"));
    // Before the week's reply there is no festival to count for.
    AddScoreFoodFest::AddScore();
    EXPECT_EQ(Common().ScoreFoodFest(), 0);
    ASSERT_TRUE(FoodFestSchedule::Apply(reply));
    AddScoreFoodFest::AddScore();
    AddScoreFoodFest::AddScore();
    EXPECT_EQ(Common().ScoreFoodFest(), 2);
    // The clock now reads 10:00:31, one second past the end, so the third win must leave the score
    // at 2.
    engine::Clock::Advance(31);
    AddScoreFoodFest::AddScore();
    EXPECT_EQ(Common().ScoreFoodFest(), 2);
}

TEST_F(FoodFestSchedule_, PointsStopAtTheLastThreshold) {
    // Level 25 is the lowest that earns points: the same call with 24 further down earns none.
    GameData::OnSetLevelUnlock(1, 25);
    // Opens the festival directly, with no reply to parse. It ends 14 hours after the fixture's
    // clock, so time can't be what stops the points.
    FoodFestSchedule::SetKeyFoodFest(3, "2026/12/28 00:00:00");
    // One point short of the last threshold: the first win reaches Point3 and the second has to
    // leave it there.
    Common().SetScoreFoodFest(ConnectDB::FoodFestData.Point3 - 1);
    AddScoreFoodFest::AddScore();
    AddScoreFoodFest::AddScore();
    EXPECT_EQ(Common().ScoreFoodFest(), ConnectDB::FoodFestData.Point3);
    // At level 24 of world 1 the festival is not open yet.
    GameData::OnSetLevelUnlock(1, 24);
    // Back to 0, so that the cap can't be the reason why no point is added.
    Common().SetScoreFoodFest(0);
    AddScoreFoodFest::AddScore();
    EXPECT_EQ(Common().ScoreFoodFest(), 0);
}

// The festival reminder opened by name holds a score that giving up steps back, and says both
// numbers: a score past the last chest would threaten a fall to the same score.
TEST_F(FoodFestSchedule_, TheReminderOpenedByNameShowsAFallGivingUpWouldCause) {
    MarkMapTutorialsDone();
    OpenMap(1);
    // Starts from 0, which has nothing to lose, so a score above 0 read after the popup is up
    // comes from the opening itself.
    Common().SetScoreFoodFest(0);
    ASSERT_NE(UIController::Instance(), nullptr);
    ASSERT_TRUE(PopupRegistry::OpenSample("DontGiveUpFF", *UIController::Instance()));
    Frame();
    DontGiveUp* reminder = DontGiveUp::Instance();
    ASSERT_NE(reminder, nullptr);
    const int score = Common().ScoreFoodFest();
    // The expected fall is worked out from the score found, so the test holds whatever thresholds
    // the table has.
    const int after = LossPopups::FoodFestAfterStepBack(score);
    EXPECT_LT(after, score) << "a score of " << score << " loses nothing";
    engine::Transform* label = reminder->transform()->Find("Panel/Content");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->gameObject()->activeInHierarchy());
    const std::string text = label->gameObject()->GetComponent<engine::Text>()->text();
    // Looks for each number anywhere in the sentence, which leaves the wording and the order of
    // the two free.
    EXPECT_NE(text.find(std::to_string(score)), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(after)), std::string::npos) << text;
}

TEST_F(FoodFestSchedule_, TheBannerCountsTheNewPointUpTowardsItsChest) {
    OpenMap(1);
    GameData::OnSetLevelUnlock(1, 30);
    FoodFestSchedule::SetKeyFoodFest(3, "2026/12/28 00:00:00");
    const FoodFestData& fest = ConnectDB::FoodFestData;
    // The last step counts to Point1 + 1 and expects it to fall short of the second chest, which
    // needs a gap of at least 2 between the thresholds.
    ASSERT_LT(fest.Point1 + 1, fest.Point2);
    const auto fraction = [](int a, int b) { return std::to_string(a) + "/" + std::to_string(b); };
    // One short of the first chest, so the next win lands exactly on its threshold.
    Common().SetScoreFoodFest(fest.Point1 - 1);
    AddScoreFoodFest::AddScore();
    FoodFestNotice* banner = engine::FindObjectOfType<FoodFestNotice>();
    ASSERT_NE(banner, nullptr);
    Frame();
    // After one frame the banner still reads the score from before the win. The new point is
    // counted up over the following frames.
    EXPECT_EQ(banner->Score->text(), fraction(fest.Point1 - 1, fest.Point1));
    ASSERT_TRUE(RunUntil([&] { return banner->Score->text() == fraction(fest.Point1, fest.Point1) &&
                                      banner->Process->fillAmount() == 1.f; }, 3));
    // The handle turns false once the object is destroyed, where the plain pointer would dangle.
    // The first banner must be gone before the next win, or the search by type below could find it
    // again.
    engine::Handle<engine::GameObject> first(banner->gameObject());
    ASSERT_TRUE(RunUntil([first] { return !first; }, 5));

    // Past the first chest's threshold the banner counts towards the second.
    AddScoreFoodFest::AddScore();
    banner = engine::FindObjectOfType<FoodFestNotice>();
    ASSERT_NE(banner, nullptr);
    Frame();
    // The score is the one the first banner ended on, but the target has moved. What read
    // Point1/Point1 there reads Point1/Point2 here, because a reached threshold is no longer the
    // one counted towards.
    EXPECT_EQ(banner->Score->text(), fraction(fest.Point1, fest.Point2));
    ASSERT_TRUE(RunUntil([&] { return banner->Score->text() == fraction(fest.Point1 + 1, fest.Point2); }, 3));
}

// Under a day the text is a clock: 7509 seconds give 02:05:09. From a day on it names days and
// hours only, so 129600 seconds give 1d 12h. A time already past is held at zero and shows no
// minus sign.
TEST(FoodFestCountdown, DaysAndHoursThenTheLastDayCountsDown) {
    EXPECT_EQ(FoodFestController::CountdownText(2 * 3600 + 5 * 60 + 9), "02:05:09");
    EXPECT_EQ(FoodFestController::CountdownText(-1), "00:00:00");
    EXPECT_EQ(FoodFestController::CountdownText(1.5 * 86400), "1d 12h");
}

class FoodFestChests : public testsupport::MapSceneFixture {
protected:
    // Opens the map and then a festival that ends days after the fixture's clock, so it can't run
    // out in the middle of a test.
    void SetUp() override {
        MapSceneFixture::SetUp();
        OpenMap(1);
        FoodFestSchedule::SetKeyFoodFest(6, "2026/12/30 00:00:00");
    }
    // Gives the popup after one frame, or null if none came up, which is why the callers assert on
    // it. The instance is a new one after each close, so a pointer from an earlier call must not
    // be used again.
    FoodFestController* Open() {
        UIController::Instance()->InitFoodFest();
        Frame();
        return FoodFestController::Instance();
    }
    // Removes the reward box without its own closing steps. The frame lets the destruction take
    // effect, so that a box found after a later tap can only be a new one.
    void CloseBox() {
        if (BoxReward2020* box = BoxReward2020::Instance()) engine::Destroy(box->gameObject());
        Frame();
    }
    // Fetches the model anew on each call. The restart test replaces the whole model, and a
    // reference kept from before would dangle.
    DataCommon& Common() { return DataManager::GetDataModel()->common; }
};

// The festival's popup tells the analytics when it is shown and when it is closed.
TEST_F(FoodFestChests, ShowingAndClosingThePopupAreReported) {
    // Has to come before the popup opens, or the OPEN event could be missed.
    testsupport::StartAnalytics(*driver);
    FoodFestController* fest = Open();
    ASSERT_NE(fest, nullptr);
    RunFor(1);
    ASSERT_TRUE(driver->Tap(fest->btnClose->gameObject()));
    RunFor(1);
    // Compared as a whole list, so a missing, repeated or swapped report fails as well. Events of
    // other popups are left out by name.
    std::vector<std::string> states;
    for (const auto& e : testsupport::AnalyticsEvents("ShowPopup"))
        if (e["PopupName"] == "FoodFest") states.push_back(e["StatePopup"]);
    EXPECT_EQ(states, (std::vector<std::string>{"OPEN", "CLOSE"}));
}

// The popup shows the player's points, none included, where no chest covers them.
TEST_F(FoodFestChests, ThePopupShowsThePointsBesideTheChests) {
    // 0 checks that an empty score is still written as a number.
    for (const int points : {0, 3, ConnectDB::FoodFestData.Point2}) {
        Common().SetScoreFoodFest(points);
        FoodFestController* fest = Open();
        ASSERT_NE(fest, nullptr);
        ASSERT_TRUE(fest->txtScore);
        EXPECT_EQ(fest->txtScore->text(), std::to_string(points));
        EXPECT_TRUE(fest->txtScore->gameObject()->activeInHierarchy());
        const engine::Rect score = testsupport::SeenRect(fest->txtScore->gameObject());
        for (auto& chest : fest->btnChest) {
            ASSERT_TRUE(chest);
            EXPECT_FALSE(testsupport::Overlap(score, testsupport::SeenRect(chest->gameObject())))
                << points << " points: " << testsupport::Describe(score) << " under a chest";
        }
        // Closed before the next round, because the next score is set before the popup is opened
        // again.
        fest->Close();
        Frame();
    }
}

TEST_F(FoodFestChests, AChestBelowItsThresholdOnlyPreviews) {
    // One point below the first threshold, the highest score that must still not pay.
    Common().SetScoreFoodFest(ConnectDB::FoodFestData.Point1 - 1);
    FoodFestController* fest = Open();
    ASSERT_NE(fest, nullptr);
    const int coins = GameConstan::GetCoin(false, 1);
    ASSERT_TRUE(driver->Tap(fest->btnChest[0]->gameObject()));
    Frame();
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coins);
    // Claimed counts chests from 1 while btnChest counts from 0, so the button at 0 belongs to
    // claim 1.
    EXPECT_FALSE(fest->Claimed(1));
    EXPECT_EQ(BoxReward2020::Instance(), nullptr);
    ASSERT_NE(ReviewRewardMSB::Instance(), nullptr);
    // The preview shows one clone for each reward id of the first chest.
    EXPECT_EQ(ReviewRewardMSB::Instance()->Clones.size(), ConnectDB::IDReward1.size());
}

TEST_F(FoodFestChests, AReachedChestPaysOnceAcrossTapsReopeningAndARestart) {
    // Exactly the threshold, which already counts as reached.
    Common().SetScoreFoodFest(ConnectDB::FoodFestData.Point2);
    FoodFestController* fest = Open();
    ASSERT_NE(fest, nullptr);
    ASSERT_FALSE(ConnectDB::CountReward2.empty());
    const int coins = GameConstan::GetCoin(false, 1), gems = GameConstan::GetGem();
    ASSERT_TRUE(driver->Tap(fest->btnChest[1]->gameObject()));
    Frame();
    ASSERT_NE(BoxReward2020::Instance(), nullptr);
    // Entry 0 of the chest's counts is paid in coins and entry 1 in gems.
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coins + ConnectDB::CountReward2[0]);
    EXPECT_EQ(GameConstan::GetGem(), gems + ConnectDB::CountReward2[1]);
    EXPECT_TRUE(fest->Claimed(2));
    EXPECT_EQ(DataUtils::GetString("CLAIM_BOX_FOODFEST2"), "ok");
    // The balance after the one payment. Each later tap is measured against it and not against the
    // balance at the start.
    const int paidCoins = GameConstan::GetCoin(false, 1);

    // The box of the first payment has to go first, otherwise the check for no box after the
    // second tap would find the old one.
    CloseBox();
    ASSERT_TRUE(driver->Tap(fest->btnChest[1]->gameObject()));
    Frame();
    EXPECT_EQ(BoxReward2020::Instance(), nullptr);
    fest->Close();
    Frame();
    fest = Open();
    ASSERT_NE(fest, nullptr);
    ASSERT_TRUE(driver->Tap(fest->btnChest[1]->gameObject()));
    Frame();
    EXPECT_EQ(GameConstan::GetCoin(false, 1), paidCoins);

    // The claim is in the player's store, which a restart reads back.
    fest->Close();
    Frame();
    // Stands for a restart: a new model knows only what it loads from the store. The popup is
    // closed beforehand, so none is open while the old model is destroyed.
    data->dataModel = std::make_unique<DataModel>();
    data->dataModel->LoadAllDatas();
    fest = Open();
    ASSERT_NE(fest, nullptr);
    EXPECT_TRUE(fest->Claimed(2));
    ASSERT_TRUE(driver->Tap(fest->btnChest[1]->gameObject()));
    Frame();
    EXPECT_EQ(GameConstan::GetCoin(false, 1), paidCoins);
    EXPECT_EQ(BoxReward2020::Instance(), nullptr);
}

// The week's festival from the local game server, through the map's server start-up.
class FoodFestServer : public testsupport::MapSceneFixture {
protected:
    // The base comes first, since it sets up the scene and the driver used here. A failed assert
    // ends the set-up, and the test body is then not run.
    void SetUp() override {
        MapSceneFixture::SetUp();
        ASSERT_TRUE(server.Running()) << server.Error();
        internet.Place(*driver);
        // A static that outlives the test, which is why TearDown clears it: later tests must not
        // call a server that is gone.
        GameSetting::SERVER_API_BASE_URL = server.BaseUrl();
        // Wednesday of the server's week 2973, which runs from Monday 2026/12/28 to Monday 2027/01/04.
        SetUtcNow("2026/12/30 10:00:00");
        // The server picks the week by its own clock, and the game judges by its own whether the
        // stored festival is over. The two have to be moved together.
        server.SetClock("2026/12/30 10:00:00");
        DataLoginUtils::SetSyncDeviceId("dev-fest");
        DataUtils::SetString("CheckUpdatAvailable", "ok");
        engine::GameObject* holder = engine::GameObject::Create("APIServerManager");
        api = holder->AddComponent<APIServerManager>();
        GameData::OnSetLevelUnlock(1, 30);
        MarkMapTutorialsDone();
    }
    void TearDown() override {
        GameSetting::SERVER_API_BASE_URL.clear();
        GameSetting::OpenFoodFest = 0;  // the festival the server's reply opened for this run
        MapSceneFixture::TearDown();
    }
    DataCommon& Common() { return DataManager::GetDataModel()->common; }

    // Built with the fixture, so it exists before SetUp asks whether it is running, and destroyed
    // only after TearDown.
    testsupport::LocalGameServer server;
    APIServerManager* api = nullptr;
};

// A fresh player's first map logs in and opens the server's festival of the week: a won level
// counts for it and the map shows its button; a later week's map opens the next festival.
TEST_F(FoodFestServer, AFreshPlayersMapOpensTheWeeksFestivalAndTheNextWeeksOne) {
    // 0 means that no login has been stored yet, so the login awaited below is the player's first.
    ASSERT_EQ(DataLoginUtils::SyncUserId(), 0);
    LoadMap(1);
    testsupport::HoldAutoLevelScreen();
    // Waits for the login and the stored festival, since the second is a reply of its own. A
    // timeout prints the server's output to show how far it got.
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [this] { return api->isLogin && DataUtils::HasKey("OPEN_EVENT"); }, 15))
        << "logged in: " << api->isLogin << "\n" << server.Output();
    EXPECT_EQ(DataUtils::GetInt("OPEN_EVENT"), 2973);
    EXPECT_EQ(GameSetting::OpenFoodFest, 2973);
    EXPECT_EQ(DataUtils::GetString("TIME_END_FOODFEST"), "2027/01/04 00:00:00");
    AddScoreFoodFest::AddScore();
    EXPECT_EQ(Common().ScoreFoodFest(), 1);
    ButtonMap* buttons = ButtonMap::Instance();
    ASSERT_NE(buttons, nullptr);
    ASSERT_TRUE(buttons->iconFoodFest);
    EXPECT_TRUE(buttons->iconFoodFest->activeSelf());

    // The next week's reply opens the next festival over the ended one.
    SetUtcNow("2027/01/05 10:00:00");
    server.SetClock("2027/01/05 10:00:00");
    LoadMap(1);
    // The key is already there from the first week, so the wait has to look at its value and not
    // at whether it exists.
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return DataUtils::GetInt("OPEN_EVENT") == 2974; }, 15));
    EXPECT_EQ(DataUtils::GetString("TIME_END_FOODFEST"), "2027/01/11 00:00:00");
    EXPECT_EQ(Common().ScoreFoodFest(), 1) << "points carry over until the last chest was claimed";
}

}  // namespace
