// What each restaurant's level draws at each upgrade rank: the sprites its kitchen, its clocks, its
// dish composers and the order bubbles build by name are all in the art catalogue (restaurants 2 and
// up from their content bundles), and no name is missing from the restaurant's content.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/util/ListUrl.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/stores/DataRestaurant.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "level/kitchen/AutoPlayer.h"
#include "level/kitchen/ConfigFoodBase.h"
#include "level/play/StatusObject.h"
#include "support/BuildHostLevelTest.h"
#include "support/LevelBot.h"
#include "support/RestaurantMenu.h"

namespace {

// Kitchens have up to 18 upgrade items.
constexpr int MaxItems = 18;

using testsupport::Menu;
using testsupport::MenuOf;

struct RestaurantRank {
    int restaurant, rank;
};

class LevelSprites : public testsupport::BuildHostLevelTest, public ::testing::WithParamInterface<RestaurantRank> {
protected:
    // Every sprite name on an image or sprite renderer of the loaded scenes, shown or not, with
    // the object that carries it.
    void Sample() {
        for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
            for (engine::GameObject* root : scene->GetRootGameObjects()) {
                for (engine::Image* image : root->GetComponentsInChildren<engine::Image>(true))
                    if (!image->sprite().empty()) seen_.emplace(image->sprite(), image->gameObject()->name());
                for (engine::SpriteRenderer* sr : root->GetComponentsInChildren<engine::SpriteRenderer>(true))
                    if (!sr->sprite.empty()) seen_.emplace(sr->sprite, sr->gameObject()->name());
            }
    }

    template <class T>
    std::vector<T*> All() {
        std::vector<T*> out;
        for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
            for (engine::GameObject* root : scene->GetRootGameObjects())
                for (T* t : root->GetComponentsInChildren<T>(true)) out.push_back(t);
        return out;
    }

    std::string Missing() const {
        std::ostringstream out;
        for (const auto& [sprite, object] : seen_)
            if (!engine::ArtCatalog::FindSprite(sprite)) out << "sprite '" << sprite << "' on " << object << "\n";
        for (const engine::LogLine& line : engine::Log::Captured())
            if (line.text.find("content has no") != std::string::npos) out << line.text << "\n";
        return out.str();
    }

    std::map<std::string, std::string> seen_;
};

TEST_P(LevelSprites, EveryDrawnSpriteIsCatalogued) {
    const auto [restaurant, rank] = GetParam();
    const Menu menu = MenuOf(restaurant);
    ASSERT_GT(menu.world, 0);
    ASSERT_GT(menu.foods.size(), 3u);
    testsupport::PassTutorials();
    DataRestaurant& data = DataManager::GetInstance()->GetDataRes(restaurant);
    for (int item = 1; item <= MaxItems; ++item) data.dataUpgrade.SaveUpgradeData(ModelUpgradeData(item, rank, 0));

    // The restaurant's last level, played long enough for every station to cook.
    ASSERT_TRUE(StartLevel(menu.world, menu.lastLevel, 1));
    ASSERT_EQ(GameSetting::IDRestaurant, restaurant);
    const double start = engine::Time::timeAsDouble;
    int steps = 0;
    while (!AutoPlayer::LevelWon() && !AutoPlayer::LevelLost() && engine::Time::timeAsDouble - start < 60) {
        bot->Step();
        if (++steps % 30 == 0) Sample();
    }

    // Every dish the restaurant serves, on every dish composer and in every order bubble; the
    // composers' values run one past the foods (restaurant 1 counts its dishes from 0, restaurant
    // 8's composer draws food v + 1 from value v).
    std::set<int> values{0};
    for (int food : menu.foods) values.insert({food - 1, food});
    for (int value : values) {
        for (ConfigFoodBase* dish : All<ConfigFoodBase>()) dish->SetFood(value);
        Frame();
        Sample();
    }
    for (int food : menu.foods) {
        for (StatusObject* bubble : All<StatusObject>()) bubble->ShowBubbleType1(food);
        Frame();
        Sample();
    }

    EXPECT_GT(seen_.size(), 20u) << "too few sprites seen to be walking the level";
    EXPECT_EQ(Missing(), "") << "restaurant " << restaurant << " at upgrade rank " << rank;
}

// Restaurant 1's built-in art, the bundles shipped for restaurants 2 to 4 and the downloaded
// restaurants' bundles.
std::vector<RestaurantRank> EveryRestaurantAndRank() {
    std::vector<RestaurantRank> all;
    for (int restaurant = 1; restaurant <= 11; ++restaurant)
        for (int rank = 1; rank <= 3; ++rank) all.push_back({restaurant, rank});
    return all;
}

INSTANTIATE_TEST_SUITE_P(UpgradeRanks, LevelSprites, ::testing::ValuesIn(EveryRestaurantAndRank()),
                         [](const ::testing::TestParamInfo<RestaurantRank>& info) {
                             return "Restaurant" + std::to_string(info.param.restaurant) + "Rank" + std::to_string(info.param.rank);
                         });

}  // namespace
