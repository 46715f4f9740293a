#pragma once
// The game's events for the analytics service whose parameters are all texts: custom events,
// level progression and advertising events, each with the player's place in the game added. A
// persistent manager of the start-up scene; the service is initialised when it is enabled online.
#include <map>
#include <string>
#include <string_view>

#include "core/events/SingletonPersistent.h"

class ByteBrewTracking : public SingletonPersistent<ByteBrewTracking> {
public:
    using Params = std::map<std::string, std::string>;

    // The app version without its dots ("2.8.0" gives "280").
    static inline std::string CurrentVersion;
    static inline std::string typeShow;
    // Whether the service finished initialising; offline it stays off for the run.
    static inline bool initialized = false;
    // The game's fixed ad identifier of the rewarded advertising event.
    static constexpr const char* AdIdentifier = "48151623";

    int stepTus = 0;
    float timeNextScene = 0.f;

    void OnEnable() override;

    // A custom event as it stands.
    static void TrackCustom(std::string_view eventName, Params param = {});

    static void TrackGemChange(std::string_view changeType, std::string_view type, std::string_view detail, Params param = {});
    static void TrackCoinChange(std::string_view changeType, std::string_view type, std::string_view detail, Params param = {});
    // "BoostChange" with the booster's name, the change's type and detail and the player's place.
    static void TrackBoostChange(std::string_view nameBoost, std::string_view type, std::string_view detail,
                                 int boostType, Params param = {});
    static void TrackIAPPopupShow(std::string_view popupName, std::string_view type, std::string_view detail, Params param = {});
    static void TrackIAPPopupClose(std::string_view popupName, std::string_view type, std::string_view detail, Params param = {});
    // The progression event, then the custom "Level" event.
    static void TrackLevelStart(Params param = {});
    static void TrackLevelComplete(Params param = {});
    static void TrackLevelFail(Params param = {});
    // A tap on an upgrade's buy button and a completed upgrade, under the event name the caller
    // gives, with the player's place and wallet added.
    static void TrackClickUpgradeItem(Params param, std::string_view eventName);
    static void TrackUpgradeItemComplete(Params param, std::string_view eventName);
    // "TutorialLevel", counted by stepTus; only in restaurant 1.
    static void TrackTutorial(int level);
    static void TrackCompeteRes(int idres);
    static void TrackCompleteScene(float time);
    static void TrackStartScene();
    static void TrackTimeOpenGameToMap(float time);
    static void TrackTestCharacter(int c11, int c12, int c21, int c22, int c31, int c32, int c41, int c42, int c51, int c52);
    static void TrackClickAdsReward(Params param = {});

    // The advertising wrapper's events; each is skipped while the service has not initialised.
    static void TrackClickAdsInter(Params param, std::string_view location);
    static void TrackShowAdsInter(Params param, std::string_view location);
    static void TrackCompleteAdsInter(Params param);
    static void TrackClickAdsReward(Params param, std::string_view location);
    static void TrackShowAdsReward(Params param, std::string_view location);
    // "CompleteAdsReward" and the rewarded advertising event, with the running total kept in the
    // preference "totalAdsReward".
    static void TrackAdsRewardComplete(Params param, std::string_view location);
};
