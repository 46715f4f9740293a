// The delivery race's screens on the map, by taps: the race screen draws the player's and the bots'
// lanes from the race data, and the info popup starts a race.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/stores/DataEventRacing.h"
#include "effects/BoxReward2020.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/EventRacingControl.h"
#include "events/EventRacingStore.h"
#include "events/ItemRacing.h"
#include "events/PopupEventRacingInfo.h"
#include "support/MapSceneFixture.h"

namespace {

class RacingScreens : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        OpenMapReached(20);
        // Bots 1 to 3 at a fixed pace of 30, 40 and 20 s a point, bot 4 following the player; five
        // won levels win race 1.
        ConnectDB::dicTableBotPlayRacing = {{1, {{{}, 0, 0, 30}, {{}, 0, 0, 40}, {{}, 0, 0, 20}, {{}, 5, 10, 30}}}};
        ConnectDB::dicrewardRacing = {{1, {1, 5, 300, 7, 0, {-1}, {0}}}, {2, {2, 5, 100, 0, 0, {-1}, {0}}}};
        std::vector<BotInfo> pool;
        for (int i = 0; i < 12; ++i) pool.push_back({"name" + std::to_string(i)});
        EventRacingControl::nameBot = pool;
        RacingStore race = Race();
        race.SetTimeFrom("2026/12/26 00:00:00");
        race.SetTimeTo("2027/01/04 00:00:00");
        race.SetTimeLeaderboard(24);
        EventRacingControl::ShowEventRacing = true;
        EventRacingControl::iswin = false;
    }
    RacingStore Race() { return RacingStore(data->m_DataEventRacing()); }
    EventRacingControl* OpenScreen() {
        UIController::Instance()->InitPLayEventRacing();
        Frame();
        return EventRacingControl::Instance();
    }
    static ItemRacing* Lane(EventRacingControl* screen, int id) {
        for (const auto& lane : screen->lanes)
            if (lane && lane->id == id) return lane.get();
        return nullptr;
    }
    static float RiderX(ItemRacing* lane) { return lane->motorbike->transform()->localPosition().x; }
};

TEST_F(RacingScreens, TheRaceScreenDrawsEveryBotsLaneFromTheRace) {
    EventRacingControl::StartRace();
    RunFor(61);  // bot 1 has 2 points, bot 2 one, bot 3 three
    Race().SetScoreUser(1);
    EventRacingControl* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->lanes.size(), 4u);
    // The lanes are made in the race's order: this race runs from bot 4 to bot 1.
    EXPECT_EQ(Race().listBot(), 2);
    EXPECT_EQ(screen->lanes.front()->id, 4);
    const int points[] = {0, 2, 1, 3};
    for (int n = 1; n <= 3; ++n) {
        ItemRacing* lane = Lane(screen, n);
        ASSERT_NE(lane, nullptr) << n;
        EXPECT_EQ(lane->txtName->text(), EventRacingControl::BotName(n)) << n;
        EXPECT_EQ(lane->txtScore->text(), std::to_string(points[n])) << n;
    }
    EXPECT_EQ(screen->itemRacing->txtScore->text(), "1");
    EXPECT_EQ(screen->txtScoreWin->text(), "5");
    RunFor(2);
    for (int n = 1; n <= 3; ++n) {
        ItemRacing* lane = Lane(screen, n);
        EXPECT_NEAR(RiderX(lane), lane->RiderX(static_cast<float>(points[n]), 5.f), 0.5f) << n;
    }
    EXPECT_LT(RiderX(Lane(screen, 2)), RiderX(Lane(screen, 3)));
    // The reward box stands in the row of the lane with the most points.
    EXPECT_NEAR(screen->GroupBoxReward->transform()->position().y, Lane(screen, 3)->transform()->position().y, 0.5f);

    // Reopened later, each rider goes on from where it was drawn.
    const float drawn = RiderX(Lane(screen, 3));
    ASSERT_TRUE(driver->Tap(screen->transform()->Find("Main/BtnClose")->gameObject()));
    Frame();
    RunFor(20);
    screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    Frame();
    Frame();
    EXPECT_NEAR(RiderX(Lane(screen, 3)), drawn, 0.5f);
    EXPECT_EQ(Lane(screen, 3)->txtScore->text(), "4");
}

