// The level top bar's small animations: the goal icons bounce into place when the goal popup's icons
// land, the goal icon nods each time a coin or dish effect reaches it, and a paying combo's label
// springs up and goes.
#include <any>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "level/flow/TopBar.h"
#include "support/EffectCanvasTest.h"

namespace {

// A bar with the three goal icons, as the level's template lays them out.
class TopBarAnimations : public testsupport::EffectCanvasTest {
protected:
    void SetUp() override {
        EffectCanvasTest::SetUp();
        engine::GameObject* holder = Object("TopBar", canvas, true);
        for (const char* icon : {"IconGoal", "IconMode", "IconCondition"}) Object(icon, holder, true);
        Object("Coins", Object("Combo", holder, true), true)->AddComponent<engine::Text>();
        bar = holder->AddComponent<TopBar>();
        Frame();
    }
    TopBar* bar = nullptr;
    // The largest scale the icon reaches over `seconds`, frame by frame.
    float PeakScale(engine::GameObject* icon, double seconds) {
        float peak = icon->transform()->localScale().x;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            Frame();
            peak = std::max(peak, icon->transform()->localScale().x);
        }
        return peak;
    }
};

struct LandingCase { const char* name; EventName event; int condition; };
void PrintTo(const LandingCase& c, std::ostream* os) { *os << c.name; }
class GoalIconLands : public TopBarAnimations, public ::testing::WithParamInterface<LandingCase> {};

// A landed icon shows, grows to half again its size and settles back on its own size.
TEST_P(GoalIconLands, BouncesIntoItsOwnSize) {
    const LandingCase c = GetParam();
    GameSetting::Condition_Level = c.condition;
    engine::GameObject* icon = c.event == EventName::ScaleIconConditionTopbar ? bar->iconFinish.get()
                               : c.event == EventName::ScaleIconModeTopbar   ? bar->IconTypeLevel.get()
                                                                              : bar->iconCoins.get();
    ASSERT_NE(icon, nullptr);
    icon->SetActive(false);
    auto& bus = EventDispatcher::Instance();
    if (c.event == EventName::ScaleIconConditionTopbar) bus.Dispatch<EventName::ScaleIconConditionTopbar>();
    else if (c.event == EventName::ScaleIconModeTopbar) bus.Dispatch<EventName::ScaleIconModeTopbar>();
    else bus.Dispatch<EventName::ScaleIcontyleTopbar>();
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_NEAR(PeakScale(icon, 0.4), 1.5f, 0.05f);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.f);
}

INSTANTIATE_TEST_SUITE_P(Icons, GoalIconLands,
                         ::testing::Values(LandingCase{"GoalKind", EventName::ScaleIcontyleTopbar, 0},
                                           LandingCase{"Mode", EventName::ScaleIconModeTopbar, 0},
                                           LandingCase{"Condition", EventName::ScaleIconConditionTopbar, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two landings in quick succession leave the icon at its own size, not at a bounce's peak.
TEST_F(TopBarAnimations, RepeatedLandingsSettleOnTheOwnSize) {
    engine::GameObject* icon = bar->iconCoins.get();
    ASSERT_NE(icon, nullptr);
    EventDispatcher::Instance().Dispatch<EventName::ScaleIcontyleTopbar>();
    RunFor(0.1);
    EventDispatcher::Instance().Dispatch<EventName::ScaleIcontyleTopbar>();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.f);
}

// Each landing coin nods the goal icon to 1.2 and back, and counts its coins.
TEST_F(TopBarAnimations, LandingCoinsNodTheGoalIcon) {
    engine::GameObject* icon = bar->iconCoins.get();
    ASSERT_NE(icon, nullptr);
    icon->SetActive(true);
    EventDispatcher::Instance().Dispatch<EventName::CompCoinFoodGamePlay>(7);
    EXPECT_NEAR(PeakScale(icon, 0.3), 1.2f, 0.03f);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.f);
    EXPECT_EQ(bar->_totalValue, 7);
}

// A paying combo's label springs from 70 % to full size with its coins, and hides 0.7 s later.
TEST_F(TopBarAnimations, ComboLabelSpringsUpAndGoes) {
    GameSetting::CoinCombo3 = 5;
    for (int i = 0; i < 3; ++i) bar->UpdateClockCombo(nullptr, {0, 0, 0});
    ASSERT_TRUE(bar->txtCoinCombo);
    engine::GameObject* label = bar->txtCoinCombo->gameObject();
    EXPECT_EQ(bar->txtCoinCombo->text(), "+5");
    EXPECT_FLOAT_EQ(label->transform()->localScale().x, 0.7f);
    RunFor(0.15);
    EXPECT_NEAR(label->transform()->localScale().x, 1.f, 0.01f);
    EXPECT_TRUE(label->activeSelf());
    RunFor(0.6);
    EXPECT_FALSE(label->activeSelf());
}

}  // namespace
