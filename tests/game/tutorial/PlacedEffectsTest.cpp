// The small effect components as the shipped screens carry them: each is built from its template
// with its kind, finds what it drives and runs on its own.
#include <gtest/gtest.h>

#include <string>

#include "effects/AttentionLoops.h"
#include "effects/HandController.h"
#include "effects/LightUI.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/ShineEffect.h"
#include "support/EffectCanvasTest.h"

namespace {

using namespace Grillmoor::Base::Animation;

struct SweepCase {
    const char* name;
    const char* templatePath;
    const char* objectPath;
    TypeUI kind;
    float firstWidth;  // the preset's band width, written into the shine when it starts
};
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class PlacedSweep : public testsupport::EffectCanvasTest, public ::testing::WithParamInterface<SweepCase> {};

// A light sweep placed on a template takes the kind its template names and drives its shine.
TEST_P(PlacedSweep, TakesItsKindAndDrivesItsShine) {
    const SweepCase& c = GetParam();
    engine::GameObject* screen = engine::Prefabs::Instantiate(c.templatePath, canvas->transform());
    ASSERT_NE(screen, nullptr);
    engine::Transform* target = screen->transform()->Find(c.objectPath);
    ASSERT_NE(target, nullptr);
    // As when the screen shows the object: it and every holder above it switched on.
    for (engine::Transform* t = target; t && t != canvas->transform(); t = t->parent()) t->gameObject()->SetActive(true);
    auto* light = target->gameObject()->GetComponent<LightUI>();
    auto* shine = target->gameObject()->GetComponent<engine::ShineEffect>();
    ASSERT_TRUE(light && shine);
    EXPECT_EQ(light->type, c.kind);
    EXPECT_EQ(light->anim, TypeAnim::Move);
    Frame();
    EXPECT_FLOAT_EQ(shine->width(), c.firstWidth);
    EXPECT_TRUE(light->isActive);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlacedSweep,
    ::testing::Values(SweepCase{"MapTopBarCoin", "Map/TopBarMap", "Coins/Icon", TypeUI::IconTopbar, 0.8f},
                      SweepCase{"MapTopBarGem", "Map/TopBarMap", "Gems/Icon", TypeUI::IconTopbar, 0.8f},
                      SweepCase{"WinContinue", "UI/Gameplay/GameWin", "BtnContinue", TypeUI::Button, 0.3f},
                      SweepCase{"WinCoins", "UI/Gameplay/GameWin", "Items/Coins/Icon", TypeUI::Image, 0.2f},
                      SweepCase{"LevelScreenPlay", "Map/LevelScreen", "Main/BtnPlay", TypeUI::Button, 0.3f},
                      SweepCase{"ComingSoonGift", "Prefabs/ComingSoon", "Main/BoxGroup/Box", TypeUI::Image, 0.2f}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

// The win screen and the level start screen carry the new player's pointing hand, hidden until
// it is asked for, and pulsing while it shows.
class PlacedEffects : public testsupport::EffectCanvasTest {};

TEST_F(PlacedEffects, PopupsCarryTheirHiddenPointingHand) {
    for (const char* path : {"UI/Gameplay/GameWin", "Map/LevelScreen"}) {
        engine::GameObject* popup = engine::Prefabs::Instantiate(path, canvas->transform());
        ASSERT_NE(popup, nullptr) << path;
        popup->SetActive(true);
        auto* hand = popup->GetComponent<HandController>();
        ASSERT_TRUE(hand && hand->panel) << path;
        EXPECT_FALSE(hand->panel->activeSelf()) << path;
        EXPECT_NE(hand->panel->GetComponentInChildren<AnimBoostGP>(true), nullptr) << path;
        engine::DestroyImmediate(popup);
    }
}

// A figure whose cycler names no skeleton plays its own: the coming-soon popup's figure idles.
TEST_F(PlacedEffects, ComingSoonFigureCyclesItsOwnSkeleton) {
    engine::GameObject* popup = engine::Prefabs::Instantiate("Prefabs/ComingSoon", canvas->transform());
    ASSERT_NE(popup, nullptr);
    engine::Transform* figure = popup->transform()->Find("Main/Figure");
    ASSERT_NE(figure, nullptr);
    auto* skeleton = figure->gameObject()->GetComponent<engine::SkeletonGraphic>();
    ASSERT_NE(skeleton, nullptr);
    Frame();
    auto entry = skeleton->animationState().GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animationName(), "idle");
}

// The world map's character bobs between its two heights for as long as it lives.
TEST_F(PlacedEffects, MapCharacterBobsBelowItsHolder) {
    engine::GameObject* holder = engine::Prefabs::Instantiate("Map/MapCharacter", canvas->transform());
    ASSERT_NE(holder, nullptr);
    engine::Transform* figure = holder->transform()->Find("Figure");
    ASSERT_NE(figure, nullptr);
    RunFor(2.3);  // the first rise to -280 has ended and the sink to -290 is under way
    const float y = figure->localPosition().y;
    EXPECT_LT(y, -280.f);
    EXPECT_GT(y, -290.f);
}

}  // namespace
