/*
 * Checks the effects that fly likes, dishes, booster icons, food, coins, reward icons and stars
 * across the level canvas, mostly to a counter in the top bar. A test creates an effect, lets time
 * run, and reads positions, scales and active flags at moments chosen around the expected landing.
 * Arrival at the counter shows as a short pulse of the coin icon's scale. Some effects destroy
 * their own object, so tests that expect this keep a handle, which turns false, and do not read
 * the raw pointer afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/BoostpriceEffect.h"
#include "effects/CoinGemEffect.h"
#include "effects/CoinsEffects.h"
#include "effects/CollectingAnimation.h"
#include "effects/DishesEffect.h"
#include "effects/FoodEffect.h"
#include "effects/LikeEffect.h"
#include "effects/StarEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/ui/Canvas.h"
#include "level/flow/TopBar.h"
#include "support/EffectCanvasTest.h"

namespace {

// A level canvas with its top bar, its coin icon and a named path of three points ending on it.
class PickupFlight : public testsupport::EffectCanvasTest {
protected:
    void SetUp() override {
        EffectCanvasTest::SetUp();
        engine::GameObject* barObject = Object("TopBar", canvas, true);
        bar = barObject->AddComponent<TopBar>();
        coinIcon = Object("IconCoins", barObject, true);
        coinIcon->transform()->SetPosition({900, 500, 0});
        bar->iconCoins = engine::Handle<engine::GameObject>(coinIcon);
        engine::GameObject* path = Object("CoinPath", canvas, true);
        // The last point equals the coin icon's position, so an effect that reaches the end of the
        // path is on the counter.
        for (engine::Vec3 p : {engine::Vec3{100, 100, 0}, engine::Vec3{500, 400, 0}, engine::Vec3{900, 500, 0}})
            Object("Point", path, true)->transform()->SetPosition(p);
        Frame();
    }

    // The largest scale the coin icon reaches over `seconds`.
    float CoinIconPeak(double seconds) {
        // The pulse rises and falls back to 1 within the window, so the scale is sampled after
        // each frame and the largest kept. The loop ends only as the engine's time advances, so it
        // must not be called while that time stands still.
        float most = 0.f;
        const double until = engine::Time::timeAsDouble + seconds;
        while (engine::Time::timeAsDouble < until) {
            Frame();
            most = std::max(most, coinIcon->transform()->localScale().x);
        }
        return most;
    }

    TopBar* bar = nullptr;
    engine::GameObject* coinIcon = nullptr;
};

}  // namespace

// A like swells, flies the path onto the counter, bumps it and goes back to rest, hidden.
TEST_F(PickupFlight, ALikeFliesToTheCounterBumpsItAndReturnsHidden) {
    engine::GameObject* likeObject = Object("Like", canvas, true);
    // Hidden before the component is added, so that the path is set by the time the first
    // activation starts the flight.
    likeObject->SetActive(false);
    likeObject->transform()->SetLocalPosition({-200, -100, 0});
    auto* like = likeObject->AddComponent<LikeEffect>();
    like->path = "CoinPath";
    // The second round shows that a finished flight leaves nothing behind: the same object must
    // swell, fly and return again.
    for (int round = 0; round < 2; ++round) {
        likeObject->SetActive(true);
        RunFor(0.25);
        EXPECT_GT(likeObject->transform()->localScale().x, 2.5f) << "round " << round << " swells from scale 1";
        // Together with the 0.25 s above this is 1.65 s, just past the 1.55 s the flight takes, so
        // the counter's pulse is still ahead for the peak check.
        RunFor(1.4);  // swells for 1.1 s, flies for 0.45 s
        EXPECT_FALSE(likeObject->activeSelf()) << "round " << round;
        EXPECT_FLOAT_EQ(likeObject->transform()->localPosition().x, -200.f);
        EXPECT_FLOAT_EQ(likeObject->transform()->localScale().x, 1.f);
        EXPECT_NEAR(CoinIconPeak(1.0), 1.5f, 0.05f) << "round " << round;
        EXPECT_NEAR(coinIcon->transform()->localScale().x, 1.f, 1e-3f);
    }
}

// Without the bar's landing marks the dish still bumps the counter and removes itself.
TEST_F(PickupFlight, ADishLandsOnTheCounterEvenWithoutTheBarsLandingMarks) {
    engine::GameObject* dishObject = Object("Dish", canvas, true);
    auto* dish = dishObject->AddComponent<DishesEffect>();
    dish->path = "CoinPath";
    // The dish destroys itself on landing, so its end is read through this handle.
    engine::Handle<engine::GameObject> held(dishObject);
    Frame();
    EXPECT_FALSE(dishObject->activeSelf()) << "hidden for its first 1.2 s";
    // Just past the 1.2 s of hiding, so the dish is seen in flight. The 0.5 s that follow cover
    // the rest of its way.
    RunFor(1.3);
    EXPECT_TRUE(held && held->activeSelf());
    RunFor(0.5);
    EXPECT_FALSE(held) << "gone once landed";
    EXPECT_NEAR(CoinIconPeak(0.9), 1.5f, 0.05f);
}

TEST_F(PickupFlight, ABoosterIconFliesToItsSlotAndLightsIt) {
    engine::GameObject* slot = Object("X2Coin", bar->gameObject(), true);
    slot->transform()->SetPosition({800, 520, 0});
    // The slot starts dark, so finding it active later proves that the arriving icon lit it.
    slot->SetActive(false);
    bar->x2Coin = engine::Handle<engine::GameObject>(slot);
    engine::GameObject* icon = Object("Boost", canvas, true);
    icon->AddComponent<BoostpriceEffect>()->ID = 1;
    engine::GameObject* unknown = Object("BoostUnknown", canvas, true);
    unknown->transform()->SetPosition({10, 20, 0});
    // Booster 7 has no slot to fly to, so its icon must stay visible and keep its x of 10.
    unknown->AddComponent<BoostpriceEffect>()->ID = 7;
    RunFor(1.1);
    EXPECT_TRUE(slot->activeSelf());
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_TRUE(unknown->activeSelf()) << "an unknown booster stays where it is";
    EXPECT_FLOAT_EQ(unknown->transform()->position().x, 10.f);
}

TEST_F(PickupFlight, FoodFollowsItsPathAndGoesButStaysWithoutOne) {
    engine::GameObject* food = Object("Food", canvas, true);
    auto* flight = food->AddComponent<FoodEffect>();
    flight->pathName = "CoinPath";
    // The flight takes 0.4 s and the test runs 0.5 s, so the food has arrived and removed itself,
    // while the one without a path name has not moved.
    flight->time = 0.4f;
    engine::Handle<engine::GameObject> flying(food);
    engine::GameObject* still = Object("Still", canvas, true);
    still->AddComponent<FoodEffect>();
    still->transform()->SetPosition({33, 44, 0});
    RunFor(0.5);
    EXPECT_FALSE(flying);
    EXPECT_FALSE(still->IsDestroyed());
    EXPECT_FLOAT_EQ(still->transform()->position().x, 33.f);
}

namespace {

// An emitter whose items are small coin templates written for the test.
class CoinBurst : public PickupFlight {
protected:
    void SetUp() override {
        PickupFlight::SetUp();
        emitter = Object("Emitter", canvas, true)->AddComponent<CoinsEffect1>();
        // Both templates are the same, so the tests do not depend on which of them the emitter
        // picks for a coin.
        emitter->_itemPrefab = emitter->_itemPrefab1 = "Effects/CollectCoin";
        single = Object("Single", canvas, true)->AddComponent<CoinsEffect5>();
        single->_itemPrefab = "Effects/CollectCoin";
        Frame();
    }
    int Flying(engine::GameObject* under) {
        int n = 0;
        // Destroyed children are skipped because they can still be in the list, and children
        // without the flight component are not coins.
        for (const auto& child : under->children())
            if (!child->IsDestroyed() && child->GetComponent<CollectingAnimation>()) ++n;
        return n;
    }
    CoinsEffect1* emitter = nullptr;
    CoinsEffect5* single = nullptr;
};

}  // namespace

// A group of three coins takes 0.532 s plus the emission pause; all land and bump the target.
TEST_F(CoinBurst, GroupsOfThreeLandAndBumpTheirTarget) {
    // The emitter registers itself as the shared instance; the test stops here if another one
    // holds that place.
    ASSERT_EQ(CoinsEffect1::_instance.get(), emitter);
    emitter->_emissionRate = 0.2f;
    // Two groups of three make six coins. The first group is complete by 0.6 s, and the second
    // starts at 0.732 s, so at 0.8 s the list holds four.
    emitter->CollectItem(2, coinIcon, 40, "CoinPath", 1.f);
    RunFor(0.05);
    EXPECT_EQ(Flying(emitter->gameObject()), 1) << "the first coin waits 0.1 s";
    RunFor(0.55);
    EXPECT_EQ(Flying(emitter->gameObject()), 3);
    EXPECT_EQ(emitter->_itemList.size(), 3u);
    RunFor(0.2);
    EXPECT_EQ(emitter->_itemList.size(), 4u) << "the second group starts after 0.532 + 0.2 s";
    EXPECT_EQ(emitter->_itemList.front()->Coins, 40);
    EXPECT_NEAR(CoinIconPeak(3.0), 1.5f, 0.05f);
    EXPECT_EQ(Flying(emitter->gameObject()), 0) << "every coin removes itself on arrival";
    // The list keeps an entry for each coin made, even after it has landed and removed itself, so
    // it only grows here: six now, and nine after one more group.
    EXPECT_EQ(emitter->_itemList.size(), 6u);
    emitter->CollectItem(1, coinIcon, 5, "CoinPath", 1.f);
    RunFor(0.7);
    EXPECT_EQ(emitter->_itemList.size(), 9u) << "landed coins are gone, so new ones are made";
}

TEST_F(CoinBurst, NothingIsEmittedForNoCoins) {
    // Zero groups must produce neither coins nor a bump, for the group emitter and the single one
    // alike.
    emitter->CollectItem(0, coinIcon, 10, "CoinPath", 1.f);
    single->CollectItem(0, coinIcon, 10, "CoinPath", 1.f);
    RunFor(1.0);
    EXPECT_TRUE(emitter->_itemList.empty());
    EXPECT_TRUE(single->_itemList.empty());
    EXPECT_NEAR(coinIcon->transform()->localScale().x, 1.f, 1e-3f);
}

TEST_F(CoinBurst, ASingleEmitterDropsASmallStillCopyWhereItIsTapped) {
    single->OnClickEffect({320, 240, 0});
    RunFor(2.0);
    engine::GameObject* copy = nullptr;
    // The copy is placed under the canvas and not under the emitter, so the search goes there.
    // Finding it after two seconds, still at the tapped spot, shows that it neither flies off nor
    // removes itself.
    for (const auto& child : canvas->children())
        if (!child->IsDestroyed() && child->GetComponent<CollectingAnimation>()) copy = child.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->transform()->localScale().x, 0.4f);
    EXPECT_NEAR(copy->transform()->position().x, 320.f, 1e-3f);
}

// A reward icon flies to its counter on real time (the game may be paused under the popup),
// disappears after 0.85 s and is back at its place, hidden, for the next showing.
TEST_F(PickupFlight, ARewardIconFliesOnRealTimeAndGoesBackToItsPlace) {
    engine::GameObject* icon = Object("Heart", canvas, true);
    icon->transform()->SetLocalPosition({50, 60, 0});
    // A scale other than 1 makes the reset visible: the icon shrinks in flight and must come back
    // to 1.2, not to a default.
    icon->transform()->SetLocalScale({1.2f, 1.2f, 1.f});
    auto* effect = icon->AddComponent<CoinGemEffect>();
    Frame();
    // With game time stopped, only an effect that runs on real time can move.
    engine::Time::timeScale = 0.f;
    effect->MoveWithSpeed(1.f, coinIcon->transform());
    RunFor(0.8);
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_LT(icon->transform()->localScale().x, 1.f);
    RunFor(0.1);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.2f);
    // The icon is hidden and has its scale back by 0.9 s, but its position is only checked at 1.1
    // s, because it returns a little later.
    RunFor(0.2);
    EXPECT_FLOAT_EQ(icon->transform()->localPosition().x, 50.f);
    EXPECT_FLOAT_EQ(icon->transform()->localPosition().y, 60.f);
    // The time scale is shared by the whole program, so it is restored for the tests that follow.
    // The checks above are all EXPECTs, so a failing one does not skip this line.
    engine::Time::timeScale = 1.f;
}

namespace {

struct StarCase {
    engine::Vec3 target;
    float swing;  // the star's local x a quarter of the way
};
class StarFlight : public PickupFlight, public ::testing::WithParamInterface<StarCase> {};

}  // namespace

// The star's parent travels to the counter while the star swings away from the counter's side
// and back; both arrive together and the counter pulses.
TEST_P(StarFlight, SwingsOutAndBackAndPulsesTheCounter) {
    const StarCase& c = GetParam();
    // The icon is moved to each row's side before the star exists, so the flight starts with the
    // right target.
    coinIcon->transform()->SetPosition(c.target);
    engine::GameObject* carrier = Object("Stars", canvas, true);
    carrier->transform()->SetPosition({400, 200, 0});
    engine::GameObject* starObject = Object("Star", carrier, true);
    auto* star = starObject->AddComponent<StarEffect>();
    star->target = engine::Handle<engine::GameObject>(coinIcon);
    star->time = 1.f;
    RunFor(0.25);
    // A quarter of the 1 s flight has passed. The swing is read in local coordinates, which leaves
    // out the distance the parent has travelled meanwhile.
    EXPECT_NEAR(starObject->transform()->localPosition().x, c.swing, 5.f);
    RunFor(0.8);
    EXPECT_FALSE(starObject->activeSelf());
    EXPECT_NEAR(carrier->transform()->position().x, c.target.x, 0.5f);
    EXPECT_NEAR(starObject->transform()->localPosition().x, 0.f, 0.5f);
    EXPECT_NEAR(CoinIconPeak(0.5), 1.5f, 0.05f);
}

// The parent starts at x 400. A counter to the right at 900 swings the star left to -230, and one
// to the left at 100 swings it right to 200. A counter straight above, at the same x, counts as
// left and also gives 200.
INSTANTIATE_TEST_SUITE_P(Sides, StarFlight,
                         ::testing::Values(StarCase{{900, 500, 0}, -230.f}, StarCase{{100, 500, 0}, 200.f},
                                           StarCase{{400, 600, 0}, 200.f}));
