// The bot keeps its kitchen moving: what blocks the slots goes into the bin by taps, as a player
// throws a dish away, and on a level where no customer may leave every customer is served.
#include <string>

#include "boot/ListUrl.h"
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageBase.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "support/BuildHostLevelTest.h"
#include "support/LevelBot.h"

namespace {

class BotUnblocksKitchen : public testsupport::BuildHostLevelTest {
protected:
    CustomerObject* SeatedCustomer() {
        CustomerObject* found = nullptr;
        driver->RunUntil([&] {
            for (const auto& c : GameSetting::LstCustomerCreate)
                if (c && c->isOrder && !c->isServe) found = c.get();
            return found != nullptr;
        }, 30);
        return found;
    }
};

// Restaurant 8's pizza slots all hold a pizza with every topping, which nobody orders and no
// topping can change, while a customer waits for a pizza with the first topping only.
TEST_F(BotUnblocksKitchen, BinsPizzasNobodyOrderedAndServesTheWaitingCustomer) {
    constexpr int OrderedPizza = 3, EveryTopping = 17;
    ASSERT_TRUE(StartLevel(2, 117, 1));
    ASSERT_EQ(GameSetting::IDRestaurant, 8);
    ASSERT_NE(GameSetting::Condition_Level, 1) << "a level where throwing food away is allowed";
    for (auto& [id, row] : GameSetting::_infoCusLevel) {
        row.IDFood1 = OrderedPizza;
        row.IDFood2 = row.IDFood3 = 0;
    }
    CustomerObject* customer = SeatedCustomer();
    ASSERT_NE(customer, nullptr);
    int blocked = 0;
    for (int i = 0; i < 3; ++i) {
        StorageBase* slot = KitchenLevel::Storage(i);
        if (!slot || !slot->gameObject()->activeInHierarchy()) continue;
        slot->InitFoodStorage(EveryTopping);
        slot->isFull = true;
        ++blocked;
    }
    ASSERT_GT(blocked, 0);
    const int dishes = GameSetting::Current_Dishes;
    const int customerId = customer->GetInstanceID();
    bool served = false;
    driver->RunUntil([&] {
        bot->Step();
        for (const auto& c : GameSetting::LstCustomerCreate)
            if (c && c->GetInstanceID() == customerId && (c->isServe || c->ProductID.empty())) served = true;
        return served || GameSetting::isHungry;
    }, 60);
    EXPECT_TRUE(served) << "the waiting customer got the pizza";
    EXPECT_FALSE(GameSetting::isHungry) << "nobody walked out";
    EXPECT_GT(GameSetting::Current_Dishes, dishes);
    EXPECT_TRUE(GameSetting::isItemRecebin) << "the pizzas nobody ordered went into the bin";
    int left = 0;
    for (int i = 0; i < 3; ++i)
        if (StorageBase* slot = KitchenLevel::Storage(i); slot && slot->isFull && slot->IDFood == EveryTopping) ++left;
    EXPECT_LT(left, blocked);
}

// Restaurant 3's level 51 is lost the moment one customer walks out. Its orders want up to three
// dishes from one crab pan and one lobster pan, so the pans must cook for whoever has the least
// patience left, not in the kitchen's order.
TEST_F(BotUnblocksKitchen, ServesEveryCustomerWhereNoneMayLeave) {
    ASSERT_TRUE(StartLevel(1, 51, 1));
    ASSERT_EQ(GameSetting::Condition_Level, 3) << "a level where no customer may leave";
    const AutoPlayer::Result r = bot->Play();
    EXPECT_TRUE(r.win) << AutoPlayer::ResultLine(r);
    EXPECT_EQ(r.left, 0) << AutoPlayer::ResultLine(r);
    EXPECT_FALSE(GameSetting::isHungry);
}

}  // namespace
