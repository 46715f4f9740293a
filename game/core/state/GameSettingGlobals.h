/*
 * Holds the process-wide configuration as static members that start from built-in defaults and can
 * be overwritten while the game runs. Plain members live in memory and return to their defaults on
 * the next start. The Pref settings at the end are tied to a key in the preference store, so their
 * values last between runs. Code that changes a plain member must therefore do so before the
 * scenes that depend on it read it.
 */
#pragma once
// How the game as a whole is set up: server and download settings, values handed down at start by
// the version file, the remote configuration and the game database, the levels from which features
// open, advertisement and offer pacing, QA switches, and the settings kept in the preference store.
#include <map>
#include <string>

#include "core/rows/ItemAdsInter.h"
#include "core/rows/ItemTypeUser.h"
#include "core/rows/PredictionRemote.h"
#include "core/state/GameSettingPrefs.h"
#include "engine/core/Object.h"

// Only a handle to this class is held below, so its name is enough and its header stays out.
class LoadAds;

struct GameSettingGlobals {
    // Server, versions and remote switches. The game server's address is a setting (`--server`);
    // while it is empty the game stays offline.
    static inline std::string SERVER_API_BASE_URL = "";
    // Empty texts stand for "not received yet" here and in the version fields below, so test for
    // emptiness before comparing or using one.
    static inline std::string DB_URL = "";
    static inline std::string AB_Test = "";
    static inline std::string versionDBRemove;
    static inline int StateOnOffGDPR = 1;
    static inline bool isCheckUpdateAvailable = true;
    static inline std::string strVersion = "", strTitle = "", strContent = "", strForce = "", strState = "";
    static inline std::string strVersionDB = "";
    static inline int ratioGemUpdate = 0;
    // One version text per restaurant bundle from 2 to 8, matching the "res" names that
    // LoadBundleRes builds.
    static inline std::string versionBundleRes2 = "", versionBundleRes3 = "", versionBundleRes4 = "",
                              versionBundleRes5 = "", versionBundleRes6 = "", versionBundleRes7 = "",
                              versionBundleRes8 = "";
    // Decoration set 2 is opened from the download folder and has a version here; set 1, which
    // ships with the program, has none.
    static inline std::string versionBundleMap2 = "", versionBundleMap3 = "", versionBundleDeco2 = "";
    static inline int OpenNoel = 0;
    static inline int OpenLoginFb = 1;
    static inline int isShowThanksFor = 1;
    static inline int OpenFoodFest = 0;
    static inline std::string COUNTRY_NAME;
    static inline bool CountryAds = false;
    static inline PredictionRemote TypeOfPredict = PredictionRemote::DEFAULT;
    static inline bool Predic_User_FREE = false, Predic_User_Mid = false, Predic_User_IAP = false;
    // The prices and the names below are numbered alike, so entry 1 of one goes with entry 1 of
    // the other and they should be set together.
    static inline float priceIAP1 = 0.f, priceIAP2 = 0.f, priceIAP3 = 0.f;
    static inline std::string nameTypeIAP1, nameTypeIAP2, nameTypeIAP3;

    // Feature unlock levels, in the player's world-1 level.
    static inline int LEVEL_UNLOCK_CUPCAKE = 16;
    static inline int LEVEL_UNLOCK_STARTER_KITS = 5;
    static inline int LEVEL_UNLOCK_MAIL = 1;
    static inline int LEVEL_UNLOCK_WORLD_MAP = 1;
    static inline int LEVEL_UNLOCK_WATCH_ADS = 6;
    static inline int LEVEL_UNLOCK_DECORATE = 6;
    static inline int LEVEL_UNLOCK_SOCIAL = 22;
    static inline int LEVEL_UNLOCK_DAILYBONUS = 14;
    static inline int LEVEL_UNLOCK_ACHI = 6;
    static inline int LEVEL_UNLOCK_PIGGY_BANK = 12;
    static inline int LEVEL_UNLOCK_RATE = 7;
    static inline int LEVEL_UNLOCK_SP = 11;
    static inline int LEVEL_AUTOSHOW_UPGRADE = 11;
    static inline int LEVEL_UNLOCK_SSP = 15;
    static inline int LEVEL_UNLOCK_EDIT = 5;

