// Level 1 of restaurant 1, played through the player's input path from start to end.
#include "core/state/GameSetting.h"
#include "support/LevelBot.h"

namespace {

class WholeLevel : public testsupport::LevelTest {};

TEST_F(WholeLevel, BotWinsTheFirstLevel) {
    ASSERT_TRUE(StartLevel(1, 1, 1));
    const AutoPlayer::Result r = bot->Play();
    EXPECT_TRUE(r.finished) << AutoPlayer::ResultLine(r);
    EXPECT_TRUE(r.win) << AutoPlayer::ResultLine(r);
    EXPECT_GE(r.coins, GameSetting::GOAL) << AutoPlayer::ResultLine(r);
    EXPECT_EQ(r.left, 0) << AutoPlayer::ResultLine(r);
    EXPECT_GT(r.dishes, 0);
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
