/*
 * Builds the level label shared by the tracking events and sends the event for a served customer,
 * followed by the player type.
 */
#include <cstdio>
#include <string>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDBCore.h"
#include "data/tracking/MyFirebase.h"
#include "data/tracking/MyFirebaseTracking.h"

std::string MyFirebaseTracking::GetLevelTracking(int level, int tier) {
    char label[64];
    // The widths are minimums: world 2, restaurant 3, level 7, tier 2 gives "2030072", while level
    // 1000 takes four digits and lengthens the label. Four ints need at most 44 characters, so the
    // buffer holds them.
    std::snprintf(label, sizeof label, "%d%02d%03d%d", GameSetting::IDWorldMap, GameSetting::IDRestaurant, level, tier);
    return label;
}

void MyFirebaseTracking::TrackCusServeDone(int index, int level, int tier) {
    if (MyFirebase* firebase = MyFirebase::getInstance())
        firebase->TrackEvent("CusServeDone", { { "Level", GetLevelTracking(level, tier) },
                                               { "Cus_Index", std::to_string(index) },
                                               { "Restaurant", std::to_string(GameSetting::IDRestaurant) } });
    SetUserProperties("type_player", ConnectDBCore::tableGameConfig.TypeDatabase);
}