TEST_F(RacingScreens, ABotPastTheTargetFinishesWithTheTargetAndALostRaceLeadsToItsInfoPopup) {
    EventRacingControl::StartRace();
    RunFor(200);  // bot 3 has ten points, twice the target
    EventRacingControl* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Race().isWinRacing(), 2);
    EXPECT_EQ(Race().start(), 0);
    ItemRacing* winner = Lane(screen, 3);
    ASSERT_NE(winner, nullptr);
    EXPECT_EQ(winner->txtScore->text(), "5");
    RunFor(2);
    EXPECT_NEAR(RiderX(winner), winner->posB->transform()->localPosition().x, 0.5f);

    // The lost race's play button, once the loss has played, offers the same race again.
    RunFor(1.5);
    engine::Handle<engine::GameObject> shown(screen->gameObject());
    ASSERT_TRUE(driver->Tap(screen->btnPlay.get()));
    ASSERT_TRUE(Gone(shown));
    EXPECT_FALSE(EventRacingControl::iswin);
    PopupEventRacingInfo* info = engine::FindObjectOfType<PopupEventRacingInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Race().rank(), 1);

    // Its start runs a fresh race: every rider sets off from the start mark.
    ASSERT_TRUE(driver->Tap(info->btnStart.get()));
    EXPECT_EQ(Race().start(), 1);
    screen = EventRacingControl::Instance();
    ASSERT_NE(screen, nullptr);
    RunFor(2);
    for (const auto& lane : screen->lanes)
        EXPECT_NEAR(RiderX(lane.get()), lane->posA->transform()->localPosition().x, 0.5f) << lane->id;
}

TEST_F(RacingScreens, AWonRaceIsPaidOnceThroughTheRewardBoxWhoseCloseLeadsToTheNextRace) {
    EventRacingControl::StartRace();
    Race().SetScoreUser(5);
    EventRacingControl::checkWin();
    ASSERT_EQ(Race().isWinRacing(), 1);
    const int gems = GameConstan::GetGem();
    EventRacingControl* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    engine::Handle<engine::GameObject> shown(screen->gameObject());
    ASSERT_TRUE(RunUntil([] { return BoxReward2020::Instance() != nullptr; }, 4));
    EXPECT_EQ(GameConstan::GetGem(), gems + 7);
    EXPECT_EQ(Race().rank(), 2);
    ASSERT_TRUE(Gone(shown));

    BoxReward2020* box = BoxReward2020::Instance();
    auto* open = box->btnBox->GetComponent<engine::Button>();
    ASSERT_TRUE(RunUntil([open] { return open->interactable; }, 3));
    ASSERT_TRUE(driver->Tap(box->btnBox.get()));
    ASSERT_TRUE(RunUntil([box] { return box->btnTaptocontinue->activeInHierarchy(); }, 3));
    ASSERT_TRUE(driver->Tap(box->btnTaptocontinue.get()));
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<PopupEventRacingInfo>() != nullptr; }, 5));
    EXPECT_FALSE(EventRacingControl::iswin);

    // The screen opened again on the paid race plays its end once more and pays nothing.
    engine::Destroy(engine::FindObjectOfType<PopupEventRacingInfo>()->gameObject());
    screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    RunFor(3);
    EXPECT_EQ(GameConstan::GetGem(), gems + 7);
    EXPECT_EQ(Race().rank(), 2);
}

TEST_F(RacingScreens, TheMapOpensTheInfoPopupOnceAndAWaitingResultEveryTime) {
    GameSetting::isShowRacingInfo = false;
    UIMapHandle* map = UIMapHandle::Instance();
    ASSERT_TRUE(map->CheckInitEventRacing());
    PopupEventRacingInfo* info = engine::FindObjectOfType<PopupEventRacingInfo>();
    ASSERT_NE(info, nullptr);
    engine::Handle<engine::GameObject> shown(info->gameObject());
    ASSERT_TRUE(driver->Tap(info->btnClose.get()));
    ASSERT_TRUE(Gone(shown));
    EXPECT_FALSE(map->CheckInitEventRacing());

    EventRacingControl::StartRace();
    EXPECT_FALSE(map->CheckInitEventRacing());  // a race runs undecided
    Race().SetScoreUser(5);
    EventRacingControl::checkWin();
    ASSERT_EQ(Race().isWinRacing(), 1);
    ASSERT_TRUE(map->CheckInitEventRacing());
    EXPECT_NE(EventRacingControl::Instance(), nullptr);
}

}  // namespace
