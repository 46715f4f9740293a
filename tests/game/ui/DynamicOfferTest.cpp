// The booster offer after a loss: which loss of a level in a row shows which form, which booster the
// cause of the loss calls for, and the grant that flies onto the replay popup for the next try,
// only for a watched advertisement or a confirmed purchase.
#include <string>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "effects/AnimationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Ads.h"
#include "engine/services/PurchaseService.h"
#include "level/flow/GameLost.h"
#include "level/flow/LevelFailed.h"
#include "level/flow/UIDynamicOfferBoostHandle.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"
#include "support/InternetSwitch.h"
#include "support/LevelBot.h"

namespace {

using Offer = UIDynamicOfferBoostHandle;

// 'a' advertisement form, 'p' pack form, '-' no offer, for each loss in turn.
struct LossRun {
    // Also serves as the test's name suffix in gtest, so it has to be unique in the list and made
    // of letters and digits only.
    const char* name;
    std::vector<std::pair<int, int>> losses;  // world, level
    // One character per entry of `losses`, so both must have the same length.
    const char* forms;
};
class LossCounter : public ::testing::TestWithParam<LossRun> {};

TEST_P(LossCounter, ShowsTheFormOfEachLossInARow) {
    const LossRun& run = GetParam();
    // These counters are static and would carry a run of losses over from the previous case.
    Offer::last_level_play = Offer::last_res_play = Offer::last_level_play_lose_count = Offer::current_loop = 0;
    std::string shown;
    for (auto [world, level] : run.losses) {
        GameSetting::IDWorldMap = world;
        GameSetting::Num_Levels = level;
        // The loss is counted before the check, because the form depends on the count with this
        // loss included.
        Offer::CountLoseLevel();
        const bool show = Offer::CheckPackToShow();
        // When an offer is due, exactly one of the two form flags must be set; equal flags would
        // mean both forms or neither.
        ASSERT_FALSE(show && Offer::is_show_pack_ads == Offer::is_show_pack_iap);
        shown += !show ? '-' : Offer::is_show_pack_ads ? 'a' : 'p';
    }
    EXPECT_EQ(shown, run.forms);
}

std::vector<std::pair<int, int>> Repeat(int world, int level, int times) {
    return std::vector<std::pair<int, int>>(static_cast<size_t>(times), {world, level});
}

// In the run of thirteen, the two forms come on losses 1-2, 4-5, 8-9 and 12-13: the first pause
// lasts one loss, the later ones two. The last two cases show that the count restarts when either
// the level or the world changes, so level 12 of world 2 begins again with the advertisement form.
INSTANTIATE_TEST_SUITE_P(
    Runs, LossCounter,
    ::testing::Values(LossRun{"ThreeLossesOfOneLevel", Repeat(1, 12, 3), "ap-"},
                      LossRun{"ThirteenLossesOfOneLevel", Repeat(1, 12, 13), "ap-ap--ap--ap"},
                      LossRun{"AnotherLevelStartsAgain", {{1, 12}, {1, 12}, {1, 13}}, "apa"},
                      LossRun{"SameLevelOfAnotherWorld", {{1, 12}, {2, 12}}, "aa"}),
    [](const auto& info) { return std::string(info.param.name); });

class DynamicOffer : public testsupport::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        internet.Place(*driver);
        engine::Ads::SetOutcome(engine::AdOutcome::Complete);
        Offer::last_level_play = Offer::last_res_play = Offer::last_level_play_lose_count = Offer::current_loop = 0;
    }
    DataCurrency& currency() { return DataManager::GetInstance()->m_DataCurrency(); }
    // A coins level of restaurant 1 ended short of its goal, with boosters 1, 3, 6 and 26 unlocked
    // and none held.
    bool Lose() {
        // Returns false if the level does not start, and callers assert on it. The loss itself is
        // left to EndLevel, so a test can change boosters, gems or the cause in between.
        if (!StartLevel(1, 1, 2)) return false;
        GameSetting::lvUnlockBoost_1 = GameSetting::lvUnlockBoost_3 = GameSetting::lvUnlockBoost_6 = 1;
        GameSetting::lvUnlockBoost_26 = 1;
        for (BOOST_TYPE b : {BOOST_TYPE::BOOST1, BOOST_TYPE::BOOST3, BOOST_TYPE::BOOST6, BOOST_TYPE::BOOST26})
            currency().SetBooster(b, 0);
        // Few enough gems for the offer to appear; with 21 the offer stays away.
        currency().SetGems(5);
        // A coins goal with 10 of 100 earned and no extra condition, so the shortfall is the only
        // cause unless a test sets another.
        GameSetting::Type_Level = 1;
        GameSetting::Condition_Level = 0;
        GameSetting::GOAL = 100;
        GameSetting::Current_Coins = 10;
        return true;
    }
    // Customers are removed and the game paused before the loss is declared. The two frames give
    // the popups it opens time to become active.
    void EndLevel() {
        GameSetting::DestroyAllCus();
        GameSetting::OnPauseGame();
        GameManage::Instance()->InitGameLose(1);
        Frame();
        Frame();
    }
    // Gives null both when there is no offer object and when it exists but is hidden, so a test
    // can compare with nullptr for "not on screen".
    static Offer* Shown() {
        Offer* offer = Offer::Instance();
        return offer && offer->gameObject()->activeInHierarchy() ? offer : nullptr;
    }
    // False means that the path was not found or that the driver could not tap it. Two frames pass
    // either way, so what the tap set off can be checked straight after.
    bool Tap(engine::Component* popup, const char* path) {
        engine::Transform* t = popup->transform()->Find(path);
        const bool tapped = t && driver->Tap(t->gameObject());
        Frame();
        Frame();
        return tapped;
    }
    static bool FailedOpen() {
        for (LevelFailed* f : engine::FindObjectsOfType<LevelFailed>())
            if (f->gameObject()->activeInHierarchy()) return true;
        return false;
    }
    testsupport::InternetSwitch internet;
};

