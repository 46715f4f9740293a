/*
 * Reports a level's end with its number, tier plus one, outcome and coins; without a running
 * GameManage the customer counts are left out and an empty object goes along.
 */
#include "level/flow/LevelEndTracking.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "level/play/GameManage.h"

void LevelEndTracking::Track(int typewin, int coins) {
    nlohmann::json counts = nlohmann::json::object();
    if (GameManage::Instance()) {
        counts["max_cus"] = GameManage::totalCusInit;
        counts["max_cus_serve"] = GameManage::totalCusServe;
    }
    MyFirebaseTracking::TrackLevelEnd(GameSetting::Num_Levels, GameSetting::Tier_Level + 1, typewin, coins, counts);
}
