#pragma once
// The general configuration row of the game database ("Game_config"): shop variant switches, the
// database variant's name and the rescue-offer limits. Banner switches are carried but not read.
#include <string>

class RowReader;

struct TableGameConfig {
    int IAP_New = 0;
    int IAP_SSP = 0;
    int Ads_Rewards = 0;
    std::string TypeDatabase = "Default";
    int ShowAllAdsBanner = 0;
    int BannerAdSellectLevel = 0;
    int BannerAdFindKey = 0;
    int BannerAdNewRes = 0;
    int BannerAdBuyBoost = 0;
    int BannerAdIAPFail = 0;
    int BannerAdWantMoreGem = 0;
    int BannerAdMission = 0;
    int BannerAdSetting = 0;
    int BannerAdDailyTask = 0;
    int BannerAdAchi = 0;
    int BannerAdBackpack = 0;
    int BannerAdNMC = 0;
    int BannerAdNMT = 0;
    int BannerAdUIChance = 0;
    int BannerAdWantMoreCoin = 0;
    int LevelUnlockAdsBanner = 1;
    int MAX_ADS_WIN_PER_DAY = 5;
    int SaveMePackRewardSkipAmount = 5;
};

void ReadRow(RowReader& r, TableGameConfig& row);
