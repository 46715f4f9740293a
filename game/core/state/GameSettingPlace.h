/*
 * Keeps the shared play state as static members, so there is one copy of each for the whole
 * program and no object to create or pass around. Being inline, they can be defined in this header
 * and included from many sources without duplicate definitions. Level code fills in the settings
 * of the level, play updates the live fields, and the resets in GameSettingLevel.cpp clear a
 * chosen part of them through GameSetting. Any writer is seen by every reader at once, with no
 * notification of a change.
 */
#pragma once
// Where the player is, the level being played with its live score, and the boosters: the share of
// the global game state that the map, the level scene and the level flow read and write directly.
// Nothing here is saved; what must survive a restart lives in the player stores.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/events/SharedEnums.h"
#include "core/rows/InfoCustomer.h"
#include "core/rows/ModeMove.h"
#include "engine/core/Object.h"

// A declaration is enough because only handles to customers are stored here, and it keeps the
// customer's own header out of every file that includes this one.
class CustomerObject;

// The initial values below apply once, at program start. Nothing restores them between levels
// except explicit assignments, so a new field that must start fresh for each play has to be added
// to one of the resets.
struct GameSettingPlace {
    // Place and scene.
    static inline int IDWorldMap = 0;
    // Read together with IDWorldMap by CheckLevelRest: world 1 goes with restaurants 1 to 4,
    // worlds 2 and 3 with 5 to 10. The starting 0 matches no restaurant there and gives level 0.
    static inline int IDRestaurant = 0;
    // Counts on across the restaurants of a world instead of restarting in each one. In world 1,
    // restaurant 2, the value 12 is that restaurant's level 2, because CheckLevelRest takes off
    // 10.
    static inline int Num_Levels = 0;
    static inline int maxLevelWorld = 0;
    static inline int Num_LevelsTmp = 0;
    static inline int Tier_Level = 0;
    // Qualified: the member shares its enumeration's name.
    static inline ::STATUSGAME STATUSGAME = ::STATUSGAME::SceneDownload;
    static inline int IDResTracking = 0;
    static inline int LevelFindKey = 1;
    static inline int LevelStartGroupKey = 0, LevelEndGroupKey = 0;
    static inline int LevelStartGroup = 0, LevelEndGroup = 0;
    // A vector, not a fixed array: the restaurant list marks up to restaurant 11.
    static inline std::vector<int> StatusAllRes{0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    static inline bool SeclectMap = false, OpenGame = false, isPlayGame = false, isFirstTimeLoginGame = false;
    static inline int ChooseRes = 0;
    static inline bool IsBonusLevel = false;
    static inline bool isPlayLevelExtra = false;
    static inline int NumLastLevelShow = 0;
    static inline int NumLevelClick = 0;
    static inline int idLevelEffectGroup = 0;
    static inline int ShowTagSelectLevel = 2;

    // Running level: its settings.
    static inline int Mode_Level = 0;
    static inline int Condition_Level = 0;
    // Selects what GOAL counts: 1 coins, 2 dishes, 3 likes. For other values the two readers
    // differ: GoalTerm returns its general term, while CheckTypeLevel answers as for coins.
    static inline int Type_Level = 0;
    // Has no unit of its own and means something only together with Type_Level, so the two should
    // be set together.
    static inline int GOAL = 0;
    // The term that states GOAL with what it counts (coins, dishes or likes, by Type_Level).
    static const char* GoalTerm() {
        // Returns a term key and not display text. The pointers refer to string literals, so they
        // stay valid for the whole run and need no freeing.
        switch (Type_Level) {
            case 1: return "GoalCoins";
            case 2: return "GoalDishes";
            case 3: return "GoalLikes";
            // Also covers the starting 0, so a caller gets a usable key and never null, even
            // before a level is set up.
            default: return "LevelGoalTarget";
        }
    }
    static inline int CUS_NUM = 0;
    static inline int Max_Cus = 0;
    static inline int TimeCreateCustomer = 0;
    static inline float TIME_CUS = 0.f;
    // Starts at 1.5 and not at 0, so a delay already applies before any code assigns one.
    static inline float _timeDelayInitCus = 1.5f;
    // Ordered by its integer key. Looking up a missing key with [] would insert an empty entry, so
    // use find to test whether one exists.
    static inline std::map<int, InfoCustomer> _infoCusLevel;
    static inline ModeMove _modeMoveCus = ModeMove::MOVE_HORIZONTAL;
    static inline float Time_Combo = 0.f;
    // Six separate variables for the numbers 3 to 8, not an array, so code holding a number has to
    // choose the variable by name.
    static inline int CoinCombo3 = 0, CoinCombo4 = 0, CoinCombo5 = 0, CoinCombo6 = 0, CoinCombo7 = 0, CoinCombo8 = 0;
    static inline float TimeAddCoin_Combo = 0.f;
    // Stored stage of every level of the current world, by level - 1.
    static inline std::vector<int> LstStar;
    static inline float extraTime = 0.f, calExtraTime = 0.f;
    static inline int CacheTarget = 0;
    static inline bool isHardLevel = false, isSuperHard = false;
    static inline int RewardHardLevel = 0;
    static inline int Bonus3Star = 0;
    static inline int Bonus2 = 0, Bonus3 = 0;
    // The numbers 1 to 18 appear again in UpgradeFood1 to UpgradeFood18 at the end of the struct;
    // these hold integers, while those are flags.
    static inline int UnlockFood1 = 0, UnlockFood2 = 0, UnlockFood3 = 0, UnlockFood4 = 0, UnlockFood5 = 0, UnlockFood6 = 0;
    static inline int UnlockFood7 = 0, UnlockFood8 = 0, UnlockFood9 = 0, UnlockFood10 = 0, UnlockFood11 = 0, UnlockFood12 = 0;
    static inline int UnlockFood13 = 0, UnlockFood14 = 0, UnlockFood15 = 0, UnlockFood16 = 0, UnlockFood17 = 0, UnlockFood18 = 0;
    static inline std::vector<int> LstCusID;

    // Running level: live state and score.
    static inline int Current_Coins = 0, Current_Likes = 0, Current_Dishes = 0;
    // Five coin amounts held apart from Current_Coins. ResetDataGameplay zeroes them together with
    // the three totals; another amount added here needs a line there, or it would carry over into
    // the next play.
    static inline int Coins_Combo = 0, Coins_Tip = 0, Coins_Recycle = 0, Coins_DecoBonus = 0, Coin_New_DW = 0;
    // Cleared by ResetDataGameplay along with the score, not by ResetGP.
    static inline bool isHungry = false, isItemFire = false, isItemRecebin = false;
    // Cleared by ResetGP. After it neither isGamewin nor isGameLose is set, so a false isGamewin
    // alone does not mean the level was lost.
    static inline bool isGamewin = false, isGameLose = false, isNeedCus = false, isNeedTimer = false;
    // From here down to isStartGame, no flag is touched by the resets in GameSettingLevel.cpp.
    // Each keeps its value from one play to the next until other code assigns it.
    static inline bool isNeedBoostChance = false;
    static inline bool isBuyBosster = false;
    static inline bool isShowIapAds = false;
    static inline bool isTruHeart = false;
    static inline bool isShowChane = false, isUsedChanceBoost = false;
    static inline bool isOnPause = false, isPauseGame = false;
    static inline bool isStartGame = false;
    static inline bool ReplayGame = false;  // set once the player replays a lost level
    static inline int IDMapBeforeSpinWhell = 0;  // the world a decoration scene returns to
    // Adding or erasing an entry can invalidate iterators into the vector, so a loop that removes
    // customers must not go on using the old ones.
    static inline std::vector<engine::Handle<CustomerObject>> LstCustomerCreate;
    static inline int ScorePlus = 0;
    static inline int PointPlusTag = 0;
    static inline bool isFirsttimePlayLevel = false;
    // Cleared by ResetAddScoreBoost with the booster marks, and so by ResetGP too, although it
    // stands here among the live state.
    static inline bool BurnDaily = false;
    // Of the resets, only ResetCountUsingBoost zeroes these five. ResetGP leaves them, so without
    // that call they add up over several plays.
    static inline int Count_NMC = 0, Count_NMT = 0, Count_2nd = 0, Count_Pacitence = 0, Count_FastService = 0;
    // Set back to 0 by ResetAddScoreBoost, in the same step as the isUseBoost marks, so the number
    // and the marks start a play in agreement.
    static inline int numUseBoost = 0;
    // ResetAddScoreBoost does not empty this list; clearing the marks and clearing the names are
    // separate steps.
    static inline std::vector<std::string> LstUsingBoost;
    static inline int Current_Coins_Temp = 0, Current_Gems_Temp = 0;
    // The stage being played is the level's key stage, or its card stage.
    static inline bool isAddKey = false, isAddCard = false;
    // The analytics number of the level being played.
    static inline int CurrentLevelTracking = 0;

    // Boosters, one member per booster number (1 to 12 and 26).
    static inline int lvUnlockBoost_1 = 0;
    static inline int lvUnlockBoost_2 = 0;
    static inline int lvUnlockBoost_3 = 0;
    static inline int lvUnlockBoost_4 = 0;
    static inline int lvUnlockBoost_5 = 0;
    static inline int lvUnlockBoost_6 = 0;
    static inline int lvUnlockBoost_7 = 0;
    static inline int lvUnlockBoost_8 = 0;
    static inline int lvUnlockBoost_9 = 0;
    static inline int lvUnlockBoost_10 = 0;
    static inline int lvUnlockBoost_11 = 0;
    static inline int lvUnlockBoost_12 = 0;
    // The numbering jumps from 12 to 26. A loop over booster numbers has to handle 26 on its own,
    // and an array indexed by number needs 27 entries, as LevelUnlockBoost has.
    static inline int lvUnlockBoost_26 = 0;
    // Indexed by booster number; entries 1 to 12 and 26 are used.
    static inline std::array<int, 27> LevelUnlockBoost{};
    // The only booster family kept as float; assigning one of these to an int drops the fraction.
    static inline float valueBoost_1 = 0.f;
    static inline float valueBoost_2 = 0.f;
    static inline float valueBoost_3 = 0.f;
    static inline float valueBoost_4 = 0.f;
    static inline float valueBoost_5 = 0.f;
    static inline float valueBoost_6 = 0.f;
    static inline float valueBoost_7 = 0.f;
    static inline float valueBoost_8 = 0.f;
    static inline float valueBoost_9 = 0.f;
    static inline float valueBoost_10 = 0.f;
    static inline float valueBoost_11 = 0.f;
    static inline float valueBoost_12 = 0.f;
    static inline float valueBoost_26 = 0.f;
    // Covers the same 13 boosters as the other families. A new booster needs a member in each of
    // them, a LevelUnlockBoost entry that fits the array, and a mark in ResetAddScoreBoost.
    static inline int PriceBoost_1 = 0;
    static inline int PriceBoost_2 = 0;
    static inline int PriceBoost_3 = 0;
    static inline int PriceBoost_4 = 0;
    static inline int PriceBoost_5 = 0;
    static inline int PriceBoost_6 = 0;
    static inline int PriceBoost_7 = 0;
    static inline int PriceBoost_8 = 0;
    static inline int PriceBoost_9 = 0;
    static inline int PriceBoost_10 = 0;
    static inline int PriceBoost_11 = 0;
    static inline int PriceBoost_12 = 0;
    static inline int PriceBoost_26 = 0;
    // Nothing loads these by itself: they read 0 after every start until other code fills them in.
    static inline int QuantityBoost_1 = 0;
    static inline int QuantityBoost_2 = 0;
    static inline int QuantityBoost_3 = 0;
    static inline int QuantityBoost_4 = 0;
    static inline int QuantityBoost_5 = 0;
    static inline int QuantityBoost_6 = 0;
    static inline int QuantityBoost_7 = 0;
    static inline int QuantityBoost_8 = 0;
    static inline int QuantityBoost_9 = 0;
    static inline int QuantityBoost_10 = 0;
    static inline int QuantityBoost_11 = 0;
    static inline int QuantityBoost_12 = 0;
    static inline int QuantityBoost_26 = 0;
    static inline int BonusX3Boost_1 = 0;
    static inline int BonusX3Boost_2 = 0;
    static inline int BonusX3Boost_3 = 0;
    static inline int BonusX3Boost_4 = 0;
    static inline int BonusX3Boost_5 = 0;
    static inline int BonusX3Boost_6 = 0;
    static inline int BonusX3Boost_7 = 0;
    static inline int BonusX3Boost_8 = 0;
    static inline int BonusX3Boost_9 = 0;
    static inline int BonusX3Boost_10 = 0;
    static inline int BonusX3Boost_11 = 0;
    static inline int BonusX3Boost_12 = 0;
    static inline int BonusX3Boost_26 = 0;
    // Separate from the isUseBoost marks below and not cleared with them by ResetAddScoreBoost, so
    // code that sets one of these also has to see to its end.
    static inline bool isNofire = false, isDoubleCoin = false, isUsingFaskcook = false, useBoost11 = false, useBoost26 = false;
    // Not the same variable as isUseBoost12, which differs by only two letters; setting one leaves
    // the other unchanged.
    static inline bool useBoost12 = false;
    // Only boosters 1, 3, 6, 11 and 26 have such a flag. ResetAddScoreBoost leaves them as they
    // are, so they can outlast a single level.
    static inline bool isBoost1INF = false, isBoost3INF = false, isBoost6INF = false, isBoost11INF = false, isBoost26INF = false;
    // ResetAddScoreBoost lists all 13 of these marks by address. One added here but not there
    // would still read as used in the next level.
    static inline bool isUseBoost1 = false, isUseBoost2 = false, isUseBoost3 = false, isUseBoost4 = false, isUseBoost5 = false, isUseBoost6 = false;
    static inline bool isUseBoost7 = false, isUseBoost8 = false, isUseBoost9 = false, isUseBoost10 = false, isUseBoost11 = false, isUseBoost12 = false;
    static inline bool isUseBoost26 = false;
    static inline int Recommend_Boost = 0;
    // An int despite its flag-like name, so it can hold more than two states; compare it with a
    // number.
    static inline int isShowPopupBoost = 0;
    static inline int HP_TypeBoost = 0;

    // Per-restaurant item flags: set when an item is upgraded, cleared once its effect has played.
    static inline bool isRes1Food1 = false, isRes1Food2 = false, isRes1Food3 = false, isRes1Food4 = false;
    // The naming pattern changes from restaurant to restaurant, so no flag can be found by
    // building its name from numbers. The code that sets a flag and the code that clears it must
    // refer to the same member.
    static inline bool isRes1Food5 = false, isRes1Food6 = false, isRes1Food7 = false, isUpgradeRes2MachineJuice = false;
    static inline bool isUpgradeRes2PanEgg = false, isUpgradeRes2PanFlour = false, isUpgradeRes2MachineBread = false, isUpgradeRes2Egg = false;
    static inline bool isUpgradeRes2Bread = false, isUpgradeRes2Meat = false, isUpgradeRes2Flour = false, isUpgradeRes2Sauce = false;
    static inline bool isUpgradeRes2Fruit = false, isUpgradeRes2Juice = false, isUpgradeRes2Cream = false, isDish1Res2 = false;
    static inline bool isDish2Res2 = false, isUpgradeRes3MachineJuice = false, isUpgradeRes3PanLobster = false, isUpgradeRes3PanSquids = false;
    static inline bool isUpgradeRes3PanSoup = false, isUpgradeRes3Lobster = false, isUpgradeRes3LobsterWasabi = false, isUpgradeRes3LobsterLemon = false;
    static inline bool isUpgradeRes3Squid = false, isUpgradeRes3SquidTomato = false, isUpgradeRes3SquidAsparaus = false, isUpgradeRes3SoupVege = false;
    static inline bool isUpgradeRes3SoupMilk = false, isUpgradeRes3Storage1 = false, isUpgradRes3Storage2 = false, isUpgradeRes3Juice = false;
    // Restaurants 2 to 7 each have a pair of dish flags like these; restaurant 1 has none.
    static inline bool isDish1Res3 = false, isDish2Res3 = false, isUpRes4MachineJuice = false, isUpRes4PotatoPan = false;
    static inline bool isUpRes4Meat = false, isUpRes4Tomato = false, isUpRes4VegeB = false, isUpRes4Sausage = false;
    static inline bool isUpRes4TuongOt = false, isUpRes4VegeH = false, isUpRes4PanMeat = false, isUpRes4PanSausage = false;
    static inline bool isUpRes4BunBurger = false, isUpRes4BunSausage = false, isDish1Res4 = false, isDish2Res4 = false;
    // These eight carry no restaurant number, so the name alone does not tell where they apply.
    // Look up their users before changing one.
    static inline bool isUpFood1 = false, isUpFood2 = false, isUpFood3 = false, isUpFood4 = false;
    static inline bool isUpFood5 = false, isUpFood6 = false, isUpFood7 = false, isUpFood8 = false;
    static inline bool isRes5PanDuck = false, isRes5PanFish = false, isDish1Res5 = false, isDish2Res5 = false;
    static inline bool isUpRes6Food1 = false, isUpRes6Food2 = false, isUpRes6Food3 = false, isUpRes6Food4 = false;
    static inline bool isUpRes6Food5 = false, isUpRes6Food6 = false, isUpRes6Food7 = false, isUpRes6Food8 = false;
    static inline bool isUpRes6Food9 = false, isUpRes6Food10 = false, isRes6Pan1 = false, isRes6Pan2 = false;
    static inline bool isRes6Pan3 = false, isRes6Pan4 = false, isRes6Pan5 = false, isDish1Res6 = false;
    static inline bool isDish2Res6 = false, isUpRes7Food1 = false, isUpRes7Food2 = false, isUpRes7Food3 = false;
    static inline bool isUpRes7Food4 = false, isUpRes7Food5 = false, isUpRes7Food6 = false, isUpRes7Food7 = false;
    static inline bool isUpRes7Food8 = false, isUpRes7Food9 = false, isUpRes7Food10 = false, isUpRes7Pan1 = false;
    static inline bool isUpRes7Pan2 = false, isUpRes7Pan3 = false, isUpRes7Pan4 = false, isUpRes7Pan5 = false;
    // UpgradeFood1 to UpgradeFood18 have no restaurant number either and are not the isUpFood
    // flags above, in spite of the similar names.
    static inline bool isDish1Res7 = false, isDish2Res7 = false, UpgradeFood1 = false, UpgradeFood2 = false;
    static inline bool UpgradeFood3 = false, UpgradeFood4 = false, UpgradeFood5 = false, UpgradeFood6 = false;
    static inline bool UpgradeFood7 = false, UpgradeFood8 = false, UpgradeFood9 = false, UpgradeFood10 = false;
    static inline bool UpgradeFood11 = false, UpgradeFood12 = false, UpgradeFood13 = false, UpgradeFood14 = false;
    static inline bool UpgradeFood15 = false, UpgradeFood16 = false, UpgradeFood17 = false, UpgradeFood18 = false;
};
