#pragma once
// The reward and daily-feature tables: map gift boxes, world and full-star rewards, login, update and
// team values, daily bonus and tasks, achievements, the spin wheel, gem gifts, landmark gifts, music
// volumes, languages, content versions, cross promotion and QA devices.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/rows/GiftboxLandmarkData.h"
#include "data/database/AchievementObj.h"
#include "data/database/RewardTableRows.h"

struct ConnectDBRewards {
    static void RewardBox();
    static void LoadRewardWorld(int id);
    static void LoadRewardFullStarRes();
    static void LoadRewardLoginFB();
    static void LoadDataCreateTeam();
    static void LoadThanksUpdate();
    static void LoadInfoVersion();
    static void LoadDailyBonus();
    static void LoadDataAchievement();
    static void LoadDataDailyTask();
    static void LoadGiftDailyTask();
    static void LoadDataFreshDailyTask();
    static void OnSetdataAchie();
    static void LoadSpinWheelReward();
    static void GetWeekGiftShop();
    static void GetDailyGiftShop();
    static void LoadDataGiftLanmark();
    static void LoadVolumeMusic();
    static void LoadCoutryLanguage();
    static void LoadVersionBundle();
    static void LoadMoreGame();
    static void LoadInfoTestButton();
    static void LoadTestCharacters();

    static inline std::map<int, std::vector<ItemRewardBox>> dicRewardBox;
    // Absent until a world with a row was asked for.
    static inline std::optional<TableCompleteWorld> _currentWorld;
    static inline TableRewardFullStarRes _tableRewardFullStarRes{};
    static inline std::map<int, TableDailyBonus> _tableDailyBonus;
    static inline std::map<int, std::vector<TableDailyTask>> _tableDailyTask;
    static inline std::map<int, std::vector<GiftBoxDaily>> _tableGiftDailyTask;
    static inline std::optional<::DailyTaskRefresh> DailyTaskRefresh;
    static inline std::map<int, TableAchievement> _tableAchievement;
    static inline std::vector<AchievementObj> ListAchivementObj;
    static inline std::map<int, TableWeeklyGift> tableWeeklyGift;
    static inline std::map<int, TableDailyGift> tableDailyGift;
    static inline std::vector<GiftboxLandmarkData> _tableGiftboxLandmark;
    static inline std::vector<TableVolumeMusic> _tableVolumeMusic;
    static inline int showPopupAdsCross = 0;
    static inline std::string linkGameConfig;
    static inline int numShowInDayCross = 0, showPopupAfterClick = 0, numOpenGameAndShow = 0;
};
