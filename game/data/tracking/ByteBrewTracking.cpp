#include "data/tracking/ByteBrewTracking.h"

#include <utility>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Analytics.h"

namespace {

// The current world's highest unlocked level; 0 before the stores exist.
int UnlockedLevel() {
    DataManager* manager = DataManager::GetInstance();
    return manager ? manager->GetDataWorldmapManager(GameSetting::IDWorldMap).UnlockState() : 0;
}

void LogUpgradeEvent(ByteBrewTracking::Params param, std::string_view eventName) {
    param["Level"] = std::to_string(GameSetting::Num_Levels != 0 ? GameSetting::Num_Levels : UnlockedLevel());
    param["Restaurant"] = std::to_string(GameSetting::IDRestaurant);
    param["WorldMap"] = std::to_string(GameSetting::IDWorldMap);
    param["CurrentCoins"] = std::to_string(GameConstan::GetCoin(false, 0));
    param["CurrentGems"] = std::to_string(GameConstan::GetGem());
    engine::Analytics::LogEvent(eventName, param);
}

}  // namespace

void ByteBrewTracking::TrackBoostChange(std::string_view nameBoost, std::string_view type, std::string_view detail,
                                        int /*boostType*/, Params param) {
    param["NameBoost"] = std::string(nameBoost);
    param["Type"] = std::string(type);
    param["Detail"] = std::string(detail);
    param["Level"] = std::to_string(GameSetting::Num_Levels != 0 ? GameSetting::Num_Levels : UnlockedLevel());
    param["Restaurant"] = std::to_string(GameSetting::IDRestaurant);
    param["WorldMap"] = std::to_string(GameSetting::IDWorldMap);
    param["MaxLevelUnlock"] = std::to_string(UnlockedLevel());
    param["User_id"] = std::to_string(DataLoginUtils::SyncUserId());
    engine::Analytics::LogEvent("BoostChange", param);
}

void ByteBrewTracking::TrackTutorial(int /*level*/) {
    if (GameSetting::IDRestaurant != 1) return;
    ByteBrewTracking* self = Instance();
    const int step = self ? ++self->stepTus : 1;
    engine::Analytics::LogEvent(
        "TutorialLevel", { { "step", std::to_string(step) },
                           { "Level", std::to_string(GameSetting::Num_Levels != 0 ? GameSetting::Num_Levels : UnlockedLevel()) },
                           { "Restaurant", std::to_string(GameSetting::IDRestaurant) } });
}

void ByteBrewTracking::TrackAdsRewardComplete(Params param, std::string_view location) {
    const int total = engine::Prefs::GetInt("totalAdsReward", 0) + 1;
    engine::Prefs::SetInt("totalAdsReward", total);
    param["Level"] = std::to_string(GameSetting::Num_Levels != 0 ? GameSetting::Num_Levels : UnlockedLevel());
    param["Restaurant"] = std::to_string(GameSetting::IDRestaurant);
    param["WorldMap"] = std::to_string(GameSetting::IDWorldMap);
    param["Location"] = std::string(location);
    param["TotalAds"] = std::to_string(total);
    param["User_id"] = std::to_string(DataLoginUtils::SyncUserId());
    engine::Analytics::LogEvent("CompleteAdsReward", param);
}

void ByteBrewTracking::TrackClickUpgradeItem(Params param, std::string_view eventName) { LogUpgradeEvent(std::move(param), eventName); }

void ByteBrewTracking::TrackUpgradeItemComplete(Params param, std::string_view eventName) { LogUpgradeEvent(std::move(param), eventName); }
