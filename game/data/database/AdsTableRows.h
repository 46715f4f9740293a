#pragma once
// Row types of the advertising tables.
#include <string>
#include <vector>

class RowReader;

// One rewarded placement of a segment's free-booster table.
struct TableFreeBoostAds {
    int ID = 0;
    int Quantity = 0;
    int Time = 0;
    int Reward = 0;
    int Res1 = 0;
    int Res2 = 0;
    int Res3 = 0;
    int Res4 = 0;
    int Res5 = 0;
    int Res6 = 0;
    int Res7 = 0;
    int Res8 = 0;
    int Res9 = 0;
    int Res10 = 0;
};
void ReadRow(RowReader& r, TableFreeBoostAds& row);

// The map's watch-an-ad steps of one segment; the lists are comma-separated.
struct ItemRewardAdsMap {
    int ID = 0;
    std::string Type;
    int NumStep = 0;
    std::string LstIDReward;
    std::string LstNumReward;
    int TimeRest = 0;
};
void ReadRow(RowReader& r, ItemRewardAdsMap& row);

// The rewarded placements switched on for one segment.
struct ItemRemoteAdsReward {
    int ID = 0;
    std::string Type;
    int MoreCoins = 0;
    int Heart = 0;
    int PopupBoost = 0;
    int MoreGems = 0;
    int X2Win = 0;
    int X2DailyBonus = 0;
    int X2Gem = 0;
    int ExchanceCoin = 0;
    int DailyTaskChange = 0;
    int SpinWhell = 0;
    int DecorateReward = 0;
    int ChangeDecor = 0;
    int Card = 0;
    int NoadsInter = 0;
    int DailyWeekly = 0;
    int X2SpeedUpgrade = 0;
    int DelayShow = 0;
};
void ReadRow(RowReader& r, ItemRemoteAdsReward& row);

// Rewarded-view limits and the map's watch-an-ad button.
struct TableAds {
    int ID = 0;
    int VideoAds = 0;
    int BtnAdsmap = 0;
    int Reward_BtnAdsmap_min = 0;
    int Reward_BtnAdsmap_max = 0;
};
void ReadRow(RowReader& r, TableAds& row);

// Rating prompt and advertisement switches.
struct TableRateAds {
    int ID = 0;
    int Rate_Num = 0;
    int Ads_Num = 0;
    int Ads_Gamewin = 0;
    int Ads_On = 0;
    int SP_Num = 0;
    int SP_On = 0;
    int StateRate = 0;
    int Ads_Gamepause = 0;
    int AdsPause = 0;
    float TimeLoadAds = 0.f;
};
void ReadRow(RowReader& r, TableRateAds& row);

// The special-pack switch of one restaurant.
struct TableSPRest {
    int ID = 0;
    std::string Name;
    int Status = 0;
};
void ReadRow(RowReader& r, TableSPRest& row);

// The reward of one rewarded view on the map.
struct TableRewardVideo {
    int ID = 0;
    int Coins = 0;
    int Gems = 0;
    int percent1 = 0;
};
void ReadRow(RowReader& r, TableRewardVideo& row);

// Switches of map buttons and the starter-kit offer.
struct UnlockButton {
    int Open_Button_AdsMap = 0;
    int Open_Button_AdsBalloon = 0;
    int StarterKit = 0;
};
void ReadRow(RowReader& r, UnlockButton& row);
