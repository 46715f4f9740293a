// The first restaurant's levels, played through the player's input path from start to end.
#include <string>
#include <vector>

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/stores/DataWorldmap.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/GameWin.h"
#include "level/flow/TopBar.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickDonut.h"
#include "level/play/GameManage.h"
#include "level/play/LevelEntry.h"
#include "support/LevelBot.h"

namespace {

class WholeLevel : public testsupport::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        testsupport::PassTutorials();
    }
};

TEST_F(WholeLevel, BotWinsTheFirstLevel) {
    ASSERT_TRUE(StartLevel(1, 1, 1));
    const AutoPlayer::Result r = bot->Play();
    EXPECT_TRUE(r.finished) << AutoPlayer::ResultLine(r);
    EXPECT_TRUE(r.win) << AutoPlayer::ResultLine(r);
    EXPECT_GE(r.coins, GameSetting::GOAL) << AutoPlayer::ResultLine(r);
    EXPECT_EQ(r.left, 0) << AutoPlayer::ResultLine(r);
    EXPECT_GT(r.dishes, 0);
}

// Restaurant 3's level 58: one slot per line, no customer may run out of patience, and the crab
// customers come in a crowd. A crab half topped that a calm customer would take as it is must go on
// to the one about to run out, or the level is lost.
TEST_F(WholeLevel, BotFinishesTheDishOfTheCustomerAboutToRunOut) {
    ASSERT_TRUE(StartLevel(1, 58, 1));
    ASSERT_EQ(GameSetting::Condition_Level, 3) << "a level no customer may leave";
    const AutoPlayer::Result r = bot->Play();
    EXPECT_TRUE(r.win) << AutoPlayer::ResultLine(r);
    EXPECT_EQ(r.left, 0) << AutoPlayer::ResultLine(r);
    EXPECT_GT(r.served, 0) << AutoPlayer::ResultLine(r);
}

// The first three levels' first tier keep their customers' patience still, so an idle kitchen is
// tried on the first level's second tier, where patience runs out.
TEST_F(WholeLevel, IdleKitchenLosesTheFirstLevel) {
    ASSERT_TRUE(StartLevel(1, 1, 2));
    const AutoPlayer::Result r = bot->Idle(300);
    EXPECT_TRUE(r.finished) << AutoPlayer::ResultLine(r);
    EXPECT_FALSE(r.win) << AutoPlayer::ResultLine(r);
    EXPECT_EQ(r.dishes, 0);
    EXPECT_EQ(r.served, 0);
    EXPECT_GT(r.left, 0) << "customers who are never served walk out";
}

}  // namespace

namespace {

// A player goes from one level to the next without restarting the game: the first level's end
// must not end, or hold up, the second.
TEST_F(WholeLevel, SecondLevelInTheSameRunPlaysToItsOwnEnd) {
    ASSERT_TRUE(StartLevel(1, 1, 1));
    const AutoPlayer::Result first = bot->Play();
    ASSERT_TRUE(first.finished && first.win) << AutoPlayer::ResultLine(first);
    ASSERT_TRUE(StartLevel(1, 2, 1));
    bot.emplace(*driver);
    const AutoPlayer::Result second = bot->Play();
    EXPECT_TRUE(second.finished) << AutoPlayer::ResultLine(second);
    EXPECT_TRUE(second.win) << AutoPlayer::ResultLine(second);
    EXPECT_GT(second.served, 0) << AutoPlayer::ResultLine(second);
}

}  // namespace


namespace {

// On a fresh player the first win stores the level's star and opens the next level, once the win
// screen has been tapped through.
TEST_F(WholeLevel, WinScreenStoresTheStarAndTheNextLevel) {
    ASSERT_TRUE(StartLevel(1, 1, 1));
    const AutoPlayer::Result r = bot->Play();
    ASSERT_TRUE(r.win) << AutoPlayer::ResultLine(r);
    ASSERT_TRUE(bot->FinishWin());
    EXPECT_EQ(GameWin::Instance(), nullptr);
    DataManager* data = DataManager::GetInstance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetLevelStage(1, 1), 1);
    EXPECT_EQ(data->GetDataWorldmapManager(1).UnlockState(), 2);
    EXPECT_EQ(data->GetWorldMapKeys(1), 1);
}

// Every level of the first restaurant at every tier is won by the bot with what its dishes and
// combos pay.
struct LevelTier { int level, tier; };
class FirstRestaurant : public testsupport::LevelTest, public ::testing::WithParamInterface<LevelTier> {};

TEST_P(FirstRestaurant, BotWins) {
    const auto [level, tier] = GetParam();
    ASSERT_TRUE(StartLevel(1, level, tier));
    const AutoPlayer::Result r = bot->Play();
    EXPECT_TRUE(r.win) << AutoPlayer::ResultLine(r);
}

std::vector<LevelTier> EveryLevelAndTier() {
    std::vector<LevelTier> all;
    for (int tier = 1; tier <= 4; ++tier)
        for (int level = 1; level <= 10; ++level) all.push_back({level, tier});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Tiers, FirstRestaurant, ::testing::ValuesIn(EveryLevelAndTier()),
                         [](const ::testing::TestParamInfo<LevelTier>& info) {
                             return "Level" + std::to_string(info.param.level) + "Tier" + std::to_string(info.param.tier);
                         });

}  // namespace

