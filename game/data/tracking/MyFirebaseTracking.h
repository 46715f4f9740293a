#pragma once
// The game's events for the analytics service with typed parameters (reached through MyFirebase, so
// dropped before that service is ready), and its user properties. After every event it also sets
// "type_player".
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/events/SharedEnums.h"



struct MyFirebaseTracking {
    using Params = nlohmann::json;

    // The level label of the events: the current world, the current restaurant in two digits, the
    // level in three and the tier, joined ("1010101" for world 1, restaurant 1, level 10, tier 1).
    static std::string GetLevelTracking(int level, int tier);

    // "Level_End": typewin 0 a level started, 1 the win screen closed, 2 the loss screen opened,
    // 3 the player left from the pause popup. The level's own counts ("play_time", "max_cus",
    // "max_cus_serve") come in the caller's map, which keeps its entries.
    static void TrackLevelEnd(int level, int tier, int typewin, int coinearn, Params param = nullptr);
    static void TrackLevelEndMinigame(int level, int typewin, int coinearn, Params param = nullptr);
    static void TrackClaimAchievent(int achievementId, std::string_view achievementName, int value, Params param = nullptr);
    // "earn_resource"; `level` is carried for the callers' sake, the event takes the highest level.
    static void TrackEarnSource(std::string_view sourceType, std::string_view sourceId, std::string_view resource,
                                int value, int level);
    // "spent_resource", the source under "source".
    static void TrackSpentSource(std::string_view sourceType, std::string_view sourceId, std::string_view resource,
                                 int value, int level);
    // "tutorial", and the other service's "Tutorials" + level with the same step.
    static void TrackTutorial(int step, std::string_view stepName, int tutorialType);
    static void TrackShowPopup(std::string_view namePopup, STATE_POPUP state);
    // "IAP_BUY_RESULT_SUCCESS": a pack of `popupName` bought; `detail` is sent as its "ProductId".
    // Test users and players of the QA country send nothing.
    static void TrackIAPClickBuySuccess(std::string_view popupName, TYPE_POPUP type, std::string_view detail,
                                        Params param = nullptr);
    // "CusInit": a customer of the running level was created; `tier` counts from 1.
    static void TrackCusInit(int index, int level, int tier);
    // "CusServeDone": a customer of the running level paid and left; `tier` counts from 1.
    static void TrackCusServeDone(int index, int level, int tier);
    static void TrackClickAdsReward(std::string_view location);

    static void SetUserProperties(std::string_view key, std::string_view value);
    static void SetUserID();
    static void SetIAPCount(int value);
    static void SetIAACount(int value);
    static void SetOnlineTime(int value);
    static void SetRemainingKey();
    static void SetMaxRes() {}

    // The booster's resource name in the events; unknown kinds use the first.
    static std::string_view BoostResourceName(int boostType);
};
