// The pack reward reveal on its own: the cells pop in at their staggered delays from the places
// the grid gave them, each with its glow, the fireworks settle, and the cell's effect parts and
// a row's spacing follow the number of cells.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/TextAnimations.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "shop/AdjustItemRewardLayout.h"
#include "effects/ItemRewardIAP2020.h"
#include "shop/RewardIAP2020.h"
#include "support/EngineTest.h"

namespace {

class PackReveal : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        engine::ArtCatalog::Load();
        RollingTextFade::isCompleteText = true;
    }
    RewardIAP2020* Open() {
        engine::Prefabs::Instantiate("Prefabs/RewardIAP2020Popup", nullptr);
        return RewardIAP2020::Instance();
    }
    static float Rate(const engine::Handle<engine::GameObject>& emitter) {
        return emitter->GetComponent<engine::ParticleSystem>()->emissionRate;
    }
};

// Seven cells: five delays, then the first two again, so cells 0 and 5 appear together; each
// cell keeps the place the grid gave it before the grid was switched off.
TEST_F(PackReveal, CellsPopInAtTheirDelaysWhereTheGridPlacedThem) {
    RewardIAP2020* reveal = Open();
    ASSERT_NE(reveal, nullptr);
    for (int i = 0; i < 7; ++i) reveal->CreateOneItems(REWARD_TYPE::Coins, 100 + i);
    ASSERT_TRUE(RunUntil([reveal] { return reveal->compShowitem; }, 2));
    const double scheduled = engine::Time::timeAsDouble;
    ASSERT_EQ(reveal->LstPosGripItems.size(), 7u);
    EXPECT_NE(reveal->LstPosGripItems[0].x, reveal->LstPosGripItems[1].x) << "the grid spread the cells";
    std::vector<double> appeared(7, -1);
    while (engine::Time::timeAsDouble - scheduled < 1.0) {
        Frame();
        for (size_t i = 0; i < 7; ++i)
            if (appeared[i] < 0 && reveal->Clones[i]->gameObject()->activeSelf()) appeared[i] = engine::Time::timeAsDouble - scheduled;
    }
    const double expected[7] = {0.1, 0.25, 0.4, 0.55, 0.7, 0.1, 0.25};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_NEAR(appeared[i], expected[i], 1.5 / 60) << "cell " << i;
        const engine::Vec3 at = reveal->Clones[i]->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.x, reveal->LstPosGripItems[i].x) << "cell " << i;
        EXPECT_FLOAT_EQ(at.y, reveal->LstPosGripItems[i].y) << "cell " << i;
    }
    EXPECT_EQ(appeared[0], appeared[5]);
    EXPECT_TRUE(reveal->btnTaptocontinue->activeSelf());
}

// Each cell's glow takes its kind's sprite; a no-ads cell never shows a number.
TEST_F(PackReveal, CellsGlowWithTheirKindAndNoAdsShowsNoNumber) {
    RewardIAP2020* reveal = Open();
    ASSERT_NE(reveal, nullptr);
    reveal->CreateOneItems(REWARD_TYPE::Gems, 50);
    reveal->CreateOneItems(REWARD_TYPE::NoAds, 1);
    ItemRewardIAP2020* gems = reveal->Clones[0].get();
    ItemRewardIAP2020* noAds = reveal->Clones[1].get();
    ASSERT_TRUE(gems->RangeLight && noAds->RangeLight);
    EXPECT_EQ(gems->RangeLight->sprite(), ItemRewardIAP2020::IconSprite(REWARD_TYPE::Gems));
    EXPECT_EQ(noAds->RangeLight->sprite(), ItemRewardIAP2020::IconSprite(REWARD_TYPE::NoAds));
    RunFor(1.5);
    EXPECT_TRUE(gems->txtValue->gameObject()->activeSelf());
    EXPECT_FALSE(noAds->txtValue->gameObject()->activeSelf());
}

