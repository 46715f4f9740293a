#pragma once
// The advertising tables: player segments, the free boosters by advertisement of the player's
// segment, the map's watch-an-ad rewards, the pacing of full-screen advertisements, view limits,
// rating and special-pack switches, decoration ad missions and map button switches.
#include <array>
#include <map>
#include <optional>
#include <string>

#include "data/database/AdsTableRows.h"

struct ConnectDBAds {
    static void LoadTypeUser();
    static void LoadFreeBoostAdsData();
    static void LoadRewardAdsMap();
    static void LoadAdsInter();
    static void LoadRemoteAdsReward();
    static void LoadMaxAds();
    static void LoadRateAds();
    static void LoadShowSPRest();
    static void LoadAdsDecoMission();
    static void LoadUnlockButton();
    static void LoadRewardWatchAdsRate();
    static void DeleteKeyWatchAdsGamewin();

    // The free-booster table of an ad segment; "AdsTypeF0" for a segment outside 1 to 11.
    static std::string FreeBoostAdsTableFor(int segment);

    static inline std::optional<std::map<int, TableFreeBoostAds>> _tableFreeBoostAds;
    static inline std::map<int, TableRewardVideo> _tableRewardVideo;
    // Loaded for completeness; no screen reads them yet.
    static inline std::map<int, ItemRemoteAdsReward> dicRemoteAdsReward;
    // The watch-ads ladder of each ad segment, and the map balloons' switch.
    static inline std::map<int, ItemRewardAdsMap> dicRewardAdsMap;
    static inline int OpenAdsBalloon = 0;
    static inline float TimeCallAds = 0.f;
    static inline std::array<int, 9> SP_Res{};
    // The map's watch-an-ad button switch; the map's button bar reads it under its own name.
    static inline int Open_Button_AdsMap = 0;
};
