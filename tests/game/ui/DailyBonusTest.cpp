// The seven-day login calendar over the map: the day sequence across calendar days (a missed day
// starts over, a year's end does not), day 7's reward box, and claims that pay once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/constants/GetSpriteBoost.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "effects/BoxReward2020.h"
#include "effects/ItemRewardIAP2020.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/DailyBonusController.h"
#include "map/UIMapHandle.h"
#include "support/MapSceneFixture.h"

namespace {

// Plays the login calendar on a loaded map and reads the outcome back from stored values. A test
// sets what a claim depends on, such as the UTC clock, the stored "DailyBonus" day or the last
// login time, then opens the popup, which settles on its day in idToday. Claiming pays from the
// GameSetting tables and moves the stored day on, so that key holds the day to give next. Those
// tables are static and several tests here overwrite them, so a test that compares amounts sets or
// loads its own.
class DailyBonus : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        OpenMap(1);
    }

    // A frame runs between the request and the lookup so the popup can come up. The answer is null
    // if it did not, which callers check before use.
    DailyBonusController* Open() {
        UIController::Instance()->InitDailyBonus();
        Frame();
        return DailyBonusController::Instance();
    }

    // Opens the calendar, claims today's day and waits for the popup to go; answers the day claimed.
    int ClaimToday() {
        DailyBonusController* popup = Open();
        // 0 is no day of the week, so a failed step stands out in the list of claimed days.
        if (!popup) return 0;
        const int day = popup->idToday;
        // The day and this handle are taken before the tap, because the claim closes the popup and
        // the raw pointer must not be read after that.
        engine::Handle<engine::GameObject> object(popup->gameObject());
        if (!driver->Tap(popup->btnClaim->gameObject())) return 0;
        // A claim that opens a reward box would leave it over the map for the next claim, so it is
        // removed here.
        if (BoxReward2020* box = BoxReward2020::Instance()) engine::Destroy(box->gameObject());
        if (!Gone(object)) return 0;
        return day;
    }

    int Coins() const { return GameConstan::GetCoin(false, 1); }
};

TEST_F(DailyBonus, DaysFollowOneAnotherAndAMissedDayStartsOver) {
    struct Step { const char* now; int day; };
    // Nothing is reset between steps: each claim leaves the stored day and login time that the
    // next one builds on. From 29 to 31 December is two days, so the run falls back to 1; from 31
    // December 08:00 to 1 January 00:10 is only 16 h 10 min but one date, so it goes on to 2.
    const std::vector<Step> steps = {
        {"2026/12/27 10:00:00", 1},
        {"2026/12/28 09:00:00", 2},
        {"2026/12/29 23:30:00", 3},
        // 30 December is missed.
        {"2026/12/31 08:00:00", 1},
        // One calendar day across the year's end, even less than a day later.
        {"2027/01/01 00:10:00", 2},
    };
    std::vector<int> claimed;
    for (const Step& step : steps) {
        SetUtcNow(step.now);
        claimed.push_back(ClaimToday());
    }
    EXPECT_EQ(claimed, (std::vector<int>{1, 2, 3, 1, 2}));
}

// Dates are compared, not hours: two minutes across midnight count 1, while fifteen hours within
// 27 December count 0. A stamp that cannot be read also counts 0.
TEST_F(DailyBonus, TheMapCountsCalendarDaysOnTheClaimsClock) {
    struct Case { const char* last; const char* now; int days; };
    const Case cases[] = {
        {"2026/12/27 23:59:00", "2026/12/28 00:01:00", 1},
        {"2026/12/31 12:00:00", "2027/01/01 08:00:00", 1},
        {"2026/12/27 08:00:00", "2026/12/27 23:00:00", 0},
        {"2026/12/27 08:00:00", "2026/12/30 08:00:00", 3},
        // A clock set back before the claim counts no day, so the bonus is not paid again.
        {"2027/01/05 08:00:00", "2026/03/01 08:00:00", 0},
        {"not a time", "2026/12/30 08:00:00", 0},
    };
    for (const Case& c : cases) {
        data->m_DataCurrency().SetTimeLoginGame(c.last);
        SetUtcNow(c.now);
        EXPECT_EQ(UIMapHandle::CheckTimeLogin(), c.days) << c.last << " -> " << c.now;
    }
}

