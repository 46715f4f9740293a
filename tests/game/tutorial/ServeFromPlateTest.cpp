// Tapping a plate serves its dish to the least patient seated customer who ordered it; a dish
// nobody ordered stays; the helping hand makes full plates serve themselves half a second later.
#include <algorithm>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "engine/ui/Image.h"
#include "level/kitchen/StorageRes1.h"
#include "level/kitchen/TriggerStorage.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "support/LevelFixture.h"

namespace {

// True while the dish is still on the customer's open order; serving it takes it out of ProductID.
bool Wants(const CustomerObject* c, int food) {
    return std::find(c->ProductID.begin(), c->ProductID.end(), food) != c->ProductID.end();
}

// The level is built and started before each test, so customers can be seated and have ordered by
// the time a test replaces their orders with known ones.
class ServeFromPlate : public testsupport::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Build();
        Started();
    }

    // Makes a plate that already holds the given food. Only x varies, and plates are 100 wide, so
    // the two at 150 and 300 do not overlap. isFull is set by hand after InitFoodStorage, since no
    // cooking fills the plate here.
    StorageRes1* Plate(int food, float x) {
        engine::GameObject* go = Object("Plate", canvas, true);
        engine::RectTransform* rt = go->rectTransform();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetAnchoredPosition({x, 60});
        rt->SetSizeDelta({100, 80});
        go->AddComponent<engine::Image>();
        auto* plate = go->AddComponent<StorageRes1>();
        go->AddComponent<TriggerStorage>();
        plate->InitFoodStorage(food);
        plate->isFull = true;
        return plate;
    }
    void Tap(StorageBase* plate) { ASSERT_TRUE(driver->Tap(plate->gameObject())); }
};

struct PatienceCase {
    float first, second;  // patience of the two customers who both ordered a donut
    int servedIndex;      // which of them gets the plate's donut
};

class LeastPatientFirst : public ServeFromPlate, public ::testing::WithParamInterface<PatienceCase> {};

// Both customers want dish 2, so only patience can decide. With 20 and 5 the second is served and
// the first goes on waiting. The second also ordered dish 1, so being served takes one dish off an
// order that is not yet finished.
TEST_P(LeastPatientFirst, GetsTheDish) {
    CustomerObject* first = Seated(1);
    CustomerObject* second = Seated(3);
    ASSERT_TRUE(first && second && first->isOrder && second->isOrder);
    first->ProductID = {2};
    second->ProductID = {2, 1};
    SetPatience(first, GetParam().first);
    SetPatience(second, GetParam().second);
    StorageRes1* plate = Plate(2, 150);
    Tap(plate);
    EXPECT_FALSE(plate->isFull) << "the served plate empties at once";
    EXPECT_EQ(plate->IDFood, 0);
    CustomerObject* served = GetParam().servedIndex == 0 ? first : second;
    CustomerObject* waiting = GetParam().servedIndex == 0 ? second : first;
    EXPECT_FALSE(Wants(served, 2));
    EXPECT_TRUE(Wants(waiting, 2));
    EXPECT_EQ(GameSetting::Current_Dishes, 1);
}

// The same two values swapped, so a choice made by seat or by order of arrival would fail one of
// the cases.
INSTANTIATE_TEST_SUITE_P(Kitchen, LeastPatientFirst,
                         ::testing::Values(PatienceCase{20.f, 5.f, 1}, PatienceCase{5.f, 20.f, 0}));

// A tap with no taker must change nothing: the plate keeps its food, the order stays open and no
// dish is counted.
TEST_F(ServeFromPlate, DishNobodyOrderedStays) {
    CustomerObject* c = Seated(1);
    ASSERT_TRUE(c && c->isOrder);
    c->ProductID = {2};
    StorageRes1* plate = Plate(3, 150);  // a chocolate donut; the customer wants a plain one
    Tap(plate);
    EXPECT_TRUE(plate->isFull);
    EXPECT_EQ(plate->IDFood, 3);
    EXPECT_TRUE(Wants(c, 2));
    EXPECT_EQ(GameSetting::Current_Dishes, 0);
    EXPECT_FALSE(GameSetting::isItemRecebin) << "one tap never throws food away";
}

TEST_F(ServeFromPlate, HelpingHandServesFullPlatesAfterHalfASecond) {
    CustomerObject* c = Seated(3);
    ASSERT_TRUE(c && c->isOrder);
    // The customer wants both dishes, so the second plate has a taker too, and only isDontServe
    // keeps it from being served.
    c->ProductID = {2, 1};
    StorageRes1* serving = Plate(2, 150);
    StorageRes1* keptBack = Plate(1, 300);
    keptBack->isDontServe = true;
    EventDispatcher::Instance().Dispatch<EventName::AutoServeStorage>();
    // The checks fall on both sides of the half second, at 0.45 s and at 0.55 s.
    RunFor(0.45);
    EXPECT_TRUE(serving->isFull) << "the plate waits half a second";
    RunFor(0.1);
    EXPECT_FALSE(serving->isFull);
    EXPECT_FALSE(Wants(c, 2));
    EXPECT_TRUE(keptBack->isFull) << "a plate kept out of automatic serving waits for a tap";
    EXPECT_TRUE(Wants(c, 1));
}

}  // namespace
