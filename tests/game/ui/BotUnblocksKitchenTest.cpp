// The bot keeps its kitchen moving: what blocks the slots goes into the bin by taps, as a player
// throws a dish away, and on a level where no customer may leave every customer is served.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/util/ListUrl.h"
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/input/PointerEvents.h"
#include "engine/loop/HeadlessDriver.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageBase.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "level/play/StatusObject.h"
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

// Restaurant 1's donut with both toppings comes from two topping stations in either order. While
// both are closed the bot has no way to it; once they open mid-level, the bot must see the new
// ways through them and serve the donut, not go on with what it knew of the kitchen before.
TEST_F(BotUnblocksKitchen, UsesToppingStationsThatOpenMidLevel) {
    constexpr int BothToppings = 6;
    ASSERT_TRUE(StartLevel(1, 10, 1));
    for (auto& [id, row] : GameSetting::_infoCusLevel) {
        row.IDFood1 = BothToppings;
        row.IDFood2 = row.IDFood3 = 0;
    }
    std::vector<engine::GameObject*> closed;
    for (int i = 0; i < KitchenLevel::StationCount(); ++i)
        if (ItemClickBase* s = KitchenLevel::Station(i); s && (s->TypePos == TypeMovePos::POINT6 || s->TypePos == TypeMovePos::POINT7))
            closed.push_back(s->gameObject());
    ASSERT_EQ(closed.size(), 2u);
    ASSERT_NE(SeatedCustomer(), nullptr);
    // A donut with both toppings on a slot, or a customer who wanted one and got it.
    std::set<int> wanting;
    auto bothToppingsMade = [&] {
        for (int i = 0; i < KitchenLevel::StorageCount(); ++i)
            if (StorageBase* slot = KitchenLevel::Storage(i); slot && slot->isFull && slot->IDFood == BothToppings) return true;
        bool served = false;
        for (const auto& c : GameSetting::LstCustomerCreate) {
            if (!c) continue;
            const bool wants = !c->isServe && std::count(c->ProductID.begin(), c->ProductID.end(), BothToppings) > 0;
            if (wants) wanting.insert(c->GetInstanceID());
            else if (wanting.count(c->GetInstanceID()) && !c->isHungry) served = true;
        }
        return served;
    };
    // The kitchen's own start opens its stations; they stay closed for the bot's first seconds.
    driver->RunUntil([&] {
        for (engine::GameObject* station : closed)
            if (station->activeSelf()) station->SetActive(false);
        bot->Step();
        return bothToppingsMade();
    }, 15);
    ASSERT_FALSE(bothToppingsMade()) << "no way to the donut while its stations are closed";
    for (engine::GameObject* station : closed) station->SetActive(true);
    const bool made = driver->RunUntil([&] {
        bot->Step();
        return bothToppingsMade();
    }, 60);
    EXPECT_TRUE(made) << "the bot made the donut through the opened stations";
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

// An order bubble shows what a customer wants and takes no tap: in restaurant 3 a bubble reaches
// over the cake plates, and a tap there must reach the plate. Wherever a shown bubble's pictures
// are, a tap goes through them to what is beneath.
struct KitchenLevelCase {
    int world, level, restaurant;
};

class BubblesOverTheKitchen : public BotUnblocksKitchen, public ::testing::WithParamInterface<KitchenLevelCase> {};

TEST_P(BubblesOverTheKitchen, LetTapsThrough) {
    const KitchenLevelCase c = GetParam();
    testsupport::PassTutorials();
    ASSERT_TRUE(StartLevel(c.world, c.level, 1));
    ASSERT_EQ(GameSetting::IDRestaurant, c.restaurant);
    auto shown = [] {
        std::vector<StatusObject*> bubbles;
        for (const auto& customer : GameSetting::LstCustomerCreate)
            if (customer && customer->isOrder && customer->StatusObj && customer->StatusObj->BubbleOrder &&
                customer->StatusObj->BubbleOrder->activeInHierarchy())
                bubbles.push_back(customer->StatusObj.get());
        return bubbles;
    };
    ASSERT_TRUE(driver->RunUntil([&] { return shown().size() >= 2; }, 60)) << "two customers seated";
    driver->RunUntil([] { return false; }, 1.0);  // their bubbles have popped up and drawn their dishes
    int looked = 0;
    for (StatusObject* bubble : shown()) {
        engine::Transform* root = bubble->transform();
        for (engine::Image* picture : bubble->gameObject()->GetComponentsInChildren<engine::Image>()) {
            engine::Vec2 at;
            if (!engine::HeadlessDriver::ScreenPointOf(picture->gameObject(), at)) continue;
            ++looked;
            engine::GameObject* hit = engine::EventSystem::current()->Raycast(at);
            EXPECT_FALSE(hit && (hit->transform() == root || hit->transform()->IsChildOf(root)))
                << "a tap on " << picture->gameObject()->PathInScene() << " is caught by " << hit->PathInScene();
        }
    }
    EXPECT_GT(looked, 0) << "the bubbles' pictures are on screen";
}

INSTANTIATE_TEST_SUITE_P(Kitchens, BubblesOverTheKitchen,
                         ::testing::Values(KitchenLevelCase{1, 5, 1}, KitchenLevelCase{1, 20, 2},
                                           KitchenLevelCase{1, 45, 3}, KitchenLevelCase{1, 73, 4}),
                         [](const auto& info) { return "Restaurant" + std::to_string(info.param.restaurant); });

}  // namespace
