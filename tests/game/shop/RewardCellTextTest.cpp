#include <gtest/gtest.h>

#include "effects/ItemRewardIAP2020.h"

namespace {

// The amount a reveal cell reads for each kind of reward, one row per kind that formats its own way.
struct CellCase {
    REWARD_TYPE type;
    int amount;
    const char* text;
};

class RevealCellText : public ::testing::TestWithParam<CellCase> {};

TEST_P(RevealCellText, ReadsTheAmountInItsKindsUnit) {
    EXPECT_EQ(ItemRewardIAP2020::ValueText(GetParam().type, GetParam().amount), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RevealCellText, ::testing::Values(
    CellCase{REWARD_TYPE::HeartIntiny, 30, "30m"},
    CellCase{REWARD_TYPE::HeartIntiny, 120, "120m"},
    CellCase{REWARD_TYPE::SupperCook_Inf, 3600, "60m"},
    CellCase{REWARD_TYPE::HelpingHand_Inf, 1800, "30m"},
    CellCase{REWARD_TYPE::DoubleCoins, 2, "x2"},
    CellCase{REWARD_TYPE::Coins, 1500, "1500"},
    CellCase{REWARD_TYPE::Gems, 50, "50"},
    CellCase{REWARD_TYPE::Heart, 5, "x5"}));

}  // namespace
