/*
 * Creates customers one after another and checks which order number each receives. Every case
 * overwrites the run's counters after Build(), so that the level's own setup cannot replace them,
 * and then reads the number from the newest entry of the customer list. A second fixture covers a
 * level table with a single row.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "support/LevelFixture.h"

namespace {

// Order numbers of consecutive creations, from a given start of the run.
struct OrderCase {
    const char* name;
    int countCusTus;
    int userBoostNMC;
    int countUserNMC;
    std::vector<int> leavers;
    bool rescueResume;  // the more-customers rescue resumes the level first
    std::vector<int> expected;
};

class OrderNumbers : public testsupport::LevelFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderNumbers, FollowTheTableLeaversAndRescues) {
    const OrderCase& c = GetParam();
    GameSetting::CUS_NUM = 20;
    Build();
    gm->CountCusTus = c.countCusTus;
    GameManage::userBoostNMC = c.userBoostNMC;
    GameManage::countUserNMC = c.countUserNMC;
    GameManage::lstCusleave = c.leavers;
    GameManage::quantityCusleave = static_cast<int>(c.leavers.size());
    if (c.rescueResume) {
        gm->UsingBoost(false);
    }
    std::vector<int> orders;
    for (size_t i = 0; i < c.expected.size(); ++i) {
        // Creation must raise the total by exactly one; without this check, back() could return
        // the previous customer and repeat its number.
        const int before = GameManage::totalCusInit;
        gm->CreateCustomer();
        ASSERT_EQ(GameManage::totalCusInit, before + 1);
        orders.push_back(GameSetting::LstCustomerCreate.back()->ID_Cus);
    }
    EXPECT_EQ(orders, c.expected);
    // Bringing a leaver back is the rule at work, not an error.
    for (const engine::LogLine& line : engine::Log::Captured()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// The cycle returns to row 2 after row 5, not to row 1. In FirstRescue the count 3 leads to row 4,
// so the numbers are 104, 105, then 102 after the wrap, and plain 3 once the rescued customers are
// used up. SecondRescue adds 200 instead. Leavers are taken from the back of the list, 9 before 7,
// and then the table starts at 1.
INSTANTIATE_TEST_SUITE_P(
    Runs, OrderNumbers,
    ::testing::Values(OrderCase{"CycleFromTwo", 0, 0, 0, {}, false, {1, 2, 3, 4, 5, 2, 3, 4, 5, 2}},
                      OrderCase{"FirstRescue", 3, 300, 1, {}, false, {104, 105, 102, 3}},
                      OrderCase{"SecondRescue", 1, 300, 2, {}, false, {202, 203, 204, 5}},
                      OrderCase{"RescueAtTheTableEnd", 5, 300, 1, {}, true, {101, 102, 103, 4}},
                      OrderCase{"LeaversFirstLastOneFirst", 0, 0, 0, {7, 9}, false, {9, 7, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });


class OneRowTable : public testsupport::LevelFixture {};

// The usual wrap goes to row 2, which this table lacks, so all three customers must stay on row 1.
TEST_F(OneRowTable, EveryCustomerOrdersTheOnlyRow) {
    GameSetting::Max_Cus = 1;
    GameSetting::_infoCusLevel = {{0, {0, 2, 0, 0}}};
    Build();
    for (int i = 0; i < 3; ++i) gm->CreateCustomer();
    for (const auto& c : GameSetting::LstCustomerCreate) EXPECT_EQ(c->ID_Cus, 1);
}

}  // namespace