// The cause of the loss picks the booster; one already held is not offered.
struct CauseCase {
    const char* name;
    // As the cases use them, condition 1 forbids trashing, 2 burning and 3 a customer leaving,
    // with 0 for none; goal type 1 is coins and 2 is dishes.
    int condition, goalType;
    bool trashed, burnt, left;
    std::vector<BOOST_TYPE> held;
    int offered;  // 0: no offer
};
class OfferedBooster : public DynamicOffer, public ::testing::WithParamInterface<CauseCase> {};

TEST_P(OfferedBooster, FollowsTheCauseOfTheLoss) {
    const CauseCase& c = GetParam();
    ASSERT_TRUE(Lose());
    // Set after Lose, which empties all four boosters, and before EndLevel, which is when the
    // offer is chosen.
    for (BOOST_TYPE b : c.held) currency().SetBooster(b, 2);
    GameSetting::Condition_Level = c.condition;
    GameSetting::Type_Level = c.goalType;
    // Zero progress keeps a dishes goal unmet; the coins stay at the 10 set by Lose.
    GameSetting::Current_Dishes = GameSetting::Current_Likes = 0;
    GameSetting::isItemRecebin = c.trashed;
    GameSetting::isItemFire = c.burnt;
    GameSetting::isHungry = c.left;
    EndLevel();
    Frame();
    if (c.offered == 0) {
        EXPECT_EQ(Shown(), nullptr);
        return;
    }
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->current_boost_id, c.offered);
    EXPECT_TRUE(UIGameplayManager::Instance()->is_show_dynamic_offer);
}

