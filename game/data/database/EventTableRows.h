#pragma once
// Row types of the live-event tables.
#include <string>
#include <vector>

class RowReader;

// One season-pass level; the reward lists are comma-separated.
struct SeasonPassItemData {
    int ID = 0;
    int Point = 0;
    std::string TypeRewardBuy;
    std::string CountRewardBuy;
    std::string TypeRewardFree;
    std::string CountRewardFree;
    int TypeFameBuy = 0;
    int TypeFameFree = 0;
    std::string TypeBundle;
    bool SpecialReward = false;
};
void ReadRow(RowReader& r, SeasonPassItemData& row);

// One last-gift row of the season pass.
struct LastGiftSSPData {
    int ID = 0;
    int Point = 0;
    std::string TypeReward;
    std::string CountReward;
    int TypeFame = 0;
    int TypeBundle = 0;
    int levelx3Point = 0;
};
void ReadRow(RowReader& r, LastGiftSSPData& row);

// The season-pass purchase row.
struct TableIAPRewardSSP {
    int Gem = 0;
    int Coin = 0;
    int Boost = 0;
    int Sale1 = 0;
    int Sale2 = 0;
};
void ReadRow(RowReader& r, TableIAPRewardSSP& row);

// The season pass's remote switch and times.
struct RemoteSSP {
    int ID = 0;
    std::string TimeOn;
    std::string TimeOff;
};
void ReadRow(RowReader& r, RemoteSSP& row);

// The food festival's switch, score steps and step rewards.
struct FoodFestData {
    int Status = 0;
    int Point1 = 0;
    int Point2 = 0;
    int Point3 = 0;
    std::string TypeReward1;
    std::string CountReward1;
    std::string TypeReward2;
    std::string CountReward2;
    std::string TypeReward3;
    std::string CountReward3;
};
void ReadRow(RowReader& r, FoodFestData& row);

// When the mini-game is offered.
struct TableRemoteMiniGame {
    int levelShow = 0;
    int ShowBtnMap = 0;
};
void ReadRow(RowReader& r, TableRemoteMiniGame& row);

// One pull-the-pin level.
struct TableinfoMiniGamePullPin {
    int Level = 0;
    int ModePin = 0;
    int LevelMode = 0;
    int Goal = 0;
    int NumReal = 0;
    int NumFake = 0;
    int LevelUnlock = 0;
    int MapUnlock = 0;
    std::vector<int> ListIDReward;
    std::vector<int> NumReward;
};
void ReadRow(RowReader& r, TableinfoMiniGamePullPin& row);

// When the race bots start.
struct TableRemoteInfoRacing {
    int TimeStarBot1 = 0;
    int TimeStarBot2 = 0;
    int TimeStarBot3 = 0;
    int TimeStarBot4 = 0;
};
void ReadRow(RowReader& r, TableRemoteInfoRacing& row);
