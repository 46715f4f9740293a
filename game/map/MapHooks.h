#pragma once
// What the map asks of the tiers above it: each tier installs its part at start-up.
#include <functional>
#include <string>

#include "core/events/SharedEnums.h"
#include "engine/loop/Routine.h"
#include "engine/platform/DateTime.h"

struct TableFreeBoostAds;
namespace engine {
class Behaviour;
class SocketIo;
}  // namespace engine

struct MapFeatureHooks {
    virtual ~MapFeatureHooks() = default;
    virtual bool AchievementNoticeShowing() = 0;
    // The notice on screen remembers which popup gave way to it.
    virtual void AchievementNoticeGaveWay(int count) = 0;
    // Days since the last daily bonus login.
    virtual int CheckTimeLogin() = 0;
    virtual void PlusHeart() = 0;
};

struct MapShopHooks {
    virtual ~MapShopHooks() = default;
    virtual const TableFreeBoostAds* FreeCoinsRow() = 0;
    virtual int GreatDealLastStep() = 0;
    virtual void ResetGreatDealWeekly() = 0;
    virtual void GreatDealClicked() = 0;
    // The daily video strip starts over on a new day.
    virtual void CheckWatchAdsDay(engine::DateTime now) = 0;
    virtual void ResetWatchAds() = 0;
};

struct MapEventHooks {
    virtual ~MapEventHooks() = default;
    virtual void RequestFoodFest() = 0;
    virtual engine::Routine TournamentStartup(engine::Behaviour* host, std::function<bool()> clockSynced) = 0;
    virtual void LoadTournamentRanking(bool final) = 0;
    virtual bool RacingButtonShown() = 0;
    virtual int RacingCountdown() = 0;
    virtual bool SeasonPassButtonShown() = 0;
    virtual bool SeasonPassNotice() = 0;
    virtual int SeasonPassId() = 0;
    virtual bool SeasonPassDownloaded() = 0;
    virtual bool SeasonPassLoadObject(const std::string& name, TypeFileAsset kind, std::string& asset) = 0;
    virtual int SeasonPassCountdown() = 0;
};

struct MapSocialHooks {
    virtual ~MapSocialHooks() = default;
    // The team socket, or null before one was made.
    virtual engine::SocketIo* SocialSocket() = 0;
    // The open mail box and mail tab re-read the mails.
    virtual void RefreshMail() = 0;
};

struct MapUpgradeHooks {
    virtual ~MapUpgradeHooks() = default;
    // The upgrade screen was opened from a map icon (or not).
    virtual void SetUpgradeFromIconMap(bool fromIcon) = 0;
    virtual void RemoveDecorateArrow() = 0;
    virtual bool MissionOpen() = 0;
};
