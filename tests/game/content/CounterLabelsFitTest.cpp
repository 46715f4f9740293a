// Every counter of the top bars, the shop tiles and the reward cells shows the largest amount its
// store can hold whole: laid out in the label's own box it fits on one line, at the label's size or
// at a size its best fit reaches, and no digit is cut or wrapped away.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

// The amounts are ints, clamped to 0..INT_MAX by the stores; reward cells put an "x" before them.
const std::string Largest = std::to_string(INT_MAX);

struct Counter {
    const char* templatePath;
    const char* labelPath;
    std::string shown;
};

const Counter Counters[] = {
    {"Map/TopBarMap", "Coins/Count", Largest},
    {"Map/TopBarMap", "Gems/Count", Largest},
    {"Map/TopBarMap", "Heart/Count", Largest},
    {"Map/TopBarMap", "Card/Count", Largest},
    {"Map/TopBarMap", "Key/Count", "130/130"},
    {"Prefabs/MiniTopbar", "Coin/Count", Largest},
    {"Prefabs/MiniTopbar", "Gem/Count", Largest},
    {"Prefabs/MiniTopbar", "Heart/Count", Largest},
    {"Prefabs/MiniTopbar", "Boost/Count", Largest},
    {"Prefabs/MiniTopbarGameMini", "Coin/Count", Largest},
    {"Prefabs/MiniTopbarGameMini", "Gem/Count", Largest},
    {"Prefabs/MiniTopbarGameMini", "Heart/Count", Largest},
    {"Prefabs/MiniTopbarGameMini", "Boost/Count", Largest},
    {"Prefabs/ShopTiles/Gem", "TxtGem", Largest},
    {"Prefabs/ShopTiles/Bundle", "Coin/TxtCoin", Largest},
    {"Prefabs/ShopTiles/Bundle", "Gem/TxtGem", Largest},
    {"Prefabs/ShopTiles/Bundle", "Boosts/Boost1/Txt", "x" + Largest},
    {"Prefabs/ShopTiles/Boost", "BgContainer/TxtBuyQuantity", Largest},  // written without the "x"
    {"Prefabs/BoxReward", "Prefab/TxtValue", "x" + Largest},
    {"Prefabs/BoxRewardSSP", "Prefab/TxtValue", "x" + Largest},
    {"Prefabs/RewardIAP2020Popup", "Prefab/TxtValue", "x" + Largest},
    {"Prefabs/RewardPopupSSP", "Prefab/TxtValue", "x" + Largest},
    {"Prefabs/ReviewReward", "Main/Item/TxtNumber", "x" + Largest},
    {"Prefabs/ReviewRewardEvent", "Main/Item/TxtNumber", "x" + Largest},
    {"Prefabs/ReviewRewardFoodFest", "Main/Item/TxtNumber", "x" + Largest},
    {"Prefabs/EventReviewReward", "Item/TxtNumber", "x" + Largest},
    {"Prefabs/EventRewardPopup", "Item/TxtNumber", "x" + Largest},
    {"Prefabs/GroupRewardIAP", "GroupFull/Coins/Txt", Largest},
    {"Prefabs/GroupRewardIAP", "GroupFull/Gems/Txt", Largest},
    {"Prefabs/GroupRewardIAP", "GroupFull/Boosts/Boost1/Txt", "x" + Largest},
    {"Prefabs/UpgradeReward", "Reward/Amount/Coin/Text", Largest},
    {"Prefabs/UpgradeReward", "Reward/Amount/Gem/Text", Largest},
};

class CounterLabels : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        engine::ArtCatalog::Load();
        engine::Prefabs::ClearCache();
        // An inactive screen-sized holder: the templates take their sizes from it, and none of
        // their behaviours wakes.
        holder = Object("Screen", nullptr, true);
        holder->rectTransform()->SetSizeDelta({1920, 1080});
        holder->SetActive(false);
    }
    void TearDown() override {
        engine::ArtCatalog::Clear();
        EngineTest::TearDown();
    }
    engine::GameObject* holder = nullptr;
};

TEST_F(CounterLabels, TheLargestAmountShowsWholeInEveryCounter) {
    std::vector<std::string> cut;
    // At the reference size and in the default 1280x720 window, where small glyphs round wider.
    const float scales[] = {1.f, 1280.f / 1920.f};
    for (const Counter& c : Counters) {
        SCOPED_TRACE(std::string(c.templatePath) + ": " + c.labelPath);
        engine::GameObject* built = engine::Prefabs::Instantiate(c.templatePath, holder->transform());
        ASSERT_NE(built, nullptr);
        engine::Transform* at = built->transform()->Find(c.labelPath);
        ASSERT_NE(at, nullptr) << "the counter is gone from its template";
        auto* text = at->gameObject()->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        text->SetText(c.shown);
        for (float scale : scales) {
            const engine::Vec2 size = text->rectTransform()->size() * scale;
            const engine::TextLayout layout = engine::LayoutText(*text, {0, 0, size.x, size.y}, scale);
            if (layout.fits && !layout.brokeWord && layout.linesTotal <= 1) continue;
            cut.push_back(std::string(c.templatePath) + ": " + c.labelPath + " \"" + c.shown + "\" in " +
                          std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)) +
                          " px at size " + std::to_string(layout.fontSize) +
                          (text->resizeTextForBestFit() ? " (best fit)" : ""));
            break;
        }
        engine::DestroyImmediate(built);
    }
    std::string list;
    for (const std::string& line : cut) list += "\n  " + line;
    EXPECT_TRUE(cut.empty()) << cut.size() << " counters cut their largest amount:" << list;
}

}  // namespace
