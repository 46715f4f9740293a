/*
 * Takes customers through a whole visit: building the order, reserving a seat, walking in, being
 * served or losing patience, and leaving. Spawn() gives a customer that has yet to walk, while
 * Seated() gives one ready to be served, and both take the order number that selects its dishes.
 * Serve() passes the dish, its price and its tip. Coins, likes, leavers and seat locks are shared
 * static or fixture state, so the tests read results there as well as on the customer. Movement
 * and patience advance with the frame loop, which is why most checks follow RunFor() or
 * RunUntil().
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Image.h"
#include "level/play/BarClick.h"
#include "level/play/CustomerObject.h"
#include "level/play/CustomerRoutes.h"
#include "level/play/GameManage.h"
#include "level/play/HeartTimeLest.h"
#include "level/play/StatusObject.h"
#include "level/play/LevelScore.h"
#include "support/CustomerFixture.h"

namespace {

using testsupport::CustomerFixture;

// Compares object addresses, so a pooled customer counts as in play only while it is in the list.
bool InPlay(CustomerObject* c) {
    const auto& list = GameSetting::LstCustomerCreate;
    return std::any_of(list.begin(), list.end(), [c](const auto& h) { return h.get() == c; });
}

engine::Vec2 Pos(CustomerObject* c) {
    const engine::Vec3 p = c->transform()->localPosition();
    return {p.x, p.y};
}

// Order numbers wrap every hundred rows; a returning leaver drops the dishes it already had.
struct OrderCase {
    // The recorded values are positions in the order, not dish ids. With dishes {1, 2, 3} and
    // recorded {0, 2}, the first and third drop out and dish 2 remains.
    int orderNumber;
    bool returning;
    std::vector<int> recorded;
    std::vector<int> dishes;
};
class CustomerOrders : public CustomerFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(CustomerOrders, BuildFromTheLevelTable) {
    const OrderCase& o = GetParam();
    // Stored under the full order number before spawning, because the order is built during the
    // spawn.
    if (!o.recorded.empty()) GameManage::dicFoodServed[o.orderNumber] = o.recorded;
    CustomerObject* c = Spawn(o.orderNumber, o.returning);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ProductID, o.dishes);
    EXPECT_EQ(c->LstIDFoodTemp, o.dishes);
    EXPECT_EQ(c->randomType, static_cast<int>(o.dishes.size()));
    // A returning leaver's dropped dishes are the table working, not an error.
    for (const engine::LogLine& line : engine::Log::Captured()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// Numbers 101 and 201 both land on row 1, while 100 stays row 100 instead of wrapping to 0. The
// last case has a record but is not returning, so it gets the full order.
INSTANTIATE_TEST_SUITE_P(Rows, CustomerOrders,
                         ::testing::Values(OrderCase{1, false, {}, {1, 2, 3}}, OrderCase{101, false, {}, {1, 2, 3}},
                                           OrderCase{201, false, {}, {1, 2, 3}}, OrderCase{100, false, {}, {6, 6}},
                                           OrderCase{1, true, {0, 2}, {2}}, OrderCase{1, false, {0, 2}, {1, 2, 3}}));

// IDPos is the place in the reservation order, not the seat index: 1 is seat 1, 2 is seat 2, 3 is
// seat 0 and 4 is seat 3. Zero means that no seat was free, and such a customer does not start
// walking.
TEST_F(CustomerFixture, SeatsAreTakenInTheOrderOneTwoZeroThree) {
    std::vector<int> reservations;
    for (int i = 0; i < 4; ++i) reservations.push_back(Spawn(i + 1)->IDPos);
    EXPECT_EQ(reservations, (std::vector<int>{1, 2, 3, 4}));
    for (BarClick* seat : seats) EXPECT_TRUE(seat->IsLock);
    CustomerObject* fifth = Spawn(5);
    EXPECT_EQ(fifth->IDPos, 0);
    EXPECT_FALSE(fifth->isCusMove);
}

TEST_F(CustomerFixture, WalksAlongTheCounterToItsSeatAndShowsItsOrder) {
    // With seats 1 and 2 taken, the next in the reservation order is seat 0, the third
    // reservation.
    seats[1]->IsLock = true;
    seats[2]->IsLock = true;
    CustomerObject* c = Spawn(1);
    EXPECT_EQ(c->IDPos, 3);  // seat 0
    EXPECT_FLOAT_EQ(Pos(c).x, -880.f);
    EXPECT_EQ(c->ObjSkeleton->animationName(), "walk");
    // The order appears on arrival, so isOrder also marks the end of the walk. The 10 s is a
    // limit, not an expected duration.
    ASSERT_TRUE(RunUntil([c] { return c->isOrder; }, 10.0));
    EXPECT_FLOAT_EQ(Pos(c).x, -435.f);
    EXPECT_FLOAT_EQ(Pos(c).y, -130.f);
    EXPECT_EQ(c->IndexLine, 0);
    EXPECT_EQ(seats[0]->ObjCustomerCurrent.get(), c);
    EXPECT_TRUE(c->StatusPopup->activeSelf());
    StatusObject* bubble = c->StatusObj.get();
    EXPECT_TRUE(bubble->BubbleOrder->activeSelf());
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(bubble->_dish[k]->activeSelf()) << k;
    // Restaurant 1 draws its drink as a sprite at the juice level and the rest as dish templates.
    EXPECT_TRUE(bubble->_lstImgFood[0]->gameObject()->activeSelf());
    EXPECT_EQ(bubble->_lstImgFood[0]->sprite(), "Donut/Up1/juice");
    EXPECT_EQ(bubble->ObjFood, "Donut/MainFood/Prefab/Food3");
}

TEST_F(CustomerFixture, OutdoorCustomersComeThroughTheDoorGrowingAndSit) {
    GameSetting::_modeMoveCus = ModeMove::MOVE_OUTDOOR;
    CustomerObject* c = Spawn(1);
    EXPECT_EQ(c->IDPos, 1);
    // The outdoor start lies at the door, where the customer stands at half size.
    EXPECT_NEAR(Pos(c).x, -883.2f, 1e-3f);
    EXPECT_NEAR(Pos(c).y, 180.f, 1e-3f);
    EXPECT_FLOAT_EQ(c->transform()->localScale().x, 0.5f);
    EXPECT_EQ(c->MoveTarget, Target::START);
    ASSERT_TRUE(RunUntil([c] { return c->isOrder; }, 20.0));
    EXPECT_EQ(c->MoveTarget, Target::GOTOBAR);
    // The route ends at node 122, the one that belongs to seat 1.
    EXPECT_EQ(c->LstPositionMove.back(), 122);
    EXPECT_EQ(c->IndexLine, 1);
    EXPECT_FLOAT_EQ(Pos(c).x, -190.f);
    RunFor(1.0);  // the door passage grows the customer over six steps' time
    EXPECT_FLOAT_EQ(c->transform()->localScale().x, 1.f);
}

TEST_F(CustomerFixture, AnOutdoorStepFinishingDuringAPauseWaitsThere) {
    GameSetting::_modeMoveCus = ModeMove::MOVE_OUTDOOR;
    CustomerObject* c = Spawn(1);
    // Stops partway through the first step, so that the step has to finish while the pause is on.
    RunFor(0.1);
    GameSetting::isOnPause = true;
    RunFor(1.0);
    const engine::Vec2 node228 = CustomerRoutes::NodePosition(228);
    // Exact comparison is intended: a finished step puts the customer on the node itself, and
    // nothing may move it during the next second.
    EXPECT_EQ(Pos(c).x, node228.x);
    EXPECT_EQ(Pos(c).y, node228.y);
    RunFor(1.0);
    EXPECT_EQ(Pos(c).x, node228.x);
    GameSetting::isOnPause = false;
    // The step to node 229 was not begun during the pause, so the customer is told to carry on
    // once the flag is cleared.
    c->UnPauseAnimation();
    const float node229 = CustomerRoutes::NodePosition(229).x;
    EXPECT_TRUE(RunUntil([c, node229] { return Pos(c).x == node229; }, 0.5));
}

TEST_F(CustomerFixture, ResumingWalksAfterTheSecondChanceLeavesSeatedCustomersAlone) {
    CustomerObject* c = Seated(1);
    // The flag is still set on a seated customer, so it alone cannot tell that a walk needs
    // resuming.
    ASSERT_TRUE(c->IsMoving);
    // Serves the middle dish of {1, 2, 3}. A bubble rebuilt from the two left would use slots 0
    // and 1 and leave slot 2 empty.
    Serve(c, 2, 10, 0);
    c->StartActionMoveCustomer();
    RunFor(0.1);
    // Still at seat 1's position, so the call did not restart the walk.
    EXPECT_FLOAT_EQ(Pos(c).x, -190.f);
    RunFor(0.5);
    // The bubble still shows the third dish in its own slot.
    EXPECT_TRUE(c->StatusObj->_dish[2]->activeSelf());
}

TEST_F(CustomerFixture, ATutorialCustomerOnASeatNodeSitsWithoutWalking) {
    GameSetting::_modeMoveCus = ModeMove::MOVE_OUTDOOR;
    engine::GameObject* go = engine::Prefabs::Instantiate("Customer/Customer1", layer->transform());
    auto* c = go->GetComponent<CustomerObject>();
    // Node 126 belongs to seat 2. No frame runs before the checks, so seating and ordering must
    // happen inside this call.
    c->InitDataCusTus2(126, 1, 1, 2);
    EXPECT_TRUE(c->isOrder);
    EXPECT_EQ(c->IndexLine, 2);
    EXPECT_EQ(seats[2]->ObjCustomerCurrent.get(), c);
}

TEST_F(CustomerFixture, ServedCalmTheLastDishPaysBothTipsOnceAndTheCustomerLeavesHappy) {
    Make<DataManager>("DataManager");
    // Level 5 is the first at which tips are paid, so this sits right on the limit.
    GameData::OnSetLevelUnlock(1, 5);
    int tipEvents = 0;
    Listen<EventName::InitCoinTips>("tips1", [&]() { ++tipEvents; });
    CustomerObject* c = Seated(2);  // dishes 2 and 4
    // The price is paid at once, but the tip of 5 is held until the order is complete.
    Serve(c, 2, 30, 5);
    EXPECT_EQ(GameSetting::Current_Coins, 30);
    EXPECT_EQ(tipEvents, 0);
    Serve(c, 4, 40, 7);
    // The last dish adds its price of 40 and both tips, 5 + 7 = 12, for 82 in all.
    EXPECT_EQ(GameSetting::Current_Coins, 30 + 40 + 12);
    // This total takes the prices alone, 30 + 40, without the tips.
    EXPECT_EQ(GameSetting::Coin_New_DW, 70);
    EXPECT_EQ(tipEvents, 1);
    EXPECT_TRUE(c->is_server_get_like);

    // The seat is free as soon as the customer is leaving, before it starts to walk away.
    ASSERT_TRUE(RunUntil([c] { return c->isLeave; }, 5.0));
    EXPECT_FALSE(seats[1]->IsLock);
    EXPECT_EQ(GameManage::totalCusServe, 1);
    ASSERT_TRUE(RunUntil([c] { return c->isCusMove; }, 1.0));
    EXPECT_EQ(c->ObjSkeleton->animationName(), "walkHappy");
    ASSERT_TRUE(RunUntil([c] { return !c->gameObject()->activeSelf(); }, 10.0));
    EXPECT_FLOAT_EQ(Pos(c).x, CustomerRoutes::ExitLeft.x);
    EXPECT_FALSE(InPlay(c));

    // The pool hands the same object out again: its next order starts with a full-size bubble.
    c->gameObject()->SetActive(true);
    // Order 3 is the single dish 5, so any dish left over from the earlier order would show up in
    // ProductID.
    c->InitDataCustomerObject(2, 3, false, false);
    ASSERT_TRUE(RunUntil([c] { return c->isOrder; }, 10.0));
    EXPECT_FLOAT_EQ(c->StatusPopup->transform()->localScale().x, 1.f);
    EXPECT_EQ(c->ProductID, (std::vector<int>{5}));
    EXPECT_FALSE(c->isServe);
}

// A serving pays through the level's score owner: one write per payment, price and tips together,
// and the new score announced to the bar with it.
TEST_F(CustomerFixture, AServingPaysThroughTheScoreOwnerOnce) {
    Make<DataManager>("DataManager");
    GameData::OnSetLevelUnlock(1, 5);
    std::vector<int> announced;
    Listen<EventName::ScoreChanged>("score", [&](const LevelScoreShown& score) { announced.push_back(score.coins); });
    // The count is compared with its value before the servings, because the score owner is shared
    // and may have been written to already.
    const int before = LevelScore::Instance().Writes();
    CustomerObject* c = Seated(2);  // dishes 2 and 4
    Serve(c, 2, 30, 5);
    EXPECT_EQ(LevelScore::Instance().Writes(), before + 1);
    Serve(c, 4, 40, 7);
    EXPECT_EQ(LevelScore::Instance().Writes(), before + 2);
    // The second value is 30 + 40 + 12 = 82. Paying the tips separately would announce a third
    // value.
    EXPECT_EQ(announced, (std::vector<int>{30, 82}));
    EXPECT_EQ(GameSetting::Current_Coins, 82);
    // Likes go through the same owner, so this is one more write.
    c->ShowNumLikeTopbar(1);
    EXPECT_EQ(LevelScore::Instance().Writes(), before + 3);
    EXPECT_EQ(GameSetting::Current_Likes, 1);
}

TEST_F(CustomerFixture, NoTipsBeforeLevelFiveOrForAnAngryCustomer) {
    Make<DataManager>("DataManager");
    GameData::OnSetLevelUnlock(1, 4);
    CustomerObject* early = Seated(3);  // one dish: 5
    Serve(early, 5, 30, 9);
    EXPECT_EQ(GameSetting::Current_Coins, 30);

    GameData::OnSetLevelUnlock(1, 8);
    // Cleared so that the second customer's payment is measured on its own.
    GameSetting::Current_Coins = 0;
    CustomerObject* angry = Seated(3);
    // Level 8 is high enough for tips, which leaves the anger as the reason why the 9 is not paid.
    angry->isAngry = true;
    Serve(angry, 5, 30, 9);
    EXPECT_EQ(GameSetting::Current_Coins, 30);
}

TEST_F(CustomerFixture, ASecondLikeForTheSameVisitIsNotCounted) {
    CustomerObject* c = Seated(1);
    c->ShowNumLikeTopbar(1);
    c->ShowNumLikeTopbar(1);
    // A zero after the like must not take it away either.
    c->ShowNumLikeTopbar(0);
    EXPECT_EQ(GameSetting::Current_Likes, 1);
}

TEST_F(CustomerFixture, RunningOutOfPatienceLeavesAngryAndIsRecordedOnce) {
    // Under this condition customers may leave; the later test with condition 3 shows the
    // opposite.
    GameSetting::Condition_Level = 1;
    // Short patience lets the customer run out of time well inside the 10 s limit.
    GameSetting::TIME_CUS = 4.f;
    CustomerObject* c = Seated(1);
    ASSERT_TRUE(RunUntil([c] { return c->isLeave; }, 10.0));
    EXPECT_TRUE(c->isHungry);
    EXPECT_TRUE(GameSetting::isHungry);
    // The order number is recorded, so that the same order can be created again for a returning
    // leaver.
    EXPECT_EQ(GameManage::lstCusleave, (std::vector<int>{1}));
    EXPECT_EQ(GameManage::countCusLevave, 1);
    EXPECT_EQ(gm->CountCusInit, 0);
    EXPECT_FALSE(seats[1]->IsLock);
    ASSERT_TRUE(RunUntil([c] { return c->isCusMove; }, 1.0));
    EXPECT_EQ(c->ObjSkeleton->animationName(), "walkAngry");
    ASSERT_TRUE(RunUntil([c] { return !c->gameObject()->activeSelf(); }, 10.0));
    EXPECT_FALSE(InPlay(c));

    // The same pooled object with the same order number leaving again records nothing new.
    c->gameObject()->SetActive(true);
    c->ExitTimeLest(true);
    EXPECT_EQ(GameManage::countCusLevave, 1);
}

TEST_F(CustomerFixture, WhereNoCustomerMayLeaveItStaysSeatedAtZero) {
    GameSetting::Condition_Level = 3;
    GameSetting::TIME_CUS = 2.f;
    CustomerObject* c = Seated(1);
    // Twice the patience time, so the customer has certainly run out by the checks.
    RunFor(4);
    EXPECT_TRUE(GameSetting::isHungry);
    EXPECT_FALSE(c->isLeave);
    // The timer goes on below zero instead of stopping, so code reading it must accept negative
    // values.
    EXPECT_LT(c->StatusObj->TimeLest->timeTemp, 0.f);
}

TEST_F(CustomerFixture, NobodyLeavesOnceTheLevelIsWon) {
    CustomerObject* c = Seated(1);
    // The win flag is checked inside ExitTimeLest(), so the call returns with the customer seated
    // and the seat still locked.
    GameSetting::isGamewin = true;
    c->ExitTimeLest(true);
    EXPECT_FALSE(c->isLeave);
    EXPECT_TRUE(seats[1]->IsLock);
}

}  // namespace
