// Rewards that come from outside the game (a server's mail, an event's prize) never wrap a counter
// around: a sum saturates at its bound, and a negative reward or one past what one reward gives is
// refused with a log line.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/platform/Prefs.h"
#include "events/EventRewards.h"
#include "social/mail/MailGift.h"
#include "support/MapSceneFixture.h"

namespace {

class RewardSums : public testsupport::MapSceneFixture {
protected:
    DataCurrency& currency() { return data->m_DataCurrency(); }
    static GameRewardItem Item(int type, int quantity) {
        GameRewardItem item;
        item.type = type;
        item.quantity = quantity;
        return item;
    }
};

TEST_F(RewardSums, ATournamentPrizeOfTooManyCardsIsRefusedAndCardsNeverWrap) {
    const int cards = currency().TotalCard();
    EXPECT_FALSE(EventRewards::GrantTournament(17, INT_MAX, "Tournament"));
    EXPECT_EQ(currency().TotalCard(), cards);
    EXPECT_TRUE(Logged("is past what one reward gives", engine::LogLevel::Warning));

    // A prize within bounds on top of a counter near its end stops at the end.
    currency().SetTotalCard(INT_MAX - 3);
    EXPECT_TRUE(EventRewards::GrantTournament(17, 500, "Tournament"));
    EXPECT_EQ(currency().TotalCard(), INT_MAX);
    MailGift::Grant({Item(17, 10)});
    EXPECT_EQ(currency().TotalCard(), INT_MAX);
}

// One row per kind of mail gift: a negative amount and an absurd one grant nothing.
TEST_F(RewardSums, AMailGiftThatIsNegativeOrPastItsBoundGrantsNothing) {
    GameSetting::IDWorldMap = 1;
    const int gems = GameConstan::GetGem(), coins = data->GetWorldmapCoins(1), keys = data->GetWorldMapKeys(1),
              cards = currency().TotalCard(), boosters = currency().GetBoost(BOOST_TYPE::BOOST1);
    for (const int type : {0, 1, 13, 14, 15, 16, 17, 19}) {
        for (const int q : {-5, INT_MIN, INT_MAX}) {
            const auto shown = MailGift::Grant({Item(type, q)});
            EXPECT_TRUE(shown.empty()) << "type " << type << " quantity " << q;
        }
    }
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_EQ(data->GetWorldmapCoins(1), coins);
    EXPECT_EQ(data->GetWorldMapKeys(1), keys);
    EXPECT_EQ(currency().TotalCard(), cards);
    EXPECT_EQ(currency().GetBoost(BOOST_TYPE::BOOST1), boosters);
    EXPECT_TRUE(currency().TimeHeartInfinity().empty()) << "no spell of unlimited hearts started";
    EXPECT_TRUE(Logged("is not a reward", engine::LogLevel::Warning));

    // A fair gift still lands.
    EXPECT_EQ(MailGift::Grant({Item(15, 20), Item(16, 2)}).size(), 2u);
    EXPECT_EQ(GameConstan::GetGem(), gems + 20);
    EXPECT_EQ(data->GetWorldMapKeys(1), keys + 2);
}

TEST_F(RewardSums, HeartsKeysAndUnlimitedMinutesSaturate) {
    GameConstan::AddHeart(INT_MAX, true);
    EXPECT_EQ(GameConstan::GetHeart(), currency().PlayerMaxHeart());
    GameConstan::AddHeart(INT_MIN, true);
    EXPECT_EQ(GameConstan::GetHeart(), 0);

    data->SetWorldMapKeys(1, INT_MAX - 1);
    data->AddWorldmapKeys(1, 1000);
    EXPECT_EQ(data->GetWorldMapKeys(1), INT_MAX);

    GameConstan::AddInfinityHeart(INT_MAX);
    GameConstan::AddInfinityHeart(INT_MAX);
    const int minutes = engine::Prefs::GetInt("TIME_INFINITY_HEART", 0);
    EXPECT_GT(minutes, 0);
    EXPECT_LE(minutes, 366 * 24 * 60);
    RunFor(2.0);
    EXPECT_TRUE(GameSetting::CheckImmortalHeart()) << "a long spell still runs";
    GameConstan::AddInfinityHeart(-600);
    EXPECT_EQ(engine::Prefs::GetInt("TIME_INFINITY_HEART", 0), minutes) << "a negative amount shortens nothing";
    EXPECT_TRUE(Logged("negative amount -600 refused", engine::LogLevel::Warning));

    // The gem and coin change records add in a wider type: nothing overflows at the top.
    currency().SetGems(INT_MAX - 1);
    GameConstan::AddGem("Test", TYPE_ECONOMY::EARN, "Test", 100);
    EXPECT_EQ(GameConstan::GetGem(), INT_MAX);
    GameConstan::AddCoin("Test", TYPE_ECONOMY::EARN, "Test", INT_MAX);
    GameConstan::AddCoin("Test", TYPE_ECONOMY::EARN, "Test", INT_MAX);
    EXPECT_EQ(GameConstan::GetCoin(false, 0), INT_MAX);
}

}  // namespace
