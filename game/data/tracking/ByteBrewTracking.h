#pragma once
// The custom analytics events of the game (booster changes, tutorial steps), sent through the
// analytics service with the player's place in the game added to every event.
#include <map>
#include <string>
#include <string_view>

#include "core/events/SingletonPersistent.h"

class ByteBrewTracking : public SingletonPersistent<ByteBrewTracking> {
public:
    using Params = std::map<std::string, std::string>;

    // "BoostChange" with the booster's name, the change's type and detail and the player's place.
    static void TrackBoostChange(std::string_view nameBoost, std::string_view type, std::string_view detail,
                                 int boostType, Params param = {});
    // "TutorialLevel", counted by stepTus; only in restaurant 1.
    static void TrackTutorial(int level);
    // "CompleteAdsReward" for a rewarded advertisement watched to the end, with the running total
    // kept in the preference "totalAdsReward".
    static void TrackAdsRewardComplete(Params param, std::string_view location);
    // A tap on an upgrade's buy button and a completed upgrade, under the event name the caller
    // gives, with the player's place and wallet added.
    static void TrackClickUpgradeItem(Params param, std::string_view eventName);
    static void TrackUpgradeItemComplete(Params param, std::string_view eventName);

    int stepTus = 0;
};
