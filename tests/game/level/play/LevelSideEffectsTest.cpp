/*
 * Checks small effects around a level by their visible results: a bonus coin, a praise word,
 * alternating fish spots and a car with turning wheels. The coin cases set the static GameSetting
 * fields before the click and read the coins back from them. The decor tests build one component
 * each, then call it directly or let frames run and compare positions, angles or visibility with
 * the component's own fields.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "level/play/AnimFishFly.h"
#include "level/play/AnimFishFlyController.h"
#include "level/play/CarDonut.h"
#include "level/play/CoinsEffect.h"
#include "level/play/PlayYummy.h"
#include "support/EngineTest.h"

namespace {

// One goal kind and whether a click on the coin raises Current_Coins in it.
struct CoinCase {
    int typeLevel;
    bool adds;
};
class BonusCoin : public testsupport::EngineTest, public ::testing::WithParamInterface<CoinCase> {};

// The bonus adds to the coins only in the goal kinds that count coins; the coin always goes away.
TEST_P(BonusCoin, AddsItsBonusByGoalKind) {
    GameSetting::Type_Level = GetParam().typeLevel;
    GameSetting::Current_Coins = 10;
    auto* coin = Make<CoinsEffect>("Coin");
    coin->bonus = 25;
    coin->ClickCoin(0, 0, 0);
    // Starting from 10 coins with a bonus of 25, a counting goal ends at 35 and the others stay at
    // 10.
    EXPECT_EQ(GameSetting::Current_Coins, GetParam().adds ? 35 : 10);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(GoalKinds, BonusCoin,
                         ::testing::Values(CoinCase{1, true}, CoinCase{2, false}, CoinCase{3, true}, CoinCase{5, false},
                                           CoinCase{10, true}, CoinCase{15, true}, CoinCase{16, false}));

class LevelDecor : public testsupport::EngineTest {};

TEST_F(LevelDecor, PraiseChoosesOnlyItsThreeWordsAndHidesAfterTwoSeconds) {
    // A fixed seed makes the forty draws the same on each run, so the check on the set of words
    // cannot pass or fail by luck.
    engine::Random::Seed(7);
    auto* praise = Make<PlayYummy>("Praise");
    std::set<std::string> words;
    for (int i = 0; i < 40; ++i) {
        praise->gameObject()->SetActive(true);
        praise->PlayAnim();
        words.insert(praise->lastWord());
    }
    // Comparing whole sets demands both that each of the three words turns up and that no other
    // does.
    EXPECT_EQ(words, (std::set<std::string>{"good", "tasty", "yummy"}));
    // No frame runs inside the loop, so the two seconds have not begun to pass before this call.
    RunFor(2.05);
    EXPECT_FALSE(praise->gameObject()->activeSelf());
}

TEST_F(LevelDecor, FishSpawnerTakesItsTwoSpotsByTurns) {
    engine::GameObject* group = Object("Fishes");
    engine::GameObject* spawner = Object("Spawner");
    // The list is set on the spawner before the controller is added, so it is already there when
    // the component starts.
    spawner->SetList("objFishPfrefab", {engine::Handle<engine::GameObject>(group)});
    auto* controller = spawner->AddComponent<AnimFishFlyController>();
    std::vector<engine::Vec3> spots;
    // The third turn proves that the spots alternate; two turns alone would also pass if the
    // spawner stayed on the second.
    for (int turn = 0; turn < 3; ++turn) {
        controller->InitAnim();
        spots.push_back(group->transform()->localPosition());
    }
    EXPECT_EQ(spots[0].x, controller->vec1.x);
    EXPECT_EQ(spots[1].x, controller->vec2.x);
    EXPECT_EQ(spots[2].x, controller->vec1.x);
}

// With the defaults the car drives 9 s and stands 5 s, mirrored when it comes from the right.
TEST_F(LevelDecor, CarDrivesAcrossAndStandsFiveSeconds) {
    auto* car = Make<CarDonut>("Car");
    // The side the car comes from is read only after it has run a first frame.
    Frame();
    const bool fromRight = car->fromRight();
    EXPECT_EQ(car->transform()->localScale().x < 0, fromRight);
    RunFor(9.1);
    const float end = fromRight ? car->PosLeft.x : car->PosRight.x;
    EXPECT_NEAR(car->transform()->localPosition().x, end, 1.f);
    // 9.1 and 4.7 seconds make 13.8, just short of the 14 at which driving and standing are over,
    // so the car must still be at its end.
    RunFor(4.7);
    EXPECT_NEAR(car->transform()->localPosition().x, end, 1.f);
}

// The wheels take the car's turn every frame; a wheel swapped for another object, even with
// nothing made or destroyed in between, turns from the next frame, and a destroyed one is left out.
TEST_F(LevelDecor, WheelsTurnWithTheCarAndFollowASwap) {
    auto* car = Make<CarDonut>("Car");
    engine::GameObject* front = Object("Front", car->gameObject());
    engine::GameObject* back = Object("Back", car->gameObject());
    // The spare is a child of the car but not in its wheel list, so it must stay at angle 0 until
    // it is swapped in.
    engine::GameObject* spare = Object("Spare", car->gameObject());
    car->wheels = {engine::Handle<engine::GameObject>(front), engine::Handle<engine::GameObject>(back)};
    auto turn = [](engine::GameObject* go) { return go->transform()->localRotationZ(); };
    Frame();
    const float first = car->x;
    Frame();
    // car->x is the wheels' angle and falls from frame to frame. Without this check the equalities
    // below would also hold for wheels that stand still.
    ASSERT_LT(car->x, first) << "the wheels turn on";
    EXPECT_EQ(turn(front), car->x);
    EXPECT_EQ(turn(back), car->x);
    EXPECT_EQ(turn(spare), 0.f);

    // Replaces the entry in place, so the list keeps its size and only the handle inside it
    // differs.
    car->wheels[1] = engine::Handle<engine::GameObject>(spare);
    const float backStoppedAt = turn(back);
    Frame();
    EXPECT_EQ(turn(spare), car->x) << "the new wheel turns";
    EXPECT_EQ(turn(back), backStoppedAt) << "the old one no longer does";
    EXPECT_EQ(turn(front), car->x);

    engine::Destroy(front);
    Frame();
    Frame();
    // The destroyed wheel keeps its slot with an empty handle; if the slot were erased, index 0
    // would now hold the spare.
    EXPECT_FALSE(car->wheels[0]);
    EXPECT_EQ(turn(spare), car->x) << "the other wheel keeps turning";
}

}  // namespace