// The fireworks burst at full rate, then settle a second later.
TEST_F(PackReveal, FireworksSettleAfterTheFirstSecond) {
    RewardIAP2020* reveal = Open();
    ASSERT_NE(reveal, nullptr);
    ASSERT_EQ(reveal->lstPhaohoa.size(), 3u);
    reveal->CreateOneItems(REWARD_TYPE::Coins, 10);
    RunFor(0.2);
    for (const auto& emitter : reveal->lstPhaohoa) {
        EXPECT_TRUE(emitter->activeSelf());
        EXPECT_FLOAT_EQ(Rate(emitter), 1.f);
    }
    RunFor(1.0);
    for (const auto& emitter : reveal->lstPhaohoa) EXPECT_FLOAT_EQ(Rate(emitter), 0.3f);
}

// A reveal that opens its gift box at once shows no fireworks; its cells come out a third of
// the way into the box's opening (spawn 0.8 s, open 0.9 s).
TEST_F(PackReveal, AGiftBoxRevealShowsNoFireworksAndOpensBeforeItsCells) {
    RewardIAP2020* reveal = Open();
    ASSERT_NE(reveal, nullptr);
    reveal->ShowBox([reveal] { reveal->CreateOneItems(REWARD_TYPE::Coins, 10); });
    RunFor(1.05);
    EXPECT_TRUE(reveal->Clones.empty());
    EXPECT_EQ(reveal->gift_box_anim->animationName(), "open");
    RunFor(0.1);
    EXPECT_EQ(reveal->Clones.size(), 1u);
    RunFor(1.0);
    for (const auto& emitter : reveal->lstPhaohoa) EXPECT_FALSE(emitter->activeSelf());
}

// The light climbs from where it stood; the backdrop effects of a pack's cell leave the box's
// last three alone, and switching them off leaves none running.
TEST_F(PackReveal, CellLightAndBackdropEffects) {
    RewardIAP2020* reveal = Open();
    ASSERT_NE(reveal, nullptr);
    reveal->CreateOneItems(REWARD_TYPE::Coins, 10);
    ItemRewardIAP2020* cell = reveal->Clones[0].get();
    ASSERT_TRUE(cell->LightIcon);
    ASSERT_EQ(cell->effectBG.size(), 5u);
    const engine::Vec3 from = cell->LightIcon->transform()->localPosition();
    cell->RunLightIcon(0.5f);
    cell->RunEffectBG(true);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(cell->PosLightDefaul.y, from.y);
    EXPECT_NEAR(cell->LightIcon->transform()->localPosition().y, from.y + 200, 0.01);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(cell->effectBG[i]->isPlaying(), i < 2) << "effect " << i;
    cell->RunEffectBG(false);
    for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(cell->effectBG[i]->isPlaying()) << "effect " << i;
    cell->OffEffectBG();
    for (const auto& effect : cell->effectBG) EXPECT_FALSE(effect->gameObject()->activeSelf());
    cell->OnActiveEffectFrame();
    EXPECT_TRUE(cell->EffectFrame->gameObject()->activeSelf());
    EXPECT_TRUE(cell->EffectFrame->isPlaying());
    EXPECT_FALSE(cell->EffectAvar->gameObject()->activeSelf());
}

// The row's spacing by how many cells it holds; other children do not count.
struct RowCase {
    int cells;
    float spacing;
};
class RewardRowSpacing : public testsupport::EngineTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RewardRowSpacing, FollowsTheCellCount) {
    engine::GameObject* row = Object("Row", nullptr, true);
    auto* group = row->AddComponent<engine::HorizontalLayoutGroup>();
    for (int i = 0; i < GetParam().cells; ++i) {
        engine::GameObject* cell = Object("Cell", row, true);
        Object("Icon", cell, true)->AddComponent<engine::Image>();
        Object("TxtValue", cell, true)->AddComponent<engine::Text>();
        cell->AddComponent<ItemRewardIAP2020>();
    }
    Object("Title", row, true);
    row->AddComponent<AdjustItemRewardLayout>();
    Frame();
    EXPECT_FLOAT_EQ(group->spacing(), GetParam().spacing);
    EXPECT_EQ(group->padding().left, -10);
}

INSTANTIATE_TEST_SUITE_P(Counts, RewardRowSpacing, ::testing::Values(
    RowCase{2, -30.f}, RowCase{3, -330.f}, RowCase{4, -230.f}, RowCase{5, -65.f}, RowCase{6, -30.f}));

}  // namespace
