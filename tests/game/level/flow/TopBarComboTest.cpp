// The top bar's combo chain: serves in quick succession pay coins from the third one on.
#include "core/state/GameSetting.h"
#include "level/flow/TopBar.h"
#include "support/LevelFixture.h"

namespace {

class TopBarCombo : public testsupport::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        GameSetting::CoinCombo3 = 5;
        GameSetting::CoinCombo4 = 8;
        GameSetting::CoinCombo5 = 12;
        GameSetting::CoinCombo6 = 16;
        GameSetting::CoinCombo7 = 20;
        GameSetting::CoinCombo8 = 25;
        GameSetting::Time_Combo = 3.f;
        Build();
    }
    void Serves(int n) {
        for (int i = 0; i < n; ++i) bar->UpdateClockCombo(nullptr, {0, 0, 0});
    }
};

struct ChainCase { int serves; int coins; int chain; };
class ComboPay : public TopBarCombo, public ::testing::WithParamInterface<ChainCase> {};

// Each serve in time pays what its place in the chain pays; a ninth starts again at one.
TEST_P(ComboPay, ChainInTimePaysItsCombos) {
    const ChainCase c = GetParam();
    Serves(c.serves);
    EXPECT_EQ(GameSetting::Coins_Combo, c.coins);
    EXPECT_EQ(GameSetting::Current_Coins, c.coins);
    EXPECT_EQ(bar->CountCombo, c.chain);
}

INSTANTIATE_TEST_SUITE_P(Chains, ComboPay, ::testing::Values(
    ChainCase{1, 0, 1}, ChainCase{2, 0, 2}, ChainCase{3, 5, 3}, ChainCase{4, 13, 4},
    ChainCase{6, 41, 6}, ChainCase{8, 86, 8}, ChainCase{9, 86, 1}, ChainCase{11, 91, 3}));

// The chain ends when its clock has drained; the next serve is a first one again.
TEST_F(TopBarCombo, ChainEndsWhenTheClockDrains) {
    Serves(2);
    RunFor(2.5);
    EXPECT_TRUE(bar->isCombo) << "the clock has not run out yet";
    RunFor(0.6);
    EXPECT_FALSE(bar->isCombo);
    EXPECT_EQ(bar->CountCombo, 0);
    Serves(1);
    EXPECT_EQ(bar->CountCombo, 1);
    EXPECT_EQ(GameSetting::Coins_Combo, 0);
}

// A paused level keeps the chain's clock where it was.
TEST_F(TopBarCombo, PauseHoldsTheClock) {
    Serves(3);
    GameSetting::isOnPause = true;
    RunFor(10);
    GameSetting::isOnPause = false;
    EXPECT_TRUE(bar->isCombo);
    Serves(1);
    EXPECT_EQ(GameSetting::Coins_Combo, 5 + 8);
}

}  // namespace