namespace {

// The first level and a level from the middle of each restaurant at its first tier, played by the
// bot from its own kitchen's stations and rules; restaurants 5 to 11 have theirs beside their bundles.
struct FirstLevel { int restaurant, world, level; };
class EveryRestaurant : public testsupport::LevelTest, public ::testing::WithParamInterface<FirstLevel> {};

TEST_P(EveryRestaurant, BotWinsItsFirstLevel) {
    const FirstLevel row = GetParam();
    ASSERT_TRUE(StartLevel(row.world, row.level, 1));
    ASSERT_EQ(GameSetting::IDRestaurant, row.restaurant);
    const AutoPlayer::Result r = bot->Play();
    EXPECT_TRUE(r.win) << AutoPlayer::ResultLine(r);
    EXPECT_EQ(r.left, 0) << AutoPlayer::ResultLine(r);
    EXPECT_GT(r.served, 0) << AutoPlayer::ResultLine(r);
    EXPECT_GT(bot->player().taps(), r.served) << "every dish is made by tapping the kitchen";
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, EveryRestaurant,
                         ::testing::Values(FirstLevel{1, 1, 1}, FirstLevel{2, 1, 11}, FirstLevel{3, 1, 31},
                                           FirstLevel{4, 1, 61}, FirstLevel{1, 1, 5}, FirstLevel{2, 1, 20},
                                           FirstLevel{3, 1, 45}, FirstLevel{4, 1, 73}),
                         [](const ::testing::TestParamInfo<FirstLevel>& info) {
                             return "Restaurant" + std::to_string(info.param.restaurant) + "Level" +
                                    std::to_string(info.param.level);
                         });

}  // namespace

namespace {

// From the next level's first frame, through its goal popup, the top bar counts that level's score
// from 0 towards its own goal, never what the level before reached.
TEST_F(WholeLevel, TheNextLevelsScoreStartsAtZero) {
    ASSERT_TRUE(StartLevel(1, 1, 1));
    const AutoPlayer::Result first = bot->Play();
    ASSERT_TRUE(first.win) << AutoPlayer::ResultLine(first);
    ASSERT_GT(GameSetting::Current_Coins, 0);
    const engine::Handle<TopBar> previous(TopBar::instance());

    ASSERT_TRUE(LevelEntry::Start(1, 2, 1));
    int framesSeen = 0;
    std::vector<std::string> wrong;
    ASSERT_TRUE(RunUntil(
        [&] {
            TopBar* bar = TopBar::instance();
            if (!bar || previous || !bar->txtScore || !bar->gameObject()->activeInHierarchy()) return false;
            ++framesSeen;
            const std::string expect = "0 / " + std::to_string(GameSetting::GOAL);
            if (bar->txtScore->text() != expect || (bar->progressBar && bar->progressBar->fillAmount() > 0))
                wrong.push_back(bar->txtScore->text());
            return GameManage::Instance() && GameSetting::isStartGame;
        },
        30));
    EXPECT_GT(framesSeen, 30) << "the goal popup stands a while before play";
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " frames showed " << (wrong.empty() ? "" : wrong.front());
}

// A donut pan shows raw dough while it cooks, a cooked donut when done, a burnt one when left too
// long, and nothing once the donut is taken or thrown away.
TEST_F(WholeLevel, ThePanShowsTheDonutItHolds) {
    ASSERT_TRUE(StartLevel(1, 5, 1));
    ItemClickDonut *pan = nullptr, *dough = nullptr;
    for (ItemClickDonut* station : engine::FindObjectsOfType<ItemClickDonut>()) {
        if (station->TypePos == TypeMovePos::PAN1) pan = station;
        if (station->TypePos == TypeMovePos::POINT1) dough = station;
    }
    ASSERT_TRUE(pan && dough);
    pan->Bind();
    ASSERT_TRUE(pan->_clock);
    ClockBase* clock = pan->_clock.get();
    engine::Transform* donutAt = pan->transform()->Find("Donut");
    ASSERT_NE(donutAt, nullptr);
    engine::GameObject* donut = donutAt->gameObject();
    auto picture = [&] { return donut->activeInHierarchy() ? donut->GetComponent<engine::Image>()->sprite() : std::string(); };

    ASSERT_EQ(picture(), "") << "an idle pan is empty";
    ASSERT_TRUE(driver->Tap(dough->gameObject()));
    RunFor(0.2);
    EXPECT_EQ(picture(), "Restaurant1/donut_raw");
    ASSERT_TRUE(RunUntil([&] { return clock->isComplete; }, 30));
    EXPECT_EQ(picture(), "Restaurant1/donut_cooked");
    ASSERT_TRUE(driver->Tap(pan->gameObject()));
    RunFor(0.5);
    EXPECT_FALSE(clock->isComplete) << "the donut went to a plate";
    EXPECT_EQ(picture(), "") << "a taken donut leaves the pan empty";

    ASSERT_TRUE(driver->Tap(dough->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return clock->Burn; }, 60));
    EXPECT_EQ(picture(), "Restaurant1/donut_burnt");
    ASSERT_TRUE(driver->Tap(pan->gameObject()));
    ASSERT_TRUE(driver->Tap(pan->gameObject()));  // a double tap throws burnt food away
    RunFor(0.5);
    EXPECT_FALSE(clock->Burn);
    EXPECT_EQ(picture(), "") << "a thrown-away donut leaves the pan empty";
}

}  // namespace
