// The top bar's combo chain: serves in quick succession pay coins from the third one on.
#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "data/store/DataManager.h"
#include "effects/PathFlights.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/CustomerObject.h"
#include "support/LevelFixture.h"
#include "tutorial/MoreTutorialBase.h"

namespace {

class TopBarCombo : public testsupport::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        GameSetting::CoinCombo3 = 5;
        GameSetting::CoinCombo4 = 8;
        GameSetting::CoinCombo5 = 12;
        GameSetting::CoinCombo6 = 16;
        GameSetting::CoinCombo7 = 20;
        GameSetting::CoinCombo8 = 25;
        GameSetting::Time_Combo = 3.f;
        Build();
    }
    void Serves(int n) {
        for (int i = 0; i < n; ++i) bar->UpdateClockCombo(nullptr, {0, 0, 0});
    }
};

struct ChainCase { int serves; int coins; int chain; };
class ComboPay : public TopBarCombo, public ::testing::WithParamInterface<ChainCase> {};

// Each serve in time pays what its place in the chain pays; a ninth starts again at one.
TEST_P(ComboPay, ChainInTimePaysItsCombos) {
    const ChainCase c = GetParam();
    Serves(c.serves);
    EXPECT_EQ(GameSetting::Coins_Combo, c.coins);
    EXPECT_EQ(GameSetting::Current_Coins, c.coins);
    EXPECT_EQ(bar->CountCombo, c.chain);
}

INSTANTIATE_TEST_SUITE_P(Chains, ComboPay, ::testing::Values(
    ChainCase{1, 0, 1}, ChainCase{2, 0, 2}, ChainCase{3, 5, 3}, ChainCase{4, 13, 4},
    ChainCase{6, 41, 6}, ChainCase{8, 86, 8}, ChainCase{9, 86, 1}, ChainCase{11, 91, 3}));

// The chain ends when its clock has drained; the next serve is a first one again.
TEST_F(TopBarCombo, ChainEndsWhenTheClockDrains) {
    Serves(2);
    RunFor(2.5);
    EXPECT_TRUE(bar->isCombo) << "the clock has not run out yet";
    RunFor(0.6);
    EXPECT_FALSE(bar->isCombo);
    EXPECT_EQ(bar->CountCombo, 0);
    Serves(1);
    EXPECT_EQ(bar->CountCombo, 1);
    EXPECT_EQ(GameSetting::Coins_Combo, 0);
}

// A paused level keeps the chain's clock where it was.
TEST_F(TopBarCombo, PauseHoldsTheClock) {
    Serves(3);
    GameSetting::isOnPause = true;
    RunFor(10);
    GameSetting::isOnPause = false;
    EXPECT_TRUE(bar->isCombo);
    Serves(1);
    EXPECT_EQ(GameSetting::Coins_Combo, 5 + 8);
}

// The combo effects under `cus` that are still alive.
std::vector<engine::GameObject*> EffectsUnder(engine::GameObject* cus) {
    std::vector<engine::GameObject*> found;
    for (int i = 0; i < cus->transform()->childCount(); ++i) {
        engine::GameObject* child = cus->transform()->GetChild(i)->gameObject();
        if (child->name().rfind("ComboEffect", 0) == 0) found.push_back(child);
    }
    return found;
}

class ComboEffect : public TopBarCombo {
protected:
    void SetUp() override {
        TopBarCombo::SetUp();
        Make<DataManager>("DataManager");
        GameSettingTutorial::SetTutorial("TUTORIAL_MAX_COMBO", 1);
        cus = Seated(1)->gameObject();
    }
    void ServeAt(int n, engine::Vec3 at = {300, 200, 0}) {
        for (int i = 0; i < n; ++i) bar->UpdateClockCombo(cus, at);
    }
    engine::GameObject* cus = nullptr;
};

struct EffectCase { int serves; int coins; };
void PrintTo(const EffectCase& c, std::ostream* os) { *os << "combo " << c.serves; }
class ComboEffectShown : public ComboEffect, public ::testing::WithParamInterface<EffectCase> {};

// A paying combo shows its own effect under the served customer, playing "+n", whose coin label
// reads the combo's coins from 0.4 s to 1.5 s; the effect then goes.
TEST_P(ComboEffectShown, ShowsTheCombosCoinsAndGoes) {
    const EffectCase c = GetParam();
    ServeAt(c.serves);
    RunFor(0.02);  // the chain's earlier effects go at the end of the frame
    auto effects = EffectsUnder(cus);
    ASSERT_EQ(effects.size(), 1u);
    engine::GameObject* effect = effects.front();
    EXPECT_EQ(effect->name(), "ComboEffect" + std::to_string(c.serves));
    EXPECT_TRUE(effect->activeSelf());
    ASSERT_TRUE(bar->animMaxCombo);
    EXPECT_EQ(bar->animMaxCombo->gameObject(), effect);
    auto entry = bar->animMaxCombo->animationState().GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animationName(), "+" + std::to_string(c.serves));
    EXPECT_FLOAT_EQ(effect->transform()->position().y, bar->posCombo->position().y);
    auto* fly = effect->GetComponentInChildren<FlyEffectComobo>(true);
    ASSERT_TRUE(fly && fly->txtNumCombo);
    EXPECT_FALSE(fly->txtNumCombo->gameObject()->activeSelf());
    RunFor(0.45);
    EXPECT_TRUE(fly->txtNumCombo->gameObject()->activeSelf());
    EXPECT_EQ(fly->txtNumCombo->text(), "+ " + std::to_string(c.coins));
    RunFor(1.1);
    EXPECT_FALSE(fly->txtNumCombo->gameObject()->activeSelf());
    RunFor(0.6);
    EXPECT_TRUE(EffectsUnder(cus).empty());
}

