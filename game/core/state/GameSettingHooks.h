/*
 * Lets core declare operations whose bodies live in higher layers, without core including those
 * layers. Each table is a struct of plain function pointers with a single shared instance beside
 * it. Start-up code assigns the pointers, and callers reach the bodies through them afterwards.
 * Installation therefore has to come before the first call that needs a real answer. A null
 * pointer cannot be called, so code going through a table must test the entry first.
 */
#pragma once
// The hook tables of the global game state's parts: the bodies of their operations that reach
// above core (the level, the map, the tutorials, the stores), which the files holding them in
// game/data and game/ui install at start-up. Unset, a call does nothing and answers zero, false or
// empty.
#include <string>
#include <string_view>

#include "core/state/GameSettingAds.h"
#include "core/state/GameSettingDay.h"
#include "core/state/GameSettingKitchen.h"
#include "core/state/GameSettingLevel.h"
#include "core/state/GameSettingPresentation.h"
#include "core/state/GameSettingProfile.h"
#include "core/state/GameSettingStars.h"
#include "core/state/GameSettingStations.h"
#include "core/state/GameSettingTutorial.h"

// Plain function pointers accept free functions, static members and lambdas without captures; a
// body that needs state has to reach it through shared data.
struct GameSettingAdsHooks {
    void (*LoadAdsInter)(int kind);
    void (*showAdsGameWin)(std::string_view placement, int level);
    void (*showAdsMisionBigDecorate)(std::string_view placement);
    void (*SetKeyWatchAdsX2)();
    void (*InitLoadAds)(float seconds);
    void (*RemoveLoadAds)();
    // An unset entry answers 0, which lies outside the segments 1 to 11, so an answer of 0 cannot
    // be mistaken for a real segment.
    int (*LoadTypeAds)();
};
// The empty braces set every pointer to null, which is what makes "unset" detectable. Being
// inline, the variable is one object across all source files that include this header.
inline GameSettingAdsHooks gameSettingAdsHooks{};

struct GameSettingDayHooks {
    std::string (*ConvertTimeToString)(engine::DateTime time);
    // The result travels through the reference, so an installed body must also write `time` when
    // it answers false, as GameSettingDay promises the smallest time in that case.
    bool (*TryParseExactFormat)(std::string_view text, engine::DateTime& time);
    std::string (*GetExactFormat)(double value);
    bool (*IsNumber)(std::string_view text);
    void (*CheckCurrentDay)();
    void (*ResetVariableNewDay)();
    // The false of an unset entry is the same answer as "no spell is running", so callers cannot
    // tell the two apart.
    bool (*CheckImmortalHeart)();
    int (*CheckActiveGame)();
    bool (*CheckTimeEvent)();
    bool (*CheckTimeEventFrom)();
    bool (*CheckTimeClaimEvent)();
};
inline GameSettingDayHooks gameSettingDayHooks{};

struct GameSettingKitchenHooks {
    void (*UsingBoostCook)();
    void (*StopSoundClock)();
    void (*PlaySoundClock)();
    // The scene object class is named only by pointer here, so this header does not need its
    // definition.
    void (*AnimFood)(engine::GameObject* imgFood, float ValueAnim);
};
inline GameSettingKitchenHooks gameSettingKitchenHooks{};

// Signatures must match GameSettingLevel's operations exactly. Assigning a function with other
// parameter or return types does not compile, so a changed operation shows up where it is
// installed.
struct GameSettingLevelHooks {
    void (*ResetDataGameplay)();
    void (*ResetGP)();
    void (*ResetAddScoreBoost)();
    void (*ResetCountUsingBoost)();
    void (*OnUseBoostLevelscreen)();
    void (*UsingBoostFastService)();
    void (*CheckNumUseBoost)();
    void (*OnPauseGame)();
    void (*UnPauseGame)();
    void (*DestroyAllCus)();
    int (*CheckLevelRest)();
    bool (*CheckTypeLevel)();
    // Returns its text by value, so the caller owns it and no buffer has to outlive the call.
    std::string (*OnGetGoalDescription)(int type);
    int (*SetCurrentLevelTracking)(int level, int stage);
    std::string (*GetLevelTrackingFormat)(int level);
};
inline GameSettingLevelHooks gameSettingLevelHooks{};

