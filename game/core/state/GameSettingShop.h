/*
 * Keeps pack contents, prices, feature rewards, event state and task lists as plain static values
 * that are read and written directly, with no method in between. Nothing here checks a range,
 * saves a value or announces a change, so a screen sees a new value only when it reads again. Many
 * values belong together only by position or by key, and the code that fills them has to keep them
 * in step. After a restart everything begins again from the initialisers below.
 */
#pragma once
// What the shop packs and offers contain, what the retention features and world unlocks reward, and
// the shared state of events, the mini-game, daily tasks and level tutorials. The game database fills
// most of it at start; the screens read it.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/rows/AdsDecoMission.h"
#include "core/rows/DailyTaskObj.h"
#include "core/rows/DataItemLeaderBoard.h"
#include "core/rows/EventRewardInfo.h"
#include "core/rows/EventTournamentInfo.h"
#include "core/rows/GiftboxLandmarkData.h"
#include "core/rows/ItemExchanceCoinData.h"
#include "core/rows/MisionData.h"
#include "core/rows/MissionBigData.h"
#include "core/rows/StepTut.h"
#include "core/rows/TableItemRacing.h"
#include "core/rows/TableRewardRacing.h"

// The members are static inline, so all files that include this header share one copy and no
// source file has to define them. No object of the struct is needed to reach them.
struct GameSettingShop {
    // Shop packs. A lstBoost list holds booster numbers; the QuatityBoost list beside it the count of
    // each at the same position.
    static inline int CoinsPack1 = 0, CoinsPack2 = 0, CoinsPack3 = 0, CoinsPack4 = 0, CoinsPack5 = 0, CoinsPack6 = 0, CoinsPack7 = 0, CoinsPack8 = 0;
    // Each pack number is a field of its own, not an array slot, so code cannot reach a pack by a
    // computed index; a further pack needs a new field here and a new case wherever packs are told
    // apart.
    static inline int CoinsPack1Sales = 0, CoinsPack2Sales = 0, CoinsPack3Sales = 0, CoinsPack4Sales = 0, CoinsPack5Sales = 0, CoinsPack6Sales = 0, CoinsPack7Sales = 0, CoinsPack8Sales = 0;
    static inline int GemsPack1 = 0, GemsPack2 = 0, GemsPack3 = 0, GemsPack4 = 0, GemsPack5 = 0, GemsPack6 = 0, GemsPack7 = 0, GemsPack8 = 0;
    static inline int GemsPack1Sales = 0, GemsPack2Sales = 0, GemsPack3Sales = 0, GemsPack4Sales = 0, GemsPack5Sales = 0, GemsPack6Sales = 0, GemsPack7Sales = 0, GemsPack8Sales = 0;
    static inline int SavePack1 = 0, SavePack2 = 0, SavePack3 = 0, SavePack4 = 0, SavePack5 = 0, SavePack6 = 0, SavePack7 = 0, SavePack8 = 0;
    static inline int GemsPackNew = 0, GemsPackSalesNew = 0, CoinsPackNew = 0, CoinsPackSalesNew = 0, SavePackNew = 0, infinityHeartGemPackNew = 0;
    static inline int infinityHeartGemPack1 = 0, infinityHeartGemPack2 = 0, infinityHeartGemPack3 = 0, infinityHeartGemPack4 = 0, infinityHeartGemPack5 = 0, infinityHeartGemPack6 = 0, infinityHeartGemPack7 = 0, infinityHeartGemPack8 = 0;
    static inline int CoinsCombo1 = 0, CoinsCombo2 = 0, CoinsCombo3 = 0, CoinsCombo4 = 0, CoinsCombo5 = 0, CoinsCombo6 = 0;
    static inline int CoinsCombo1Sales = 0, CoinsCombo2Sales = 0, CoinsCombo3Sales = 0, CoinsCombo4Sales = 0, CoinsCombo5Sales = 0, CoinsCombo6Sales = 0;
    static inline int GemsCombo1 = 0, GemsCombo2 = 0, GemsCombo3 = 0, GemsCombo4 = 0, GemsCombo5 = 0, GemsCombo6 = 0;
    static inline int GemsCombo1Sales = 0, GemsCombo2Sales = 0, GemsCombo3Sales = 0, GemsCombo4Sales = 0, GemsCombo5Sales = 0, GemsCombo6Sales = 0;
    static inline std::vector<int> lstBoostCombo1, lstBoostCombo2, lstBoostCombo3, lstBoostCombo4, lstBoostCombo5, lstBoostCombo6;
    // Read by the same index as the booster list above: lstBoostCombo1 {2, 5} with
    // QuatityBoostCombo1 {1, 3} means one of booster 2 and three of booster 5. The types do not
    // enforce equal lengths, so fill both lists together and check both sizes before indexing.
    static inline std::vector<int> QuatityBoostCombo1, QuatityBoostCombo2, QuatityBoostCombo3, QuatityBoostCombo4, QuatityBoostCombo5, QuatityBoostCombo6;
    static inline int infinityHeartComboPack1 = 0, infinityHeartComboPack2 = 0, infinityHeartComboPack3 = 0, infinityHeartComboPack4 = 0, infinityHeartComboPack5 = 0, infinityHeartComboPack6 = 0;