    // Advertising and offer pacing.
    static inline int Ads_On = 1, Ads_Num = 3, State_AdsWin = 0;
    static inline int Rate_Num = 5;
    static inline int _showRate = 0;
    static inline int SP_On = 1, SP_Num = 4;
    static inline int _showSP = 0;
    // Both tables are empty until filled. Look rows up with find, since operator[] on a missing
    // key would quietly add a default row.
    static inline std::map<int, ItemAdsInter> dicAds;
    static inline std::map<int, ItemTypeUser> dicTypeUser;
    // Separate counters for the three moments an interstitial can follow: win, loss and pause.
    // They are not saved, so each run starts at 0.
    static inline int CountWin = 0, CountLose = 0, CountPause = 0;
    // Starts at 0, which is none of LoadAdsInter's kinds 1 to 3. SetKeyWatchAdsX2 sets it to 1 so
    // that the next wait is that of a win.
    static inline int currentTypeAds = 0;
    static inline bool showNoAds = false;
    // 10 so that the first no-ads offer waits for the level exit after the first interstitial.
    static inline int NoAdsCount = 10;
    static inline bool isCanShowAdsInter = false;
    // Shared so that the overlay put up by one call can be found again by another.
    static inline engine::Handle<LoadAds> popupLoadAds;
    static inline bool isCheckTimeAdsPause = false;
    static inline int ADS_COUNTRY = 0;
    static inline int BtnAdsMap = 0, RewardAdsMapMin = 0, RewardAdsMapMax = 0, MaxWatchAds = 0;
    static inline int CoinADS = 0, GemADS = 0, PercentGemAds = 0;
    // The gem, coin and rate fields are numbered 1 to 4; keep the numbering aligned when adding or
    // reordering entries.
    static inline int rewardAdsGem1 = 0, rewardAdsGem2 = 0, rewardAdsGem3 = 0, rewardAdsGem4 = 0;
    static inline int rewardAdsCoin1 = 0, rewardAdsCoin2 = 0, rewardAdsCoin3 = 0, rewardAdsCoin4 = 0;
    static inline int raterewardAds1 = 0, raterewardAds2 = 0, raterewardAds3 = 0, raterewardAds4 = 0;
    static inline int typeRewardAds = 0;
    static inline bool isWatchAdsMap = false;
    static inline int Customerads_coins = 0, Customerads_gems = 0;
    static inline int Customerads_Boost1 = 0, Customerads_Boost2 = 0, Customerads_Boost3 = 0, Customerads_Boost4 = 0, Customerads_Boost5 = 0, Customerads_Boost6 = 0, Customerads_Boost7 = 0, Customerads_Boost8 = 0;
    static inline int Customerads_State = 0;
    static inline int win_by_ads_amount = 0;
    static inline int _NumberWinAds = 0;
    static inline bool is_skip_level = false;

    // QA and test values.
    static inline bool isUserTest = false;
    // These start at zero or false, so the test values have no content until something sets them.
    static inline int StateTestButton = 0, levelUlockTestbutton = 0;
    static inline bool isUnlockAll = false;
    static inline int rewardGemTestChar = 0;
    static inline int showTestChar = 0, levelShowTestChar = 0, winCharacter = 0;
    static inline int countWinCharacter = 0;

    // Kept in the preference store.
    static inline const PrefBoolSetting isNewUser{"newUser_2", false};
    static inline const PrefIntListSetting LevelGoal{"LevelGoal"};
    static inline const PrefIntSetting OpenFoodTournament{"OpenFoodTournament", 0};
    // The key differs from the member's name. Renaming the member is harmless, but changing the
    // key text would lose the value players already have stored.
    static inline const PrefIntSetting WatchAds{"CountWatchAdsMap", 0};
    static inline const PrefIntSetting WatchAds_BtnMap{"WatchAds_BtnMap", 0};
    static inline const PrefIntSetting OpenPiggy{"OpenPiggy", 0};
    static inline const PrefIntSetting uiDecoGame{"UIDecoGame", 0};
    // Default 6 applies only while the key is missing; once a value is stored, editing the number
    // here has no effect for that player.
    static inline const PrefIntSetting LEVEL_UNLOCK_ADS_INTERTISAL{"Lv_UnlockAdsInter", 6};
    static inline const PrefIntSetting LEVEL_UNLOCK_X2COIN_GAMEWIN{"Lv_UnlockAdsGamewin", 6};
    static inline const PrefIntSetting Count_Ads{"Count_ads", 0};
    // Empty until an interstitial time is first recorded, so a reader must handle the empty text
    // before parsing. SetKeyWatchAdsX2 writes it as UTC.
    static inline const PrefTextSetting TimeShowAdsInter{"TimeShowAdsInter", ""};
    static inline const PrefIntSetting Polycy_remote{"Polycy_remote", 0};
    static inline const NotchedScreenSetting IPhoneX{};
};