struct GameSettingPresentationHooks {
    void (*CompleteTween)();
    void (*ScaleFood)(engine::GameObject* obj);
    void (*HideBlack)(engine::GameObject* obj, float alpha);
    // FlyColors is nested in GameSettingPresentation, and a nested type cannot be forward declared
    // from outside, so that header has to be included in full.
    GameSettingPresentation::FlyColors (*GetColor)(REWARD_TYPE type);
    engine::Vec2 (*GetSize)(REWARD_TYPE type, engine::GameObject* fallback);
    engine::Vec3 (*GetPosEnd)(REWARD_TYPE type);
    // A string_view does not own its characters. A body that keeps either text beyond the call
    // must copy it into a string.
    void (*UpdateCoinGemEffect)(std::string_view typeTracking, std::string_view description, int coins, int gems,
                                bool refresh);
    void (*AddReward)(int type, int amount, std::string_view text);
    void (*ChangeUICoin)(engine::Image* image);
    void (*changeUISSP)(engine::Image* image);
};
inline GameSettingPresentationHooks gameSettingPresentationHooks{};

struct GameSettingProfileHooks {
    void (*SendNewProfile)();
    void (*SendProfile)(const ChangeProfileParam& profile);
    std::string (*ConvertNewProfileTojson)(const ChangeProfileParam& profile);
    void (*SaveOneSignalUserID)(std::string_view id);
    void (*SaveOneSignalUserToken)(std::string_view token);
    std::string (*GetOneSignalUserID)();
    void (*showLocalNotification)(const std::string& message, float delay, int day);
    void (*OnLogEvent)(const std::string& name, int value);
    // The text and the number are separate entries for the same kind of key; install both, or one
    // of them will keep giving the unset answer.
    std::string (*getIAPPriceText)(const std::string& key);
    float (*getIAPPriceInt)(const std::string& key);
    void (*setIAPPriceText)(engine::Text* label, const std::string& key, const std::string& defaultText);
    void (*showNoInternetPopup)();
    void (*UsingTestButton)(int level);
};
inline GameSettingProfileHooks gameSettingProfileHooks{};

// Unset, the checks answer false and the counts 0, which reads as no progress. Code that runs
// before installation should not store such answers.
struct GameSettingStarsHooks {
    int (*GetKeyUnlock)();
    void (*SetKeyUnlock)(int key);
    bool (*CheckKeyDone)(int world, int level);
    bool (*CheckCardDone)(int world, int level);
    bool (*CheckFullStarRes)(int restaurant);
    bool (*CheckFullStarGroup)(int world, int level);
    bool (*CheckFullKeyGroup)(int level);
    void (*SetLevelStartEndGroup)(int level);
    bool (*CheckFullStarGame)();
    bool (*CheckFullLevel)();
    int (*GetCurrentKeyRes)(int restaurant);
    void (*SetlevelKey)();
    int (*Get_CurrentRes)(int level, int world);
    bool (*CanShowText)(int levelScreenLevel);
};
inline GameSettingStarsHooks gameSettingStarsHooks{};

struct GameSettingTutorialHooks {
    void (*LoadJsonTutorials)();
    // The table arrives as a view, so a body may use it during the call but must copy whatever it
    // wants to keep.
    void (*LoadJsonTutorials2)(std::string_view tableText);
    void (*LoadTutorials)();
    bool (*HasTutorial)(std::string_view key);
    void (*SetTutorial)(std::string_view key, int state);
    int (*GetScoreDailyTask)(int idTask);
    void (*HoldDailyTaskWrites)();
    void (*FlushDailyTaskWrites)();
    void (*AddScoreDailyTask)(int idTask, int amount);
    void (*OnSetdataDailyTask)();
};
inline GameSettingTutorialHooks gameSettingTutorialHooks{};

// Differs from the tables above in its unset answer: level 1 instead of 0. A null pointer cannot
// supply that, so the code that reads through it has to provide the 1 itself.
struct StationUpgradeLevelHooks {
    // The stored level of `item` in `restaurant` (0: the current one); unset, every item reads as level 1.
    int (*read)(int restaurant, int item);
};
inline StationUpgradeLevelHooks stationUpgradeLevelHooks{};
