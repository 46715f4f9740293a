/*
 * Holds the event data as static fields shared by the whole program, each filled by a loader
 * below. Readers get default or empty values until the matching loader has run. Some loaders leave
 * no field here and write their result to GameSetting instead.
 */
#pragma once
// The live-event tables: the season pass with its reward tracks and last gifts, the food festival,
// the pull-the-pin mini-game and the delivery race's bots and rank rewards.
#include <map>
#include <vector>

#include "core/rows/TableItemRacing.h"
#include "core/rows/TableRewardRacing.h"
#include "data/database/EventTableRows.h"

struct ConnectDBEvents {
    using RewardMap = std::map<int, int>;

    static void LoadSeasonPass();
    static void SetLevelSSPFirstPlay();
    static void LoadRewardSSPAll();
    static void LoadFoodFestData();
    static void ParseReward1DataFoodFest(std::string_view DataRewadType, std::string_view DataRewardCount);
    static void ParseReward2DataFoodFest(std::string_view DataRewadType, std::string_view DataRewardCount);
    static void ParseReward3DataFoodFest(std::string_view DataRewadType, std::string_view DataRewardCount);
    static void LoadRemoteMiniGame();
    static void LoadInfoMiniGamePullPin();
    static void LoadGPMiniGamePullPin(int Pinlevel);
    static void LoadRemoteEventBotPlayRacing();
    static void LoadRewardItemRacing();
    static void LoadRemoteSeasonPass();
    static void LoadRemoteEventRacingInfo();

    // Keyed by level, starting at 0; rows with a negative point cost are removed on load.
    static inline std::map<int, SeasonPassItemData> SeasonPassData;
    // Per level: element 0 the bought track, element 1 the free track.
    static inline std::map<int, std::vector<RewardMap>> SeasonPassRewardData;
    static inline std::vector<LastGiftSSPData> LasGiftSSPData;
    // Reward type to amount, gathered from the rows of LasGiftSSPData.
    static inline RewardMap LastGiftSSPReward;
    static inline TableIAPRewardSSP tableRewardSSP{};
    static inline ::FoodFestData FoodFestData{};
    // Position i here belongs to position i of the CountReward list with the same number.
    static inline std::vector<int> IDReward1, IDReward2, IDReward3;
    static inline std::vector<int> CountReward1, CountReward2, CountReward3;
    // A single row, despite the prefix.
    static inline TableRemoteMiniGame dicTableMiniGame{};
    static inline std::vector<TableinfoMiniGamePullPin> datasPullPin;
    static inline TableRemoteInfoRacing dicTableRacing{};
    // Keyed by bot group; groups 1 to 3 are used.
    static inline std::map<int, std::vector<TableItemRacing>> dicTableBotPlayRacing;
    static inline std::map<int, TableRewardRacing> dicrewardRacing;
};