// With the built-in week each ordinary day shows its one reward by that reward's own picture and
// amount (gems as gems, hearts and boosters too), and the big day a gift with its label.
TEST_F(DailyBonus, EachDayShowsItsRewardByItsOwnPicture) {
    // Loaded before the popup opens, since the cells are checked against tables other tests here
    // change.
    ConnectDB::LoadDailyBonus();
    ASSERT_NE(GetSpriteBoost::Instance(), nullptr) << "the scene's reward pictures";
    DailyBonusController* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->itemDailyBonus.size(), 7u);
    std::set<std::string> pictures;
    std::set<int> kinds;
    for (int day = 1; day <= 6; ++day) {
        ItemDailyBonus* cell = popup->itemDailyBonus[static_cast<size_t>(day - 1)].get();
        ASSERT_NE(cell, nullptr);
        const size_t d = static_cast<size_t>(day - 1);
        // Each comparison adds 1 for a table with a positive entry, so the sum is the number of
        // rewards the day gives.
        const int given = (GameSetting::CoinDaily[d] > 0) + (GameSetting::GemDaily[d] > 0) + (GameSetting::BoostDaily[d] > 0) +
                          (GameSetting::intHeartDaily[d] > 0);
        EXPECT_EQ(given, 1) << "day " << day << " gives one reward, which its cell shows";
        // Coins are the starting guess and a positive entry in another table replaces it. With one
        // reward a day, the order of these checks does not matter.
        int kind = static_cast<int>(REWARD_TYPE::Coins);
        std::string amount = std::to_string(GameSetting::CoinDaily[d]);
        // The comma joins both assignments into one statement, so the condition governs the amount
        // as well as the kind.
        if (GameSetting::GemDaily[d] > 0) kind = static_cast<int>(REWARD_TYPE::Gems), amount = std::to_string(GameSetting::GemDaily[d]);
        // The booster table holds the booster's own number, which serves as the kind; how many are
        // given comes from numBoostDaily.
        if (GameSetting::BoostDaily[d] > 0) kind = GameSetting::BoostDaily[d], amount = std::to_string(GameSetting::numBoostDaily[d]);
        if (GameSetting::intHeartDaily[d] > 0)
            kind = static_cast<int>(REWARD_TYPE::HeartIntiny), amount = std::to_string(GameSetting::intHeartDaily[d]) + "m";
        kinds.insert(kind);
        EXPECT_EQ(cell->imgReward->sprite(), GetSpriteBoost::Instance()->GetSprite(kind)) << "day " << day;
        EXPECT_EQ(cell->txtReward->text(), amount) << "day " << day;
        pictures.insert(cell->imgReward->sprite());
    }
    EXPECT_EQ(kinds.size(), 4u) << "the week shows coins, gems, a booster and unlimited hearts";
    // Each picture was matched to its kind above, so equal set sizes mean no two kinds share one.
    EXPECT_EQ(pictures.size(), kinds.size()) << "one picture per kind of reward";
    ItemDailyBonus* big = popup->itemDailyBonus[6].get();
    EXPECT_EQ(big->imgReward->sprite(), "DailyBonus/big_gift");
    EXPECT_FALSE(big->txtReward->text().empty()) << "the big day says what it is";
    EXPECT_EQ(pictures.count(big->imgReward->sprite()), 0u);
}

TEST_F(DailyBonus, ADoubleTapOrAReopenedPopupPaysTheDayOnce) {
    // A known amount for day 1, at index 0, lets the balance be checked exactly.
    GameSetting::CoinDaily[0] = 100;
    DailyBonusController* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->idToday, 1);
    const int before = Coins();
    // Both calls come with no frame between them, so the second one still reaches the popup.
    popup->OnclickBtnClaim();
    popup->OnclickBtnClaim();
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(DataUtils::GetInt("DailyBonus", 0), 2);
    engine::Handle<engine::GameObject> object(popup->gameObject());
    ASSERT_TRUE(Gone(object));
    // The same day again: the claim stamp says it is taken, so the map leaves it closed.
    EXPECT_EQ(UIMapHandle::CheckTimeLogin(), 0);
}

TEST_F(DailyBonus, DaySevenRevealsItsRewardsInOrderAndStartsOver) {
    // The stamp goes with the stored day, because a run with a missed day would start over at 1
    // instead of reaching 7.
    DataUtils::SetInt("DailyBonus", 7);
    data->m_DataCurrency().SetTimeLoginGame("2026/12/26 10:00:00");
    DailyBonusController* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->idToday, 7);
    // Written after the popup opened and still expected below, so the claim has to read the tables
    // when it is clicked.
    GameSetting::CoinDaily[6] = 500;
    GameSetting::GemDaily[6] = 20;
    GameSetting::intHeartDaily[6] = 60;
    GameSetting::BoostDaily[6] = 8;
    GameSetting::numBoostDaily[6] = 2;
    const int boosters = data->m_DataCurrency().Boost8();
    popup->OnclickBtnClaim();
    EXPECT_EQ(data->m_DataCurrency().Boost8(), boosters + 2);
    EXPECT_TRUE(GameSetting::CheckImmortalHeart());
    EXPECT_EQ(DataUtils::GetInt("DailyBonus", 0), 1);
    BoxReward2020* box = BoxReward2020::Instance();
    ASSERT_NE(box, nullptr);
    std::vector<std::pair<int, int>> shown;
    for (const auto& item : box->Clones)
        if (item) shown.emplace_back(static_cast<int>(item->Type_), item->value);
    // Pairs of kind and amount in the order shown: 14 is coins, 15 gems, 0 unlimited hearts and 8
    // the booster.
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{14, 500}, {15, 20}, {0, 60}, {8, 2}}));
}

TEST_F(DailyBonus, AStoredDayOutsideTheWeekStartsOverAtDayOne) {
    // 0 and 8 lie just outside the range 1 to 7, and -3 is well below it.
    for (int stored : {0, 8, -3}) {
        DataUtils::SetInt("DailyBonus", stored);
        data->m_DataCurrency().SetTimeLoginGame("2026/12/26 10:00:00");
        DailyBonusController* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->idToday, 1) << stored;
        engine::Handle<engine::GameObject> object(popup->gameObject());
        // Closed without a claim and waited for, so the next round opens a new popup that reads
        // the stored day again.
        popup->OnclickBtnClose();
        ASSERT_TRUE(Gone(object));
    }
    // Checked once after the loop, so it shows that the warning was logged, not that each value
    // logged it.
    EXPECT_TRUE(Logged("not a day of the week", engine::LogLevel::Warning));
}

}  // namespace
