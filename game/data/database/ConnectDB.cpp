#include "data/database/ConnectDB.h"

#include <exception>
#include <string>

#include "data/database/MapData.h"
#include "data/database/ResMap.h"
#include "engine/platform/Log.h"

namespace {

// Order matters in three places: "Game_config" before every loader that tests IAP_New (the shop
// and the spending types), "TypeUser" before the free boosters chosen by ad segment, and
// "IAPCountry" before the daily-task refresh row chosen by country.
const std::vector<ConnectDBStartupStep> kStartupSteps = {
    {"LoadGameConfig", &ConnectDB::LoadGameConfig},
    {"LoadTypeUser", &ConnectDB::LoadTypeUser},
    {"LoadControMoveCus", &ConnectDB::LoadControMoveCus},
    {"CheckIAPCountry", &ConnectDB::CheckIAPCountry},
    {"LoadDataAbIAP", &ConnectDB::LoadDataAbIAP},
    {"LoadInfoBosster", &ConnectDB::LoadInfoBosster},
    {"LoadMaxAds", &ConnectDB::LoadMaxAds},
    {"LoadRewardWatchAdsRate", &ConnectDB::LoadRewardWatchAdsRate},
    {"LoadRateAds", &ConnectDB::LoadRateAds},
    {"LoadShowSPRest", &ConnectDB::LoadShowSPRest},
    {"LoadPiggy", &ConnectDB::LoadPiggy},
    {"LoadCoinCombo", &ConnectDB::LoadCoinCombo},
    {"LoadRewardFullStarRes", &ConnectDB::LoadRewardFullStarRes},
    {"LoadDataAchievement", &ConnectDB::LoadDataAchievement},
    {"LoadDataDailyTask", &ConnectDB::LoadDataDailyTask},
    {"LoadGiftDailyTask", &ConnectDB::LoadGiftDailyTask},
    {"LoadAdsDecoMission", &ConnectDB::LoadAdsDecoMission},
    {"LoadVolumeMusic", &ConnectDB::LoadVolumeMusic},
    {"LoadDataGiftLanmark", &ConnectDB::LoadDataGiftLanmark},
    {"LoadDataFreshDailyTask", &ConnectDB::LoadDataFreshDailyTask},
    {"LoadDataFPE", &ConnectDB::LoadDataFPE},
    {"LoadExchanceCoin", &ConnectDB::LoadExchanceCoin},
    {"LoadSeasonPass", &ConnectDB::LoadSeasonPass},
    {"LoadGemMapConvert", &ConnectDB::LoadGemMapConvert},
    {"LoadRewardAdsMap", &ConnectDB::LoadRewardAdsMap},
    {"LoadFreeBoostAdsData", &ConnectDB::LoadFreeBoostAdsData},
    {"LoadFoodFestData", &ConnectDB::LoadFoodFestData},
    {"LoadHandController", &ConnectDB::LoadHandController},
    {"LoadFeaturePack", &ConnectDB::LoadFeaturePack},
    {"LoadGreatDealData", &ConnectDB::LoadGreatDealData},
    {"LoadNoAds", &ConnectDB::LoadNoAds},
    {"LoadUnlockButton", &ConnectDB::LoadUnlockButton},
    {"RewardBox", &ConnectDB::RewardBox},
    {"LoadAdsInter", &ConnectDB::LoadAdsInter},
    {"LoadRemoteAdsReward", &ConnectDB::LoadRemoteAdsReward},
    {"LoadMoreGame", &ConnectDB::LoadMoreGame},
    {"LoadTypeUserIap", &ConnectDB::LoadTypeUserIap},
    {"LoadRewardSSPAll", &ConnectDB::LoadRewardSSPAll},
    {"LoadRemoteMiniGame", &ConnectDB::LoadRemoteMiniGame},
    {"LoadInfoMiniGamePullPin", &ConnectDB::LoadInfoMiniGamePullPin},
    {"LoadRemoteEventBotPlayRacing", &ConnectDB::LoadRemoteEventBotPlayRacing},
    {"LoadRewardItemRacing", &ConnectDB::LoadRewardItemRacing},
};

}  // namespace

const std::vector<ConnectDBStartupStep>& ConnectDBStartupSteps() { return kStartupSteps; }

void ConnectDB::LoadDataGame() {
    // A step that meets a table it cannot use must not stop the ones after it: the game then starts
    // with that step's defaults instead of half a database.
    for (const ConnectDBStartupStep& step : kStartupSteps) {
        try {
            step.run();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Start-up database step ") + step.name + " failed: " + e.what() + "; continuing");
        }
    }
    // The map's two tables are read once per run, restaurants first, outside the batch: a second
    // load keeps the rows already there.
    ResMap::LoadDataRestaurant();
    MapData::LoadDataMap();
}