    static inline int CoinSpecialOffer = 0, GemSpecialOffer = 0;
    static inline std::vector<int> lstBoostSpecial;
    // A single number beside the list, unlike the combos: it cannot give each booster of
    // lstBoostSpecial its own count.
    static inline int QuatityBoostSpecial = 0;
    static inline std::vector<int> lstRewardSupperPack;
    static inline int infinityHeartSPWelcomePack = 0, MoreSpecialPack = 0;

    static inline int CoinsStarterPack = 0, GemStarterPack = 0;
    // Back to two lists matched by position, so code written for the special offer's single count
    // does not fit here.
    static inline std::vector<int> lstBoostStarterPack, QuatityBoostStarterPack;
    static inline int infinityHeartWelcomePack = 0, MoreStarterPack = 0;

    static inline int GemHelperPack = 0;
    static inline std::vector<int> lstBoostHelperPack, QuatityBoostHelperPack;

    static inline int CoinMegaPack = 0, GemMegaPack = 0;
    static inline std::vector<int> lstBoostMegaPack;
    // One number again, as for the special offer.
    static inline int QuatityBoostMegaPack = 0;
    static inline std::vector<int> lstRewardMegaPack;
    static inline int infinityHeartMegaPack = 0, MoreMegaPack = 0;

    static inline int MerryGems = 0, MerryCoin = 0, MerryQuatityBoost = 0, MerryInfinity = 0, MerryBonus = 0;
    static inline std::vector<int> lstBoostMerry;
    static inline bool BuyIAPMerry = false;

    static inline int GemsSeasonPass = 0;

    static inline int B1_Gem = 0;
    static inline int QuatityBoostBundle = 0;
    static inline std::string Title1;
    static inline std::vector<int> lstBoostBundle;

    static inline std::string P1_Name;
    static inline int P1_Coin = 0, P1_Gem = 0;
    static inline std::vector<int> lstBoostStarterKit1;
    // The kit's count is likewise one number for the list above, not a list.
    static inline int QuantityBoostKit1 = 0, P1_TimeSale = 0, P1_SaleOffer = 0;
    static inline std::string P2_Name;
    static inline int P2_Coin = 0, P2_Gem = 0;
    static inline std::vector<int> lstBoostStarterKit2;
    static inline int QuantityBoostKit2 = 0, P2_TimeSale = 0, P2_SaleOffer = 0;

    static inline std::vector<ItemExchanceCoinData> itemExchanceCoinDatas;
    static inline int priceBuyHeart = 0;
    // Starts at 4 rather than 0, so a reader that runs before anything has been loaded already
    // gets a usable level.
    static inline int levelShowGreat = 4;
    static inline std::string trackingGreat = "";
    // The map opened the great deal, or the feature pack, by itself in this run.
    static inline int GreatDeal = 0, FeaturePack = 0;
    // Remote switch: the next feature pack follows the player's spending segment.
    static inline int IAP_New = 0;
    // These flags last for the run only; a state that must outlive a restart has to be stored
    // elsewhere and set again.
    static inline bool checkNoticeGD = false;
    static inline bool is_player_open_iap = false, is_buy_current_iap = false, isAdsStaterPack = false;
    // The price as text for showing on a label, by product key. GameSettingProfile looks it up
    // with find and falls back to an empty or a given text when the key is missing.
    static inline std::map<std::string, std::string> localPriceDictionary;
    // The price as a number, under the same kind of key. It is filled apart from the texts, so
    // write both when a price changes, or the label and the number disagree.
    static inline std::map<std::string, float> _priceDictionary;

