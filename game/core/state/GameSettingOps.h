/*
 * Declares the abstract interfaces through which core state reaches code it must not depend on. A
 * static method in core asks Required for the interface and calls the method of the same name, and
 * the installed object does the work. The methods are pure virtual, so adding one here stops an
 * implementing class from being instantiated until it overrides it. Text passed as a string_view
 * is not owned: an implementation that keeps it after the call must copy it.
 */
#pragma once
// What the global game state's parts do through the tiers above core (the level, the map, the tutorials,
// the stores): one interface per implementing file, installed at start-up through Required, so a game
// that lacks one refuses to start instead of skipping the work.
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

struct GameSettingAdsOps {
    virtual ~GameSettingAdsOps() = default;
    virtual void LoadAdsInter(int kind) = 0;
    virtual void showAdsGameWin(std::string_view placement, int level) = 0;
    virtual void showAdsMisionBigDecorate(std::string_view placement) = 0;
    virtual void InitLoadAds(float seconds) = 0;
    virtual void RemoveLoadAds() = 0;
};

// Installed separately from GameSettingAdsOps; providing one does not provide the other.
struct GameSettingAdsStoreOps {
    virtual ~GameSettingAdsStoreOps() = default;
    virtual int LoadTypeAds() = 0;
};

struct GameSettingDayOps {
    virtual ~GameSettingDayOps() = default;
    virtual void CheckCurrentDay() = 0;
    virtual void ResetVariableNewDay() = 0;
    virtual bool CheckImmortalHeart() = 0;
    virtual int CheckActiveGame() = 0;
};

struct GameSettingKitchenOps {
    virtual ~GameSettingKitchenOps() = default;
    virtual void UsingBoostCook() = 0;
    virtual void StopSoundClock() = 0;
    virtual void PlaySoundClock() = 0;
    virtual void AnimFood(engine::GameObject* imgFood, float ValueAnim) = 0;
};

// Matches the forwarding methods of GameSettingLevel one to one, so a changed signature has to be
// changed in both places. The resets and level-number helpers are absent because they need nothing
// beyond core.
struct GameSettingLevelOps {
    virtual ~GameSettingLevelOps() = default;
    virtual void OnUseBoostLevelscreen() = 0;
    virtual void UsingBoostFastService() = 0;
    virtual void CheckNumUseBoost() = 0;
    virtual void OnPauseGame() = 0;
    virtual void UnPauseGame() = 0;
    virtual void DestroyAllCus() = 0;
};

// Holds only the presentation work that needs higher tiers. CompleteTween, ScaleFood and HideBlack
// stay in core, since the engine and the shared tweens are enough for them.
struct GameSettingPresentationOps {
    virtual ~GameSettingPresentationOps() = default;
    // FlyColors is nested in GameSettingPresentation, so it cannot be forward-declared and the
    // full header has to be included above.
    virtual GameSettingPresentation::FlyColors GetColor(REWARD_TYPE type) = 0;
    // The forwarding method hands fallback on without a check, so a null from the caller arrives
    // here as null.
    virtual engine::Vec2 GetSize(REWARD_TYPE type, engine::GameObject* fallback) = 0;
    virtual engine::Vec3 GetPosEnd(REWARD_TYPE type) = 0;
    virtual void UpdateCoinGemEffect(std::string_view typeTracking, std::string_view description, int coins,
                                     int gems, bool refresh) = 0;
    // The type is a plain int, unlike the REWARD_TYPE taken by the methods above, so the compiler
    // does not stop a number outside the enumeration.
    virtual void AddReward(int type, int amount, std::string_view text) = 0;
    virtual void ChangeUICoin(engine::Image* image) = 0;
    virtual void changeUISSP(engine::Image* image) = 0;
};

struct GameSettingProfileOps {
    virtual ~GameSettingProfileOps() = default;
    virtual void SendNewProfile() = 0;
    virtual void SendProfile(const ChangeProfileParam& profile) = 0;
    virtual void SaveOneSignalUserID(std::string_view id) = 0;
    virtual void SaveOneSignalUserToken(std::string_view token) = 0;
    // Returned by value, so the caller holds its own copy whatever happens to the stored id later.
    virtual std::string GetOneSignalUserID() = 0;
    // Takes a std::string where its neighbours take views, so a caller holding only a view must
    // build a string first.
    virtual void OnLogEvent(const std::string& name, int value) = 0;
    virtual void showNoInternetPopup() = 0;
    virtual void UsingTestButton(int level) = 0;
};

struct GameSettingStarsOps {
    virtual ~GameSettingStarsOps() = default;
    virtual int GetKeyUnlock() = 0;
    virtual void SetKeyUnlock(int key) = 0;
    virtual bool CheckKeyDone(int world, int level) = 0;
    virtual bool CheckCardDone(int world, int level) = 0;
    virtual bool CheckFullStarRes(int restaurant) = 0;
    virtual bool CheckFullStarGroup(int world, int level) = 0;
    virtual bool CheckFullKeyGroup(int level) = 0;
    virtual void SetLevelStartEndGroup(int level) = 0;
    virtual bool CheckFullStarGame() = 0;
    virtual bool CheckFullLevel() = 0;
    virtual int GetCurrentKeyRes(int restaurant) = 0;
    virtual void SetlevelKey() = 0;
    virtual bool CanShowText(int levelScreenLevel) = 0;
};

struct GameSettingTutorialOps {
    virtual ~GameSettingTutorialOps() = default;
    virtual void LoadTutorials() = 0;
};

// A separate interface from GameSettingTutorialOps, with its own installation.
struct GameSettingTutorialStoreOps {
    virtual ~GameSettingTutorialStoreOps() = default;
    virtual void LoadJsonTutorials() = 0;
    // Overloads the version without arguments. Both are pure, so an implementing class has to
    // define the two together.
    virtual void LoadJsonTutorials(std::string_view tableText) = 0;
    virtual bool HasTutorial(std::string_view key) = 0;
    virtual void SetTutorial(std::string_view key, int state) = 0;
};

struct GameSettingDailyTaskOps {
    virtual ~GameSettingDailyTaskOps() = default;
    virtual int GetScoreDailyTask(int idTask) = 0;
    virtual void HoldDailyTaskWrites() = 0;
    virtual void FlushDailyTaskWrites() = 0;
    virtual void AddScoreDailyTask(int idTask, int amount) = 0;
    virtual void OnSetdataDailyTask() = 0;
};

// Offers reading only, so code that holds this interface cannot change a stored level through it.
struct StationUpgradeLevels {
    virtual ~StationUpgradeLevels() = default;
    // The stored level of `item` in `restaurant` (0: the current one).
    virtual int read(int restaurant, int item) = 0;
};
