#pragma once
// Row types of the reward and daily-feature tables.
#include <string>
#include <vector>

#include "core/rows/DailyTaskObj.h"

class RowReader;

// One gift box of a world map; the reward lists are comma-separated.
struct ItemRewardBox {
    int Level = 0;
    std::string LstIDReward;
    std::string LstReward;
    int LevelUnlock = 0;
    int GiftBoxx = 0;
};
void ReadRow(RowReader& r, ItemRewardBox& row);

// The reward for completing one world.
struct TableCompleteWorld {
    int ID = 0;
    int World = 0;
    int Coin = 0;
    int Gem = 0;
    int Heart = 0;
    int Boost1 = 0;
    int Boost2 = 0;
    int Boost3 = 0;
    int X = 0;
};
void ReadRow(RowReader& r, TableCompleteWorld& row);

// The reward for every star of a restaurant.
struct TableRewardFullStarRes {
    int ID = 0;
    int Heart_intiny = 0;
    int SupperCook = 0;
    int CookDouble = 0;
    int DoubleCoin = 0;
    int FastSever = 0;
    int Paitience = 0;
    int FastCooking = 0;
    int NMC = 0;
    int NMT = 0;
    int SecondChance = 0;
    int Cupcake = 0;
    int EasyCombo = 0;
    int LiveMusic = 0;
    int HeartNomarl = 0;
    int Coin = 0;
    int Gem = 0;
    int Key = 0;
    int Card = 0;
};
void ReadRow(RowReader& r, TableRewardFullStarRes& row);

// The reward for a social login.
struct TableFBLogin {
    int ID = 0;
    int RewardGem = 0;
    int RewardHeart = 0;
};
void ReadRow(RowReader& r, TableFBLogin& row);

// The price of a team and its member limit.
struct TableCreateTeam {
    int ID = 0;
    int GemCreate = 0;
    int Member = 0;
};
void ReadRow(RowReader& r, TableCreateTeam& row);

// The thank-you-for-updating reward.
struct TableThanksUpdate {
    int ID = 0;
    int CoinReward = 0;
    int GemReward = 0;
    int IH = 0;
    std::vector<int> LstIDBoost;
    std::vector<int> LstQuantityReward;
    std::string Text;
};
void ReadRow(RowReader& r, TableThanksUpdate& row);

// The latest app version and its update prompt.
struct TableVersion {
    int ID = 0;
    std::string Version;
    std::string Title;
    std::string Content;
    std::string ForceUpdate;
    std::string State;
    int GemX = 0;
};
void ReadRow(RowReader& r, TableVersion& row);

// One day of the daily bonus.
struct TableDailyBonus {
    int Day = 0;
    int Coins = 0;
    int Gems = 0;
    int intHeart = 0;
    int Boost = 0;
    int numBoost = 0;
};
void ReadRow(RowReader& r, TableDailyBonus& row);

// One daily task of a task group.
struct TableDailyTask {
    std::string Lable;
    std::string Content;
    int Goal = 0;
    int RewardMedal = 0;
    int RewardType = 0;
    int RewardNum = 0;
    int IdTask = 0;

    // The task this row sets, with no progress yet.
    DailyTaskObj ToTask() const {
        DailyTaskObj task;
        task.idTask = IdTask;
        task.Goal = Goal;
        task.Metal = RewardMedal;
        task.rewardType = RewardType;
        task.numReward = RewardNum;
        return task;
    }
};
void ReadRow(RowReader& r, TableDailyTask& row);

// One daily-task gift box.
struct GiftBoxDaily {
    int GifBox = 0;
    int Type1 = 0;
    int Num1 = 0;
    int TypeBoost1 = 0;
    int Numboost1 = 0;
    int TypeBoost2 = 0;
    int Numboost2 = 0;
};
void ReadRow(RowReader& r, GiftBoxDaily& row);

// The price of refreshing the daily tasks.
struct DailyTaskRefresh {
    int Typeprice = 0;
    int Numprice = 0;
    int NumAds = 0;
    int TimeResetAds = 0;
};
void ReadRow(RowReader& r, DailyTaskRefresh& row);

// One achievement type with its five tiers.
struct TableAchievement {
    int ID = 0;
    std::string Title;
    std::string Content;
    int Level1 = 0;
    int Level2 = 0;
    int Level3 = 0;
    int Level4 = 0;
    int Level5 = 0;
    int Reward1 = 0;
    int Reward2 = 0;
    int Reward3 = 0;
    int Reward4 = 0;
    int Reward5 = 0;
    int NumAchivement = 0;
};
void ReadRow(RowReader& r, TableAchievement& row);

// One spin-wheel prize: its amount and odds.
struct ItemSpinWheel {
    int reward = 0;
    int percent = 0;
};
void ReadRow(RowReader& r, ItemSpinWheel& row);

// One booster prize of the spin wheel.
struct BoostSpinWheel {
    int idBoost = 0;
    int reward = 0;
    int percent = 0;
};
void ReadRow(RowReader& r, BoostSpinWheel& row);

// One weekly gem gift; the reward lists are comma-separated.
struct TableWeeklyGift {
    int ID = 0;
    std::string Reward;
    std::string Quantity;
    int GemBuy = 0;
    int Time = 0;
};
void ReadRow(RowReader& r, TableWeeklyGift& row);

// One daily gem gift.
struct TableDailyGift {
    int ID = 0;
    int Reward = 0;
    int Quantity = 0;
    int GemBuy = 0;
    int Time = 0;
};
void ReadRow(RowReader& r, TableDailyGift& row);

// The music volume (0 to 10) of one scene.
struct TableVolumeMusic {
    int ID = 0;
    float Volume = 0.f;
    std::string Name;
};
void ReadRow(RowReader& r, TableVolumeMusic& row);

// Which languages are offered, one switch each.
struct TableLanguage {
    int ID = 0;
    int English = 0;
    int Vietnamese = 0;
    int French = 0;
    int Japanese = 0;
    int German = 0;
    int Spanish = 0;
    int Italian = 0;
    int Korean = 0;
    int Russian = 0;
    int Thai = 0;
    int Chinese = 0;
    int Indonesian = 0;
};
void ReadRow(RowReader& r, TableLanguage& row);

// One cross-promotion setting.
struct MoreGame {
    std::string Name;
    std::string State;
};
void ReadRow(RowReader& r, MoreGame& row);

// A QA test device.
struct TableTestButton {
    std::string DeviceID;
    int State = 0;
    int LevelUnlock = 0;
    std::string Name;
    int MapID = 0;
};
void ReadRow(RowReader& r, TableTestButton& row);

// The character-art survey.
struct TableTestChar {
    int ShowTestChar = 0;
    int LevelShow = 0;
    int CountWin = 0;
    int Gem = 0;
    int Coin = 0;
};
void ReadRow(RowReader& r, TableTestChar& row);
