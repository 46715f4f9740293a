/*
 * Logs a CusServeDone analytics event whose parameters are all texts, with level and tier joined
 * in one: level 12 at tier 3 is sent as "12_3", beside the current restaurant's id.
 */
#include <map>
#include <string>

#include "core/state/GameSetting.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/services/Analytics.h"

void MyFirebaseTracking::TrackCusServeDone(int index, int level, int tier) {
    engine::Analytics::LogEvent("CusServeDone",
                                std::map<std::string, std::string>{
                                    {"Level", std::to_string(level) + "_" + std::to_string(tier)},
                                    {"Cus_Index", std::to_string(index)},
                                    {"Restaurant", std::to_string(GameSetting::IDRestaurant)}});
}