// For a customer who left, booster 6 is tried first, then 26, and with both held there is no
// offer. In the last case coins are short too, but the broken condition is looked at first:
// booster 1 is offered, although booster 3, which the goal would call for, is already held.
INSTANTIATE_TEST_SUITE_P(
    Causes, OfferedBooster,
    ::testing::Values(CauseCase{"TrashedOnNoTrashLevel", 1, 1, true, false, false, {}, 1},
                      CauseCase{"BurntOnNoBurnLevel", 2, 1, false, true, false, {}, 1},
                      CauseCase{"CustomerLeftGetsFastCooking", 3, 1, false, false, true, {}, 6},
                      CauseCase{"CustomerLeftWithFastCookingHeld", 3, 1, false, false, true, {BOOST_TYPE::BOOST6}, 26},
                      CauseCase{"CustomerLeftWithBothHeld", 3, 1, false, false, true,
                                {BOOST_TYPE::BOOST6, BOOST_TYPE::BOOST26}, 0},
                      CauseCase{"CoinsShortGetsDoubleCoins", 0, 1, false, false, false, {}, 3},
                      CauseCase{"CoinsShortWithDoubleCoinsHeld", 0, 1, false, false, false, {BOOST_TYPE::BOOST3}, 0},
                      CauseCase{"DishesShort", 0, 2, false, false, false, {}, 6},
                      CauseCase{"BrokenConditionBeforeGoal", 2, 1, false, true, false, {BOOST_TYPE::BOOST3}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DynamicOffer, RichOrOfflinePlayersAreNotCounted) {
    ASSERT_TRUE(Lose());
    currency().SetGems(21);
    EndLevel();
    EXPECT_EQ(Shown(), nullptr);
    // Gems go back to 5 so that being offline is the only thing left to hold the offer back.
    currency().SetGems(5);
    internet.Set(false);
    // Asks for the offer directly, since the level has already ended and cannot be lost a second
    // time.
    UIGameplayManager::Instance()->CheckCanInitDynamicOfferBoost();
    Frame();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Offer::last_level_play_lose_count, 0) << "the loss counter stays where it was";
}

// The loss opens the advertisement form over the level-failed popup; the watched advertisement
// hands over to the replay popup, where the booster lands, picked for the next try.
TEST_F(DynamicOffer, WatchedAdvertisementFliesOneBoosterOntoTheReplayPopup) {
    ASSERT_TRUE(Lose());
    EndLevel();
    Offer* offer = Shown();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(FailedOpen());
    EXPECT_TRUE(offer->main_ads->activeSelf());
    EXPECT_FALSE(offer->main_iap->activeSelf());
    // The loss was short of coins and booster 3 is not held, so double coins is the one offered.
    EXPECT_EQ(offer->current_boost_id, 3);

    // The unfinished advertisement comes first, on the same offer, so the later grant can only
    // come from the completed one.
    engine::Ads::SetOutcome(engine::AdOutcome::Skipped);
    ASSERT_TRUE(Tap(offer, "MainAds/BtnWatch"));
    RunFor(0.2);
    EXPECT_EQ(Shown(), offer) << "an unfinished advertisement leaves the offer open";
    EXPECT_EQ(currency().Boost3(), 0);

    engine::Ads::SetOutcome(engine::AdOutcome::Complete);
    ASSERT_TRUE(Tap(offer, "MainAds/BtnWatch"));
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(FailedOpen());
    GameLost* replay = GameLost::Instance();
    ASSERT_NE(replay, nullptr);
    ASSERT_TRUE(replay->gameObject()->activeInHierarchy());
    EXPECT_TRUE(replay->is_block_click) << "its buttons wait for the booster";
    // The grant is checked only after the flight, with 0.2 s to spare, because the popup stays
    // blocked until the booster lands.
    RunFor(AnimationController::FlightSeconds + 0.2);
    EXPECT_FALSE(replay->is_block_click);
    EXPECT_EQ(currency().Boost3(), 1);
    // Owning the booster is not enough: it must also be switched on for the replay.
    EXPECT_TRUE(GameSetting::isDoubleCoin);
}

// The pack form of the second loss: nothing without the store's confirmation, four boosters with it.
TEST_F(DynamicOffer, PackGrantsFourOnlyOnTheStoresConfirmation) {
    ASSERT_TRUE(Lose());
    // The spending tier decides whether the buy button reaches the store: this one does, while the
    // unknown tier in the next test does not.
    currency().SetTypeUserIAP("Dolphine");
    // Must follow Lose, because the count belongs to the level being played. EndLevel then adds
    // the second loss, the one that shows the pack form.
    Offer::CountLoseLevel();  // the first loss of this level went by
    EndLevel();
    Offer* offer = Shown();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->main_iap->activeSelf());

    engine::PurchaseService::SetStoreAnswer(engine::PurchaseAnswer::Refuse);
    ASSERT_TRUE(Tap(offer, "MainIAP/BtnBuy"));
    // Waits as long as a real grant would take to land, so a booster given in spite of the refusal
    // would show up in the count.
    RunFor(AnimationController::FlightSeconds + 0.2);
    EXPECT_EQ(currency().Boost3(), 0);
    EXPECT_EQ(GameLost::Instance(), nullptr) << "a refused purchase hands nothing over";
    EXPECT_EQ(Shown(), offer);

    engine::PurchaseService::SetStoreAnswer(engine::PurchaseAnswer::Confirm);
    ASSERT_TRUE(Tap(offer, "MainIAP/BtnBuy"));
    RunFor(AnimationController::FlightSeconds + 0.2);
    EXPECT_EQ(currency().Boost3(), 4);
    EXPECT_TRUE(GameSetting::isDoubleCoin);
    // The refused request is listed as well as the confirmed one, so this counts requests and not
    // successful purchases.
    EXPECT_EQ(engine::PurchaseService::Purchases().size(), 2u);
}

TEST_F(DynamicOffer, PlayerOfNoKnownSpendingTierCannotTakeThePack) {
    ASSERT_TRUE(Lose());
    currency().SetTypeUserIAP("Shark");
    Offer::CountLoseLevel();
    EndLevel();
    Offer* offer = Shown();
    ASSERT_NE(offer, nullptr);
    // The tap itself must succeed; the empty purchase list then shows that the handler stopped
    // before asking the store.
    ASSERT_TRUE(Tap(offer, "MainIAP/BtnBuy"));
    EXPECT_TRUE(engine::PurchaseService::Purchases().empty());
    EXPECT_EQ(Shown(), offer);
}

TEST_F(DynamicOffer, BotClosesTheOfferAndTheLevelFailedPopup) {
    ASSERT_TRUE(Lose());
    const AutoPlayer::Result r = bot->Idle(600);
    EXPECT_TRUE(r.finished) << AutoPlayer::ResultLine(r);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(FailedOpen());
    // SetUp makes advertisements complete, so a bot that watched one would have gained a booster.
    // Zero shows that it closed the offer instead.
    EXPECT_EQ(currency().Boost3(), 0);
}

}  // namespace