    // Rewards of features; the daily-bonus arrays hold one entry per day of the seven-day bonus.
    static inline std::array<int, 7> CoinDaily{}, GemDaily{}, intHeartDaily{}, BoostDaily{}, numBoostDaily{};
    static inline int coinThanks = 0, gemThanks = 0, heartThanks = 0;
    static inline std::vector<int> lstIDBoostThanks, lstQuantityRewardThanks;
    static inline int HeartFullStar = 0, GemFullStar = 0, CupCakeFullStar = 0, BoostFullStar = 0;
    static inline int World_RewardGem = 0, World_RewardCoin = 0, World_RewardHeart = 0;
    static inline int World_RewardBoost1 = 0, World_RewardBoost2 = 0, World_RewardBoost3 = 0;
    static inline int FB_RewardGem = 0, FB_RewardHeart = 0;
    static inline int _gemCreateTeam = 0, _maxMember = 0;
    static inline int GemPiggyMin = 0, GemPiggyMax = 0, GemColPiggy1 = 0, GemColPiggy2 = 0, TimePiggy = 0;
    static inline int GemPiggy = 0, GemCollectPiggy = 0;
    static inline bool CollectPiggy = false;
    // Absent until the decoration missions load their tables.
    static inline std::optional<std::vector<AdsDecoMission>> _AdsDecoMission;
    // An absent value means not loaded yet, an empty map means loaded with no entries; test for a
    // value before dereferencing, since reading an empty optional is undefined.
    static inline std::optional<std::map<int, MissionBigData>> _MissionBigData;
    // The open decoration set's missions, and set 2's kept apart once the missions popup reads them.
    static inline std::optional<std::map<int, MisionData>> MissionDecorateData, MissionDecorate2Data;
    // Not optional, so here an empty list may mean either no data or not loaded yet.
    static inline std::vector<GiftboxLandmarkData> _GiftboxLandmarkData;

    // Events and the mini-game.
    static inline EventTournamentInfo EventInfo{};
    static inline EventRewardInfo rewardInfos{};
    static inline std::vector<DataItemLeaderBoard> ItemsLeaderB;
    // Holds 32 until something writes another level, so an early reader does not see 0, which each
    // level would reach.
    static inline int LevelOpenEvent = 32;
    static inline bool isShowEvent = false, checkClaimLastEvent = false, checkClaimMysteryGift = false;
    static inline std::vector<TableItemRacing> lstTableItemRacing;
    static inline TableRewardRacing rewardRacing{};
    static inline int scoreUserRacing = 0;
    // Five slots, indexes 0 to 4, all 0 at start. The size is fixed, so a sixth score needs a
    // change of the type.
    static inline std::array<float, 5> scoreRacing{};
    static inline bool boolScoreRacing = false;
    static inline bool isShowRacingInfo = false;
    // Starts at 1, not 0, so code that builds a name or a lookup from it before the first write
    // gets number 1.
    static inline int idSSP = 1;
    // Kept as text and empty until set; parse them before comparing, as comparing strings orders
    // them by characters and not by time.
    static inline std::string TimeOnSSP, TimeOffSSP;
    static inline int PinMode = 0, PinLevel = 0, PinNumReal = 0, PinNumFake = 0, PinGoal = 0, LevelMiniGame = 0;
    // Two independent lists: clear and fill them together, or entries left from an earlier reward
    // stay in one of them.
    static inline std::vector<int> RewardID, RewardNum;
    static inline bool isRewardPullPin = false;

    // Daily tasks and level tutorials.
    static inline std::vector<DailyTaskObj> LstDailyObj;
    // Reading an unknown group with operator[] would add an empty list under that number; use find
    // to ask whether a group exists.
    static inline std::map<int, std::vector<DailyTaskObj>> lstTaskAllGroup;
    // Holds numbers, not copies of the tasks, so each has to be looked up again to reach the task
    // itself.
    static inline std::map<int, std::vector<int>> lstIDSelectedDailytask;
    static inline std::vector<StepTut> Tutorial;
};
