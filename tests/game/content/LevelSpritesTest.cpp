// What restaurant 1's level draws at each upgrade level: the sprites the kitchen, its clocks, its dish
// composers and the order bubbles build by name are all in the art catalogue.
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "data/store/DataManager.h"
#include "data/database/ConnectDBKitchen.h"
#include "data/database/KitchenTableRows.h"
#include "data/stores/DataRestaurant.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "level/kitchen/AutoPlayer.h"
#include "level/kitchen/ConfigFoodRes1.h"
#include "level/play/StatusObject.h"
#include "support/LevelBot.h"

namespace {

constexpr int Res1Items = 9;

class LevelSprites : public testsupport::LevelTest, public ::testing::WithParamInterface<int> {
protected:
    // Every sprite name on an image or sprite renderer of the loaded scenes, shown or not, with
    // the object that carries it.
    void Sample() {
        for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
            for (engine::GameObject* root : scene->GetRootGameObjects()) {
                for (engine::Image* image : root->GetComponentsInChildren<engine::Image>(true))
                    if (!image->sprite.empty()) seen_.emplace(image->sprite, image->gameObject()->name());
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
        return out.str();
    }

    std::map<std::string, std::string> seen_;
};

TEST_P(LevelSprites, EveryDrawnSpriteIsCatalogued) {
    const int upgrade = GetParam();
    Make<DataManager>("DataManager");
    DataRestaurant& res1 = DataManager::GetInstance()->GetDataRes(1);
    for (int item = 1; item <= Res1Items; ++item) res1.dataUpgrade.SaveUpgradeData(ModelUpgradeData(item, upgrade, 0));

    // The level with the widest menu of the first world, played long enough for every station to cook.
    ASSERT_TRUE(StartLevel(1, 8, 1));
    const double start = engine::Time::timeAsDouble;
    int steps = 0;
    while (!AutoPlayer::LevelWon() && !AutoPlayer::LevelLost() && engine::Time::timeAsDouble - start < 60) {
        bot->Step();
        if (++steps % 30 == 0) Sample();
    }

    // Every dish the Food table opens in the restaurant, on every dish composer and in every order bubble.
    ConnectDBKitchen::LoadUnlockFood(1);
    ASSERT_TRUE(ConnectDBKitchen::_tableFood.contains(1));
    const TableFood& row = ConnectDBKitchen::_tableFood.at(1);
    const int unlocks[] = {row.Food1,  row.Food2,  row.Food3,  row.Food4,  row.Food5,  row.Food6,
                           row.Food7,  row.Food8,  row.Food9,  row.Food10, row.Food11, row.Food12,
                           row.Food13, row.Food14, row.Food15, row.Food16, row.Food17, row.Food18};
    std::set<int> foods{0};  // the drink is not in the table
    for (int i = 0; i < 18; ++i)
        if (unlocks[i] > 0) foods.insert(i + 1);
    ASSERT_GT(foods.size(), 3u);
    for (int food : foods) {
        for (ConfigFoodRes1* dish : All<ConfigFoodRes1>()) {
            dish->SetFood(food);
            dish->Config();
        }
        for (StatusObject* bubble : All<StatusObject>()) bubble->ShowBubbleType1(food);
        Frame();
        Sample();
    }

    EXPECT_GT(seen_.size(), 20u) << "too few sprites seen to be walking the level";
    EXPECT_EQ(Missing(), "") << "at upgrade level " << upgrade;
}

INSTANTIATE_TEST_SUITE_P(UpgradeLevels, LevelSprites, ::testing::Values(1, 2, 3));

}  // namespace
