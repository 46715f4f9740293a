/*
 * Frame-driven checks of small UI effects on a test canvas: a timed coin label, flights along a
 * path, press and pulse scaling, a fading bubble and the upgrade reward popup. The tests build
 * their objects, run the clock with Frame or RunFor, and read scale, alpha, text or active state
 * at moments around an expected change. Some effects follow game time and others real time, which
 * is told apart by setting timeScale to 0 and back to 1. The claim test also compares the coin
 * count of the current world before and after.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "effects/PathFlights.h"
#include "effects/PressFeedback.h"
#include "effects/UIRewardHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EffectCanvasTest.h"

namespace {

using SmallEffects = testsupport::EffectCanvasTest;

struct ComboCase {
    int world;
    bool atlasLoaded;
    const char* sprite;
};
class ComboCoinLabel : public SmallEffects, public ::testing::WithParamInterface<ComboCase> {};

}  // namespace

// The combo's coin bonus shows from 0.4 s to 1.5 s after the effect is made, with the world's coin.
TEST_P(ComboCoinLabel, ShowsTheBonusForAMomentWithTheWorldsCoin) {
    const ComboCase& c = GetParam();
    GameSetting::IDWorldMap = c.world;
    GameSetting::ButtonMapAtlas = c.atlasLoaded ? "AslatFolder/ButtonMap" : "";
    engine::GameObject* effect = Object("ComboEffect3", canvas, true);
    engine::GameObject* coin = Object("Coin", effect, true);
    auto* image = coin->AddComponent<engine::Image>();
    image->SetSprite("Effects/CoinFly");
    coin->SetActive(false);
    engine::GameObject* labelObject = Object("Label", effect, true);
    auto* label = labelObject->AddComponent<engine::Text>();
    labelObject->SetActive(false);
    auto* combo = effect->AddComponent<FlyEffectComobo>();
    combo->imgCoin = engine::Handle<engine::Image>(image);
    combo->txtNumCombo = engine::Handle<engine::Text>(label);
    combo->numCombo = 50;
    // The sample times bracket the limits: 0.35 s is before 0.4, 0.45 s is after it, and 1.55 s is
    // past 1.5.
    RunFor(0.35);
    EXPECT_FALSE(labelObject->activeSelf());
    RunFor(0.1);
    EXPECT_TRUE(labelObject->activeSelf());
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_EQ(label->text(), "+ 50");
    EXPECT_EQ(image->sprite(), c.sprite);
    RunFor(1.1);
    EXPECT_FALSE(labelObject->activeSelf());
    EXPECT_FALSE(coin->activeSelf());
}

// Worlds 2 and 3 share one coin sprite. With no atlas loaded the image keeps the sprite it was
// given, even though the world is 2.
INSTANTIATE_TEST_SUITE_P(Worlds, ComboCoinLabel,
                         ::testing::Values(ComboCase{1, true, "AslatFolder/ButtonMap/Ui_topbarmap_coin"},
                                           ComboCase{2, true, "AslatFolder/ButtonMap/Ui_topbarmap_coin2"},
                                           ComboCase{3, true, "AslatFolder/ButtonMap/Ui_topbarmap_coin2"},
                                           ComboCase{2, false, "Effects/CoinFly"}));

// An object flies its path, pulses its target and goes; without a path it stays where it is.
TEST_F(SmallEffects, ACounterFlightPulsesItsTargetOrStaysWithoutAPath) {
    engine::GameObject* path = Object("ToCounter", canvas, true);
    for (float x : {100.f, 400.f}) Object("Point", path, true)->transform()->SetPosition({x, 300, 0});
    engine::GameObject* counter = Object("Counter", canvas, true);
    engine::GameObject* flyer = Object("Flyer", canvas, true);
    auto* flight = flyer->AddComponent<DestroyObject>();
    flight->path = "ToCounter";
    flight->_target = engine::Handle<engine::GameObject>(counter);
    // A handle tests false once its object is destroyed, so the end of the flight can be checked
    // without touching the flyer pointer.
    engine::Handle<engine::GameObject> flying(flyer);
    engine::GameObject* lost = Object("Lost", canvas, true);
    lost->AddComponent<DestroyObject>()->path = "NoSuchPath";
    // By 1.3 s the flight is over and the counter is swollen to 1.5; 0.6 s later it is back at 1.
    RunFor(1.3);
    EXPECT_FALSE(flying);
    EXPECT_NEAR(counter->transform()->localScale().x, 1.5f, 0.01f);
    RunFor(0.6);
    EXPECT_NEAR(counter->transform()->localScale().x, 1.f, 0.01f);
    EXPECT_FALSE(lost->IsDestroyed());
}

// The jelly squash is relative to the resting size and plays on real time, under a stopped game.
TEST_F(SmallEffects, AClickSquashIsRelativeToTheRestingSizeAndRunsWhilePaused) {
    engine::GameObject* button = Object("Button", canvas, true);
    // A resting scale of 2 separates relative from absolute sizes: the widest x is 2 * 1.08 = 2.16
    // and the flattest y is 2 * 0.94 = 1.88.
    button->transform()->SetLocalScale({2.f, 2.f, 1.f});
    button->AddComponent<engine::Image>();
    auto* click = button->AddComponent<UIClickHandle>();
    // A frame has to pass before the tap, because the click component must have its eventTrigger
    // by then.
    Frame();
    ASSERT_TRUE(click->eventTrigger);
    engine::Time::timeScale = 0.f;
    ASSERT_TRUE(driver->Tap(button));
    // Both start outside the range the button reaches, so the first frame replaces them.
    float widest = 0.f, flattest = 10.f;
    for (int i = 0; i < 9; ++i) {  // the first step
        Frame();
        widest = std::max(widest, button->transform()->localScale().x);
        flattest = std::min(flattest, button->transform()->localScale().y);
    }
    EXPECT_NEAR(widest, 2.16f, 0.01f);
    EXPECT_NEAR(flattest, 1.88f, 0.01f);
    RunFor(0.4);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 2.f);
    EXPECT_FLOAT_EQ(button->transform()->localScale().y, 2.f);
    engine::Time::timeScale = 1.f;
}

TEST_F(SmallEffects, ABubbleBouncesAndIsFullyTransparentASecondAfterItsLastStep) {
    engine::GameObject* bubble = Object("Bubble", canvas, true);
    auto* image = bubble->AddComponent<engine::Image>();
    bubble->SetActive(false);
    // Added while the bubble is inactive, so the times count from the SetActive(true) below: 0.2 s
    // for the bounce, 0.6 s for a fade still under way, 1.45 s for full transparency.
    bubble->AddComponent<UIBubbleAnimation>();
    bubble->SetActive(true);
    RunFor(0.2);
    EXPECT_NEAR(bubble->transform()->localScale().x, 1.1f, 0.01f);
    RunFor(0.4);
    EXPECT_GT(image->color().a, 0.3f) << "fading since the last step began";
    RunFor(0.85);
    EXPECT_NEAR(image->color().a, 0.f, 1e-3f);
    EXPECT_NEAR(bubble->transform()->localScale().x, 1.f, 0.01f);
}

TEST_F(SmallEffects, APulsingButtonHoldsStillWhileTheGameIsStoppedAndSettlesWhenSwitchedOff) {
    engine::GameObject* button = Object("Play", canvas, true);
    button->AddComponent<UIEffectButton>();
    RunFor(0.5);
    const float moving = button->transform()->localScale().x;
    EXPECT_GT(moving, 1.f);
    engine::Time::timeScale = 0.f;
    // Unlike the click squash, this pulse follows game time, so half a second at timeScale 0 must
    // leave the scale exactly where it was.
    RunFor(0.5);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, moving);
    engine::Time::timeScale = 1.f;
    // No frame runs between off and on. The size caught in mid-pulse, above 1, must not become the
    // new resting size, or the scale would not settle at 1.
    button->SetActive(false);
    button->SetActive(true);
    RunFor(1.1);
    EXPECT_NEAR(button->transform()->localScale().x, 1.f, 1e-3f);
}

namespace {

class UpgradeReward : public SmallEffects {
protected:
    // The base SetUp has to run first, as the popup is placed on its canvas. A failed ASSERT in
    // here skips the test body, so the tests can use reward without a null check.
    void SetUp() override {
        SmallEffects::SetUp();
        Make<DataManager>("DataManager");
        engine::GameObject* popup = engine::Prefabs::Instantiate("Prefabs/UpgradeReward", canvas->transform());
        ASSERT_NE(popup, nullptr);
        reward = popup->GetComponent<UIRewardHandle>();
        ASSERT_NE(reward, nullptr);
    }
    int Coins() const { return GameConstan::GetCoin(false, GameSetting::IDWorldMap); }
    UIRewardHandle* reward = nullptr;
};

}  // namespace

// A claim grants the reward exactly once and closes; showing it again replays the whole sequence.
TEST_F(UpgradeReward, AClaimGrantsTheRewardOnceAndShowingAgainReplays) {
    const int before = Coins();
    // The second round uses the same popup after it closed itself, so OnRewardUpgrade has to hide
    // the button again, show the popup and allow a new claim.
    for (int round = 1; round <= 2; ++round) {
        reward->OnRewardUpgrade(2);
        EXPECT_EQ(reward->txtNumCoinIAP->text(), "+100");
        EXPECT_FALSE(reward->btnOK->activeSelf()) << "the button waits for the amount to pop";
        RunFor(0.5);
        ASSERT_TRUE(reward->btnOK->activeSelf()) << "round " << round;
        EXPECT_NEAR(reward->groupReward->transform()->localPosition().y, 69.f, 0.5f);
        ASSERT_TRUE(driver->Tap(reward->btnOK.get()));
        reward->OnClickClaimButton();  // a second tap in the same moment
        Frame();
        EXPECT_FALSE(reward->gameObject()->activeSelf());
        // A double payment would show as 200 more in round 1, where exactly 100 is expected.
        EXPECT_EQ(Coins(), before + 100 * round);
    }
}

TEST_F(UpgradeReward, ProgressOfAnotherKindLeavesTheAmountAsItWas) {
    // The odd amount marks the text as untouched. Kind 5 is stored in idtype but leaves the text
    // alone, while kind 1 rewrites it to +100.
    reward->txtNumCoinIAP->SetText("+7");
    reward->OnRewardProgress(5);
    EXPECT_EQ(reward->idtype, 5);
    EXPECT_EQ(reward->txtNumCoinIAP->text(), "+7");
    reward->OnRewardProgress(1);
    EXPECT_EQ(reward->txtNumCoinIAP->text(), "+100");
}
