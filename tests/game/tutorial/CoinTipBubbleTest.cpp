/*
 * Plays the coin tip effect on a canvas and follows it from the coin burst to the faded bubble.
 * Each test instantiates the tip prefab, starts it with RunAnimCoinTips() and then steps frames to
 * look at it between phases. The tips tutorial flag in the data manager decides whether the bubble
 * follows the burst directly or waits for a tutorial step, so tests about other things mark it
 * done first. The last suite checks how restaurant and seat choose the sorting layer and orders.
 */
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "effects/ItemCoinTipDW.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "support/EffectCanvasTest.h"
#include "tutorial/TutorialManage.h"

namespace {

// The level's tip object on a canvas, as the level's controller builds it.
class CoinTipBubble : public testsupport::EffectCanvasTest {
protected:
    // The data manager must exist before a tip plays, because the tests store the tutorial flag
    // through it.
    void SetUp() override {
        EffectCanvasTest::SetUp();
        data = Make<DataManager>("DataManager");
    }
    // Gives null when the prefab cannot be instantiated, so callers assert on the result before
    // using it.
    ItemCoinTipDW* Tip() {
        engine::GameObject* tip = engine::Prefabs::Instantiate("Prefabs/Boot/CoinTipsDW", canvas->transform());
        return tip ? tip->GetComponent<ItemCoinTipDW>() : nullptr;
    }
    static engine::GameObject* Burst(ItemCoinTipDW* tip) { return tip->animcoinTips->gameObject(); }
    // The fade is read from the bubble's canvas group, while the object itself may stay active.
    static float Alpha(ItemCoinTipDW* tip) { return tip->bupbble->GetComponent<engine::CanvasGroup>()->alpha(); }

    DataManager* data = nullptr;
};

// One amount of tips: isMin picks the burst animation and the speed it plays at.
struct TipCase {
    bool isMin;
    const char* animation;
    float timeScale;
};
class TipSizes : public CoinTipBubble, public ::testing::WithParamInterface<TipCase> {};

}  // namespace

// The coins burst first, hidden until then; the bubble then wobbles, rises 150 and fades out.
TEST_P(TipSizes, BurstThenBubbleThatRisesAndFades) {
    const TipCase& c = GetParam();
    // Marks the tips tutorial as done; otherwise the bubble could be held back and the timings
    // below would not apply.
    data->SetTutorial("TUTORIAL_TIPS", 1);
    ItemCoinTipDW* tip = Tip();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(Burst(tip)->activeSelf()) << "hidden until it plays";
    tip->RunAnimCoinTips(c.isMin, false);
    Frame();
    EXPECT_TRUE(Burst(tip)->activeSelf());
    EXPECT_EQ(tip->animcoinTips->animationName(), c.animation);
    EXPECT_FLOAT_EQ(tip->animcoinTips->timeScale, c.timeScale);
    // The length comes from the skeleton itself, so the waits below follow the art instead of a
    // fixed number.
    const float length = tip->animcoinTips->AnimationDuration(c.animation);
    // Taken while the burst is still playing, before the bubble starts to rise.
    const float restY = tip->bupbble->transform()->localPosition().y;
    // The small margin steps past the end of the burst, when the coins are hidden but the bubble
    // has not begun to fade.
    RunFor(length + 0.05);
    EXPECT_FALSE(Burst(tip)->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(tip), 1.f);
    // By now the rise, the fade and the wobble have all ended, so the scale must be back at 1.
    RunFor(0.8);
    EXPECT_NEAR(tip->bupbble->transform()->localPosition().y, restY + 150.f, 0.5f);
    EXPECT_NEAR(Alpha(tip), 0.f, 1e-3f);
    EXPECT_NEAR(tip->bupbble->transform()->localScale().x, 1.f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Amounts, TipSizes,
                         ::testing::Values(TipCase{true, "coin_2", 1.1f}, TipCase{false, "coin_1", 1.45f}));

// Until the tips tutorial is done, the bubble waits for the step that explains it to close.
TEST_F(CoinTipBubble, TheFirstTipWaitsForItsTutorialStep) {
    auto* tutorial = Make<TutorialManage>("TutorialManage");
    ItemCoinTipDW* tip = Tip();
    ASSERT_NE(tip, nullptr);
    tip->RunAnimCoinTips(false, false);
    // Lets the tip play for a second before the step opens, so the tip is the first to start.
    RunFor(1.0);
    tutorial->isTutorial = true;
    // Long enough for the burst to have ended if nothing held it.
    RunFor(4.0);
    EXPECT_TRUE(Burst(tip)->activeSelf()) << "held while the step shows";
    tutorial->isTutorial = false;
    // Waits one more burst length after the step closes; by then the coins are hidden and the
    // bubble is showing.
    RunFor(tip->animcoinTips->AnimationDuration("coin_1"));
    EXPECT_FALSE(Burst(tip)->activeSelf());
    EXPECT_TRUE(tip->bupbble->activeSelf());
}

struct OrderCase {
    int restaurant;
    bool isPosMachine;
    // Null means that the coins keep the layer the template came with.
    const char* coinsLayer;
    int coinsOrder;
    int bubbleOrder;
};
class TipDrawOrder : public CoinTipBubble, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TipDrawOrder, FollowsTheSeatAndTheRestaurant) {
    const OrderCase& c = GetParam();
    data->SetTutorial("TUTORIAL_TIPS", 1);
    GameSetting::IDRestaurant = c.restaurant;
    ItemCoinTipDW* tip = Tip();
    ASSERT_NE(tip, nullptr);
    // Must be read before the tip runs, since running it may change the layer. The template may
    // lack a canvas, but after the run one is required.
    const auto* templateCoins = Burst(tip)->GetComponent<engine::Canvas>();
    const std::string layerBefore = templateCoins ? templateCoins->sortingLayerName() : "";
    tip->RunAnimCoinTips(false, c.isPosMachine);
    Frame();
    const auto* coins = Burst(tip)->GetComponent<engine::Canvas>();
    const auto* bubble = tip->bupbble->GetComponent<engine::Canvas>();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->sortingLayerName(), c.coinsLayer ? std::string(c.coinsLayer) : layerBefore);
    EXPECT_EQ(coins->sortingOrder(), c.coinsOrder);
    EXPECT_EQ(bubble->sortingOrder(), c.bubbleOrder);
}

// In restaurant 4 the seat matters: the coins get order 1 at the POS machine and 2 elsewhere, with
// the bubble at 2 both times. In restaurant 8 both seats give the same result.
INSTANTIATE_TEST_SUITE_P(Seats, TipDrawOrder,
                         ::testing::Values(OrderCase{1, true, nullptr, 0, 0}, OrderCase{3, true, nullptr, 2, 0},
                                           OrderCase{8, true, "TableTop", 3, 0},
                                           // the template's own order stays in the other restaurants
                                           OrderCase{4, true, nullptr, 1, 2}, OrderCase{4, false, nullptr, 2, 2},
                                           OrderCase{8, false, "TableTop", 3, 0}));
