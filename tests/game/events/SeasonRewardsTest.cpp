// What each season reward id grants, and a timed booster that lengthens a spell already running.
#include <gtest/gtest.h>

#include <functional>

#include "core/constants/GameConstan.h"
#include "core/state/GameSettingDay.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataManager.h"
#include "events/SeasonPassItem.h"
#include "support/EngineTest.h"

namespace {

class SeasonRewards : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Make<DataManager>("DataManager");
    }
    // Takes a snapshot of every booster counter up to and including BOOST26, with the enum value
    // as index, so that comparing two snapshots also catches a counter raised by mistake.
    std::vector<int> Boosters() {
        std::vector<int> counts;
        for (int b = 0; b <= static_cast<int>(BOOST_TYPE::BOOST26); ++b)
            counts.push_back(data->GetDataCurrency().GetBoost(static_cast<BOOST_TYPE>(b)));
        return counts;
    }
    DataManager* data = nullptr;
};

// The reward id and the booster index have no fixed offset (1 goes to 0, but 26 goes to 12), so
// each case spells out both.
struct KindCase {
    const char* name;
    int type;
    int booster;  // the booster counter it raises, or -1
    bool granted;
};
class SeasonRewardKind : public SeasonRewards, public ::testing::WithParamInterface<KindCase> {};

TEST_P(SeasonRewardKind, RaisesOnlyItsOwnCounter) {
    const KindCase& c = GetParam();
    // Read before the grant, then raised by hand, so the comparison below covers all counters at
    // once. A refused id must leave them all as they were and add nothing to the shown list.
    std::vector<int> expected = Boosters();
    // The check keeps -1 from being used as an index.
    if (c.booster >= 0) expected[c.booster] += 3;
    SeasonPassItem::RewardList shown;
    EXPECT_EQ(SeasonPassItem::Grant(c.type, 3, "SSPItem", true, shown), c.granted);
    EXPECT_EQ(Boosters(), expected);
    EXPECT_EQ(shown.size(), c.granted ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Ids, SeasonRewardKind,
                         ::testing::Values(KindCase{"SuperCook", 1, 0, true}, KindCase{"DoubleCoins", 3, 2, true},
                                           KindCase{"Cupcake", 10, 9, true}, KindCase{"EasyCombo", 11, 10, true},
                                           KindCase{"HelpingHand", 26, 12, true}, KindCase{"CookDoubleIsNoSeasonReward", 2, -1, false},
                                           KindCase{"MusicPlayerIsNoSeasonReward", 12, -1, false},
                                           KindCase{"KeysAreNoSeasonReward", 16, -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty before means the starting value is not checked. An empty after means the value is a
// number that must rise by the granted 3, which suits gems, where only the difference matters.
struct OtherCase {
    const char* name;
    int type;
    std::function<std::string(DataManager&)> read;
    std::string before, after;
};

TEST_F(SeasonRewards, OtherKindsGoToTheirOwnStores) {
    const std::vector<OtherCase> cases = {
        {"Cards", 17, [](DataManager& d) { return std::to_string(d.GetDataCurrency().TotalCard()); }, "6", "9"},
        {"Frame", 19, [](DataManager& d) { return d.GetDataCurrency().Frame_pawlet(); }, "", "owned"},
        {"Avatar2", 21, [](DataManager& d) { return d.GetDataCurrency().Avartar_pawlet_2(); }, "", "owned"},
        {"Emoji3", 25, [](DataManager& d) { return d.GetDataCurrency().Emoji_pawlet_3(); }, "", "owned"},
        {"Gems", 15, [](DataManager&) { return std::to_string(GameConstan::GetGem()); }, "", ""},
    };
    for (const OtherCase& c : cases) {
        // Copied before the grant, since the same reader returns the new value afterwards.
        const std::string before = c.read(*data);
        if (!c.before.empty()) EXPECT_EQ(before, c.before) << c.name;
        SeasonPassItem::RewardList shown;
        ASSERT_TRUE(SeasonPassItem::Grant(c.type, 3, "SSPItem", true, shown)) << c.name;
        if (!c.after.empty()) EXPECT_EQ(c.read(*data), c.after) << c.name;
        else EXPECT_EQ(std::stoi(c.read(*data)), std::stoi(before) + 3) << c.name;
    }
}

// Starting from 5, three more hearts can only reach 8 if the maximum is raised before they are
// added; the other way round they would be cut off at the old maximum.
TEST_F(SeasonRewards, HeartsRaiseTheMaximumToEightFirst) {
    GameConstan::SetHeart(5);
    SeasonPassItem::RewardList shown;
    ASSERT_TRUE(SeasonPassItem::Grant(13, 3, "SSPItem", true, shown));
    EXPECT_EQ(GameConstan::GetHeart(), 8);
}

// The store keeps the end time of the spell as text. With 10 minutes left, 900 seconds add 15, so
// the end moves to 25 minutes from now and does not restart at 15.
TEST_F(SeasonRewards, ATimedBoosterLengthensASpellAlreadyRunning) {
    // One reading of the clock serves both the stored and the expected times, so they differ only
    // by the minutes added.
    const engine::DateTime now = TimeUtils::GetStableServerTime();
    const char* key = DataCurrency::InfiniteKey(REWARD_TYPE::DoubleCoins_Inf);
    data->GetDataCurrency().SetString(key, GameSettingDay::ConvertTimeToString(now.AddMinutes(10)));
    SeasonPassItem::RewardList shown;
    ASSERT_TRUE(SeasonPassItem::Grant(29, 900, "SSPItem", true, shown));
    EXPECT_EQ(data->GetDataCurrency().GetString(key, ""), GameSettingDay::ConvertTimeToString(now.AddMinutes(25)));
    // The last gift does not grant timed boosters.
    EXPECT_FALSE(SeasonPassItem::Grant(29, 900, "LastGiftSSP", false, shown));
    // A second grant would have moved the end to 40 minutes, so the unchanged 25 shows that the
    // refusal wrote nothing.
    EXPECT_EQ(data->GetDataCurrency().GetString(key, ""), GameSettingDay::ConvertTimeToString(now.AddMinutes(25)));
}

// Timed ids take their count in seconds: 900 is 15 full minutes, and 90 is one minute with 30
// seconds left over. Id 14 is not timed, so its 300 stays a plain count.
TEST_F(SeasonRewards, TimedBoosterCountsReadInMinutes) {
    EXPECT_EQ(SeasonPassItem::CountText(28, 900), "15m");
    EXPECT_EQ(SeasonPassItem::CountText(30, 90), "1m30");
    EXPECT_EQ(SeasonPassItem::CountText(14, 300), "x300");
}

}  // namespace
