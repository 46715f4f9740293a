// Which customer the idle hint hand follows: the seated one with an order and the least patience
// left, picked again on the frame after anyone orders, leaves, is seated, goes or gets patience back.
#include <gtest/gtest.h>

#include <functional>

#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "level/play/BarClick.h"
#include "level/play/CustomerObject.h"
#include "level/play/HeartTimeLest.h"
#include "level/play/StatusObject.h"
#include "support/LevelFixture.h"
#include "tutorial/AutoTutorial.h"

namespace {

class HintCustomer : public testsupport::LevelFixture {
public:
    // One more customer seated, with `seconds` of patience left.
    CustomerObject* SeatAnother(int orderNumber, float seconds) {
        CustomerObject* c = Seated(orderNumber);
        if (c) SetPatience(c, seconds);
        return c;
    }

protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Build();
        Started();
        hint = Make<AutoTutorial>("AutoTutorial", gameplay);
        first = Seated(0);
        second = Seated(1);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        SetPatience(first, 20.f);
        SetPatience(second, 25.f);
        Settle();
        ASSERT_EQ(hint->minCus.get(), first) << "the least patient customer is followed";
    }
    // Keeps the hand from showing, which would stop the pick, and runs the frames a pick needs.
    void Settle() {
        hint->resetTime();
        Frame();
        Frame();
    }
    AutoTutorial* hint = nullptr;
    CustomerObject* first = nullptr;
    CustomerObject* second = nullptr;
};

struct PickCase {
    const char* change;
    std::function<CustomerObject*(HintCustomer&, CustomerObject* first, CustomerObject* second)> apply;  // the one to follow
};

class HintPick : public HintCustomer, public ::testing::WithParamInterface<PickCase> {};

TEST_P(HintPick, FollowsTheChange) {
    CustomerObject* expected = GetParam().apply(*this, first, second);
    Settle();
    EXPECT_EQ(hint->minCus.get(), expected) << GetParam().change;
}

const PickCase PickCases[] = {
    {"nothing changes", [](HintCustomer&, CustomerObject* a, CustomerObject*) { return a; }},
    {"the followed one gets patience back",
     [](HintCustomer&, CustomerObject* a, CustomerObject* b) {
         a->StatusObj->TimeLest->AddTimes(10.f);
         return b;
     }},
    {"the other one runs lower",
     [](HintCustomer&, CustomerObject*, CustomerObject* b) {
         b->StatusObj->TimeLest->timeTemp = 5.f;
         return b;
     }},
    {"the followed one leaves hungry",
     [](HintCustomer&, CustomerObject* a, CustomerObject* b) {
         a->ExitTimeLest(true);
         return b;
     }},
    {"the followed one gives its seat up",
     [](HintCustomer&, CustomerObject* a, CustomerObject* b) {
         a->DoneLest(a->IndexLine, Target::DONTSERVE);
         return b;
     }},
    {"the followed one is hidden",
     [](HintCustomer&, CustomerObject* a, CustomerObject* b) {
         a->gameObject()->SetActive(false);
         return b;
     }},
    {"the followed one is destroyed",
     [](HintCustomer&, CustomerObject* a, CustomerObject* b) {
         engine::Destroy(a->gameObject());
         return b;
     }},
    {"the followed one's bar is destroyed",
     [](HintCustomer&, CustomerObject* a, CustomerObject* b) {
         engine::Destroy(a->StatusObj->TimeLest.get());
         return b;
     }},
    {"a third one sits down with less patience",
     [](HintCustomer& t, CustomerObject*, CustomerObject*) { return t.SeatAnother(2, 3.f); }},
};

INSTANTIATE_TEST_SUITE_P(Changes, HintPick, ::testing::ValuesIn(PickCases));

// Patience at zero or below leaves a customer out even before it has left its seat.
TEST_F(HintCustomer, ACustomerOutOfPatienceIsPassedOver) {
    GameSetting::Condition_Level = 3;  // customers stay seated at zero
    SetPatience(first, -0.5f);
    Settle();
    ASSERT_TRUE(first->isOrder);
    ASSERT_TRUE(first->_barClick && first->_barClick->IsLock);
    EXPECT_EQ(hint->minCus.get(), second);
}

}  // namespace
