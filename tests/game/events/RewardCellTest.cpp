// The shared reward cell: each reward kind's count text and icon placement.
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ItemRewardPopup.h"
#include "support/EngineTest.h"

namespace {

class RewardCell : public testsupport::EngineTest {
protected:
    // Builds a cell with the two children it works on. They are made before the component is
    // added, and no field is assigned here, so their names Icon and TxtNumber must stay as they
    // are.
    ItemRewardPopup* Cell() {
        engine::GameObject* root = Object("Cell", nullptr, true);
        icon = Object("Icon", root, true)->AddComponent<engine::Image>();
        Object("TxtNumber", root, true)->AddComponent<engine::Text>();
        return root->AddComponent<ItemRewardPopup>();
    }
    engine::Image* icon = nullptr;
};

struct CountCase { REWARD_TYPE type; int value; const char* text; };
class RewardCellCount : public RewardCell, public ::testing::WithParamInterface<CountCase> {};

TEST_P(RewardCellCount, WritesTheKindsCount) {
    ItemRewardPopup* cell = Cell();
    // SetIcon has to come first, since SetValueReward is given only the number and takes the kind
    // from the earlier call.
    cell->SetIcon(GetParam().type, false);
    EXPECT_EQ(cell->SetValueReward(GetParam().value), GetParam().text);
    EXPECT_EQ(cell->txtNumber->text(), GetParam().text);
}

// Heart time is given in seconds and shown in whole minutes, rounded down: 90 / 60 gives 1m, and
// 3600 stays 60m without turning into hours. Coins and gems show the bare number; the other kinds
// put an x before it.
INSTANTIATE_TEST_SUITE_P(Kinds, RewardCellCount, ::testing::Values(
    CountCase{REWARD_TYPE::HeartIntiny, 90, "1m"},
    CountCase{REWARD_TYPE::HeartIntiny, 3600, "60m"},
    CountCase{REWARD_TYPE::Coins, 90, "90"},
    CountCase{REWARD_TYPE::Gems, 90, "90"},
    CountCase{REWARD_TYPE::Heart, 90, "x90"},
    CountCase{REWARD_TYPE::DoubleCoins, 2, "x2"}));

TEST_F(RewardCell, CoinsShowTheCurrentWorldsCoinWhateverTheCacheHolds) {
    ItemRewardPopup* cell = Cell();
    // Every slot holds the same name, so any kind that reads the cache shows Cache/icon whatever
    // its index. Coins must not show it, and Gems must.
    cell->cacheImgIcon.assign(33, "Cache/icon");
    GameSetting::IDWorldMap = 2;
    cell->SetIcon(REWARD_TYPE::Coins, false);
    EXPECT_NE(icon->sprite().find("Ui_topbarmap_coin2"), std::string::npos) << icon->sprite();
    cell->SetIcon(REWARD_TYPE::Gems, false);
    EXPECT_EQ(icon->sprite(), "Cache/icon");
}

TEST_F(RewardCell, TheSecondAvatarHidesItsStillIconOnlyAtNativeSize) {
    ItemRewardPopup* cell = Cell();
    // The second argument asks for the native size. The second avatar keeps its still icon without
    // it, while the first avatar hides its icon even then.
    cell->SetIcon(REWARD_TYPE::Avar_pawlet_2, false);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    cell->SetIcon(REWARD_TYPE::Avar_pawlet_2, true);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    cell->SetIcon(REWARD_TYPE::Avar_pawlet_1, false);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
}

TEST_F(RewardCell, AnEmojiTakesItsNaturalSizeAndItsPlace) {
    // The natural size comes from the art catalogue, so the data path must be set before Load and
    // both must precede SetIcon.
    engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
    engine::ArtCatalog::Load();
    ItemRewardPopup* cell = Cell();
    const std::string sprite = "BoxReward/cell_bg";  // a catalogue sprite of 180 x 200
    cell->cacheImgIcon.assign(33, sprite);
    // A size far from 180 x 200 makes sure that the width checked below was set by SetIcon, even
    // though its native size argument is false.
    icon->rectTransform()->SetSize({10, 10});
    cell->SetIcon(REWARD_TYPE::Emoji_pawlet_3, false);
    EXPECT_EQ(icon->rectTransform()->rect().width, 180.f);
    EXPECT_EQ(icon->transform()->localPosition().y, 22.f);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 0.3f);
}

}  // namespace
