#include <cstdio>
#include <map>
#include <string>

#include "core/state/GameSetting.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/services/Analytics.h"

std::string MyFirebaseTracking::GetLevelTracking(int level, int tier) {
    char label[64];
    std::snprintf(label, sizeof label, "%d%02d%03d%d", GameSetting::IDWorldMap, GameSetting::IDRestaurant, level, tier);
    return label;
}

void MyFirebaseTracking::TrackCusServeDone(int index, int level, int tier) {
    engine::Analytics::LogEvent("CusServeDone",
                                std::map<std::string, std::string>{
                                    {"Level", GetLevelTracking(level, tier)},
                                    {"Cus_Index", std::to_string(index)},
                                    {"Restaurant", std::to_string(GameSetting::IDRestaurant)}});
}
