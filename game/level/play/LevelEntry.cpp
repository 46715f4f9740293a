#include "level/play/LevelEntry.h"

#include <charconv>
#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/database/Common.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "level/play/GameManage.h"

namespace {

bool pendingStart = false;

bool ReadNumber(std::string_view text, int& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

void StartWhenLoaded(engine::Scene& scene) {
    if (!pendingStart || scene.buildIndex() != GameConstan::id_MainScene) return;
    pendingStart = false;
    if (GameManage* level = GameManage::Instance()) level->StartGameplay();
    else engine::Log::Error("LevelEntry: the level scene has no level driver");
}

}  // namespace

bool LevelEntry::Parse(std::string_view text, int& world, int& level, int& tier) {
    const size_t first = text.find(':');
    if (first == std::string_view::npos) return false;
    const size_t second = text.find(':', first + 1);
    tier = 1;
    if (!ReadNumber(text.substr(0, first), world)) return false;
    if (!ReadNumber(text.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1),
                    level))
        return false;
    if (second != std::string_view::npos && !ReadNumber(text.substr(second + 1), tier)) return false;
    return world >= 1 && level >= 1 && tier >= 1 && tier <= 4;
}

int LevelEntry::RestaurantOf(int world, int level) {
    if (world == 1) {
        if (level <= 10) return 1;
        if (level <= 30) return 2;
        if (level <= 60) return 3;
        return level <= 90 ? 4 : 0;
    }
    const int first = world == 2 ? 5 : world == 3 ? 8 : 0;
    if (first == 0) return 0;
    if (level <= 30) return first;
    if (level <= 60) return first + 1;
    return level <= (world == 2 ? 130 : 120) ? first + 2 : 0;
}

bool LevelEntry::Start(int world, int level, int tier) {
    const int restaurant = RestaurantOf(world, level);
    if (restaurant == 0) {
        engine::Log::Error("LevelEntry: world " + std::to_string(world) + " has no level " + std::to_string(level));
        return false;
    }
    // The start-up scene is skipped, so the player's stores are opened here.
    if (!DataManager::GetInstance()) {
        engine::GameObject* holder = engine::GameObject::Create("DataManager");
        holder->AddComponent<DataManager>();
        engine::MarkPersistent(holder);
    }
    ConnectDB::LoadDataGame();
    GameSetting::IDWorldMap = world;
    GameSetting::IDRestaurant = restaurant;
    GameSetting::Num_Levels = level;
    GameSetting::Tier_Level = tier - 1;
    // The fourth tier is the restaurant's extra play of a level.
    GameSetting::isPlayLevelExtra = tier == 4;
    GameSetting::STATUSGAME = STATUSGAME::SceneGamePlay;
    // A level played earlier in this run must not make the new one look started, ended or paused
    // (the map, which this entry skips, clears the pause when it opens).
    GameSetting::isStartGame = GameSetting::isGamewin = GameSetting::isGameLose = false;
    GameSetting::isOnPause = GameSetting::isPauseGame = false;
    ConnectDB::LoadUnlockFood(restaurant);
    Common::LoadFoodPrice(restaurant);
    ConnectDB::LoadInfoGameplay(level, tier);
    ConnectDB::LoadCusNum("Cus_Order" + std::to_string(restaurant) + std::to_string(tier), level);
    if (GameSetting::_infoCusLevel.empty())
        engine::Log::Warning("LevelEntry: level " + std::to_string(level) + " of restaurant " + std::to_string(restaurant) +
                             " has no customer orders");

    static const bool listening = [] {
        engine::SceneManager::AddSceneLoadedListener(StartWhenLoaded);
        return true;
    }();
    (void)listening;
    pendingStart = true;
    if (!engine::SceneManager::LoadScene(GameConstan::id_MainScene)) {
        pendingStart = false;
        engine::Log::Error("LevelEntry: the level scene (build index 6) is not in the build list");
        return false;
    }
    return true;
}
