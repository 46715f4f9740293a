// The shared interface operations: alpha, counting numbers, click binding, reward sprites, app events.
#include <gtest/gtest.h>

#include "core/constants/GameSupportUI.h"
#include "core/constants/GetSpriteBoost.h"
#include "core/state/GameSetting.h"
#include "engine/input/PointerEvents.h"
#include "engine/loop/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/SocialNetwork.h"
#include "support/EngineTest.h"

namespace {

using GameSupport::GameSupportUI;

// Checks the shared interface helpers on small objects built in each test, along with the reward
// sprite lookup and app event logging. Timed effects are advanced with RunFor, and clicks are
// delivered straight to the trigger. Several tests steer the code through static state such as the
// time scale, the current world and the social network's ready flag.
class UiSupport : public testsupport::EngineTest {};

TEST_F(UiSupport, AlphaChangesOnlyTheAlpha) {
    auto* image = Make<engine::Image>("Image");
    // Four different channel values, so a swapped or overwritten channel would show in the
    // comparison.
    image->SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    GameSupportUI::OnSetAlphaImage(image, 0);
    EXPECT_EQ(image->color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.f}));
    auto* text = Make<engine::Text>("Text");
    text->SetColor({0.1f, 0.2f, 0.3f, 0.f});
    GameSupportUI::OnSetAlphaText(text, 1);
    EXPECT_EQ(text->color(), (engine::Color{0.1f, 0.2f, 0.3f, 1.f}));
}

TEST_F(UiSupport, CountEffectRunsItsTimeInRealTimeThenCallsBack) {
    auto* text = Make<engine::Text>("Count");
    int calls = 0;
    engine::Time::timeScale = 0.f;  // counting goes on while the game is paused
    GameSupportUI::OnPlayCountEffect(10, 20, 1.f, text, "x", " coins", [&] { ++calls; });
    RunFor(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(text->text().substr(0, 1), "x");
    // Brings the total to 1.1 s, just past the 1 s duration, so the final number and the single
    // callback are both due.
    RunFor(0.6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(text->text(), "x20 coins");
    // The time scale is static, so it is put back; failed EXPECT checks don't leave the test
    // early, so this line is still reached.
    engine::Time::timeScale = 1.f;
}

TEST_F(UiSupport, CountEffectBetweenEqualNumbersStillTakesItsTime) {
    auto* text = Make<engine::Text>("Count");
    int calls = 0;
    // With nothing to count, the callback still waits out the 0.5 s: none at 0.3 s, one by 0.6 s.
    GameSupportUI::OnPlayCountEffect(5, 5, 0.5f, text, "", "", [&] { ++calls; });
    RunFor(0.3);
    EXPECT_EQ(calls, 0);
    RunFor(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(text->text(), "5");
}

TEST_F(UiSupport, InitButtonKeepsAnExistingClickHandler) {
    auto* trigger = Make<engine::EventTrigger>("Trigger");
    int first = 0, second = 0;
    GameSupportUI::OnInitButton(trigger, [&] { ++first; });
    // The second binding is dropped, neither replacing the first nor adding to it, so one click
    // gives 1 and 0.
    GameSupportUI::OnInitButton(trigger, [&] { ++second; });
    engine::PointerEventData click;
    trigger->OnPointerClick(click);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(UiSupport, RewardSpriteTakesTheWorldsCoin) {
    auto* sprites = Make<GetSpriteBoost>("Sprites");
    EXPECT_EQ(GetSpriteBoost::Instance(), sprites);
    // Sixteen entries make 15 the last valid index; 40 lies past the end and gives an empty name.
    for (int i = 0; i < 16; ++i) sprites->LstSprBoost.push_back("reward" + std::to_string(i));
    sprites->SprCoin = {"coin_w1", "coin_w2", "coin_w3"};
    GameSetting::IDWorldMap = 2;
    // Id 14 skips the reward list and takes the coin by world, counted from 1: world 2 gives
    // "coin_w2", not "reward14".
    EXPECT_EQ(sprites->GetSprite(14), "coin_w2");
    EXPECT_EQ(sprites->GetSprite(15), "reward15");
    EXPECT_EQ(sprites->GetSprite(40), "");
    // World 9 has no entry among the three coins, so the result is empty rather than a fallback to
    // "reward14".
    GameSetting::IDWorldMap = 9;
    EXPECT_EQ(sprites->GetSprite(14), "");

    // A later object doesn't take over the instance, and isn't promoted when the first one is
    // destroyed.
    auto* second = Make<GetSpriteBoost>("Second");
    EXPECT_EQ(GetSpriteBoost::Instance(), sprites);
    engine::DestroyImmediate(sprites->gameObject());
    EXPECT_EQ(GetSpriteBoost::Instance(), nullptr);
    (void)second;
}

TEST_F(UiSupport, AppEventsWaitForTheSocialNetwork) {
    // Logged before the network is ready, this event is dropped rather than queued: after the
    // second call the list holds one event, not two.
    GameSupportUI::OnLogEvent("level_win", 12);
    EXPECT_TRUE(SocialNetwork::appEvents().empty());
    SocialNetwork::isInitialized = true;
    GameSupportUI::OnLogEvent("level_win", 12);
    ASSERT_EQ(SocialNetwork::appEvents().size(), 1u);
    const SocialNetworkAppEvent& event = SocialNetwork::appEvents()[0];
    EXPECT_EQ(event.name, "level_win");
    // The sum value is 1 per event; the 12 travels as text in a parameter named after the event.
    EXPECT_EQ(event.valueToSum, 1.f);
    EXPECT_EQ(event.parameters, (std::map<std::string, std::string>{{"level_win", "12"}}));
}

}  // namespace