INSTANTIATE_TEST_SUITE_P(Combos, ComboEffectShown,
                         ::testing::Values(EffectCase{3, 5}, EffectCase{5, 12}, EffectCase{8, 25}));

// The first two serves of a chain pay nothing and show no effect.
TEST_F(ComboEffect, NoEffectBeforeTheThirdServe) {
    ServeAt(2);
    EXPECT_TRUE(EffectsUnder(cus).empty());
    EXPECT_FALSE(bar->animMaxCombo);
}

// Each paying serve replaces the chain's previous effect, so one shows at a time, raised above
// the dish it was served to.
TEST_F(ComboEffect, NextComboReplacesTheLastEffect) {
    ServeAt(3, {300, 200, 0});
    ServeAt(1, {300, 200, 0});
    RunFor(0.05);
    auto effects = EffectsUnder(cus);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects.front()->name(), "ComboEffect4");
    EXPECT_GT(effects.front()->transform()->position().y, 200.f);
}

// The max-combo lesson holds the full chain's effect still, and it stays on screen until the
// lesson lets it go again.
TEST_F(TopBarCombo, MaxComboLessonFreezesTheEffect) {
    ui->ObjectTut = engine::Handle<engine::GameObject>(Object("ObjectTut", gameplay, true));
    engine::GameObject* cus = Seated(1)->gameObject();
    for (int i = 0; i < 8; ++i) bar->UpdateClockCombo(cus, {300, 200, 0});
    ASSERT_TRUE(bar->animMaxCombo);
    EXPECT_FLOAT_EQ(bar->animMaxCombo->timeScale, 1.f) << "it plays for the first half second";
    RunFor(0.6);
    ASSERT_TRUE(bar->animMaxCombo);
    EXPECT_FLOAT_EQ(bar->animMaxCombo->timeScale, 0.f);
    RunFor(5);
    ASSERT_EQ(EffectsUnder(cus).size(), 1u) << "a frozen effect stays";
    bar->animMaxCombo->timeScale = 1.f;
    RunFor(0.1);
    EXPECT_TRUE(EffectsUnder(cus).empty());
}

// A lesson that ends without letting the effect go (its key recorded) does not leave it on screen.
TEST_F(TopBarCombo, RecordedLessonReleasesAFrozenEffect) {
    Make<DataManager>("DataManager");
    ui->ObjectTut = engine::Handle<engine::GameObject>(Object("ObjectTut", gameplay, true));
    engine::GameObject* cus = Seated(1)->gameObject();
    for (int i = 0; i < 8; ++i) bar->UpdateClockCombo(cus, {300, 200, 0});
    RunFor(3);
    ASSERT_EQ(EffectsUnder(cus).size(), 1u);
    GameSettingTutorial::SetTutorial("TUTORIAL_MAX_COMBO", 1);
    RunFor(0.1);
    EXPECT_TRUE(EffectsUnder(cus).empty());
}

// A lesson left early (its scene gone, the lesson removed) lets the frozen effect play on.
TEST_F(TopBarCombo, LessonLeftEarlyLetsTheEffectPlayOn) {
    ui->ObjectTut = engine::Handle<engine::GameObject>(Object("ObjectTut", gameplay, true));
    engine::GameObject* cus = Seated(1)->gameObject();
    for (int i = 0; i < 8; ++i) bar->UpdateClockCombo(cus, {300, 200, 0});
    RunFor(0.6);
    ASSERT_TRUE(bar->animMaxCombo);
    ASSERT_FLOAT_EQ(bar->animMaxCombo->timeScale, 0.f);
    auto* lesson = ui->ObjectTut->GetComponent<MoreTutorialBase>();
    ASSERT_NE(lesson, nullptr);
    engine::Destroy(lesson);
    RunFor(0.1);
    ASSERT_TRUE(bar->animMaxCombo);
    EXPECT_FLOAT_EQ(bar->animMaxCombo->timeScale, 1.f);
    EXPECT_FALSE(GameSettingTutorial::HasTutorial("TUTORIAL_MAX_COMBO")) << "left early, not done";
}

// Where no lesson can start (no tutorial host), nothing holds the effect and it goes as usual.
TEST_F(TopBarCombo, WithoutALessonTheFullChainsEffectGoes) {
    engine::GameObject* cus = Seated(1)->gameObject();
    for (int i = 0; i < 8; ++i) bar->UpdateClockCombo(cus, {300, 200, 0});
    RunFor(2.2);
    EXPECT_TRUE(EffectsUnder(cus).empty());
}

}  // namespace
