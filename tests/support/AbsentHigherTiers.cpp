// A tier's test program links only that tier and the ones below it, so the interfaces the game's
// higher tiers install are missing there. Before any test runs, every such slot still empty gets a
// stand-in that answers as the game did with none of those screens open: nothing shown, nothing
// asked of the server. Slots a linked tier installed keep the real implementation.
#include <gtest/gtest.h>

#include "core/util/Required.h"
#include "data/iap/RewardRevealState.h"
#include "effects/FeaturePopupState.h"
#include "effects/RaceWinState.h"
#include "features/WeeklyGiftHooks.h"
#include "map/MapHooks.h"
#include "online/EventFeeds.h"
#include "online/SocialProfile.h"
#include "shop/SeasonPassUnlock.h"
#include "shop/UpgradePopupState.h"

namespace {

// Five structs give empty or negative answers for thirteen interfaces, each struct covering a
// related group, and a GoogleTest environment owns one object of each. Registering the environment
// happens during static initialisation; its SetUp then runs once, before the first test, and
// offers each object to the Required slot of every interface it implements. A slot is filled only
// if nothing is installed there at that moment, so a linked tier has to install its own
// implementation before SetUp runs.
struct AbsentFeatures final : FeaturePopupState, MapFeatureHooks, WeeklyGiftHooks {
    bool DailyBonusOpen() override { return false; }
    void HideAchievements() override {}
    bool AchievementNoticeShowing() override { return false; }
    void AchievementNoticeGaveWay(int) override {}
    int CheckTimeLogin() override { return 0; }
    void PlusHeart() override {}
    void CheckShopNotice() override {}
    void BlurUpgradeInfo() override {}
};

struct AbsentShop final : RewardRevealState, MapShopHooks {
    bool RevealOpen() override { return false; }
    // Null means no row, so code under test that asks for one takes its path without a row.
    const TableFreeBoostAds* FreeCoinsRow() override { return nullptr; }
    int GreatDealLastStep() override { return 3; }
    void ResetGreatDealWeekly() override {}
    void GreatDealClicked() override {}
    void CheckWatchAdsDay(engine::DateTime) override {}
    void ResetWatchAds() override {}
};

// The lone co_return makes this a coroutine, so callers receive a real Routine whose body ends
// without waiting on anything.
engine::Routine NoStartup() { co_return; }

struct AbsentEvents final : RaceWinState, EventFeeds, SeasonPassUnlock, MapEventHooks {
    bool TakeWin() override { return false; }
    void RequestOnLogin() override {}
    void ApplyRacingSchedule(const EventRacingInfo&) override {}
    void SetRacingBots(std::vector<BotInfo>) override {}
    void PlayPurchase() override {}
    void RequestFoodFest() override {}
    // Both arguments are ignored: the callback is never called, and the caller gets a routine with
    // no work in it.
    engine::Routine TournamentStartup(engine::Behaviour*, std::function<bool()>) override { return NoStartup(); }
    void LoadTournamentRanking(bool) override {}
    bool RacingButtonShown() override { return false; }
    int RacingCountdown() override { return 0; }
    bool SeasonPassButtonShown() override { return false; }
    bool SeasonPassNotice() override { return false; }
    int SeasonPassId() override { return 0; }
    bool SeasonPassDownloaded() override { return false; }
    // The last string is left as the caller passed it; only the false result says that nothing was
    // loaded.
    bool SeasonPassLoadObject(const std::string&, TypeFileAsset, std::string&) override { return false; }
    int SeasonPassCountdown() override { return 0; }
};

struct AbsentSocial final : SocialProfile, MapSocialHooks {
    void ChangeProfile(int, const std::string&, const std::string&) override {}
    engine::SocketIo* SocialSocket() override { return nullptr; }
    void RefreshMail() override {}
};

struct AbsentUpgrades final : UpgradePopupState, MapUpgradeHooks {
    bool ConvertCoinToGemOpen() override { return false; }
    bool UpgradeOpen() override { return false; }
    void SetUpgradeFromIconMap(bool) override {}
    void RemoveDecorateArrow() override {}
    bool MissionOpen() override { return false; }
};

template <class I>
void Stand(I* absent) {
    if (!Required<I>::Installed()) Required<I>::Install(absent);
}

class AbsentHigherTiers final : public ::testing::Environment {
public:
    // Each interface has its own slot, so one object is offered once per interface. An interface
    // added to a struct above also needs its line here, or its slot stays empty.
    void SetUp() override {
        Stand<FeaturePopupState>(&features_);
        Stand<MapFeatureHooks>(&features_);
        Stand<WeeklyGiftHooks>(&features_);
        Stand<RewardRevealState>(&shop_);
        Stand<MapShopHooks>(&shop_);
        Stand<RaceWinState>(&events_);
        Stand<EventFeeds>(&events_);
        Stand<SeasonPassUnlock>(&events_);
        Stand<MapEventHooks>(&events_);
        Stand<SocialProfile>(&social_);
        Stand<MapSocialHooks>(&social_);
        Stand<UpgradePopupState>(&upgrades_);
        Stand<MapUpgradeHooks>(&upgrades_);
    }

private:
    // The slots receive the addresses of these members, so they belong to the environment rather
    // than to SetUp's locals.
    AbsentFeatures features_;
    AbsentShop shop_;
    AbsentEvents events_;
    AbsentSocial social_;
    AbsentUpgrades upgrades_;
};

// The constant exists for its initialiser, which registers the environment before the tests run.
// GoogleTest takes ownership of the object, so nothing here deletes it.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new AbsentHigherTiers);

}  // namespace
