// What the live events answer for the tiers below them, installed at start-up.
#include <utility>

#include "core/util/Required.h"
#include "effects/RaceWinState.h"
#include "events/EventRacingControl.h"
#include "events/EventSchedule.h"
#include "events/SeasonPassControl.h"
#include "events/SeasonPassItem.h"
#include "events/SeasonPassManager.h"
#include "map/MapHooks.h"
#include "online/APIResults.h"
#include "online/EventFeeds.h"
#include "shop/SeasonPassUnlock.h"

namespace {

// Asking also uses the win up: after one won race the first call gives true and the next gives
// false, so a single win is not played twice.
struct RaceWin final : RaceWinState {
    bool TakeWin() override {
        if (!EventRacingControl::iswin) return false;
        EventRacingControl::iswin = false;
        return true;
    }
};

struct Feeds final : EventFeeds {
    void RequestOnLogin() override {
        SeasonPassManager::GetDataSSP();
        EventRacingControl::GetDataRacing();
        EventRacingControl::GetDataName();
    }
    void ApplyRacingSchedule(const EventRacingInfo& info) override { EventRacingControl::ApplySchedule(info); }
    void SetRacingBots(std::vector<BotInfo> names) override { EventRacingControl::nameBot = std::move(names); }
};

struct PassUnlock final : SeasonPassUnlock {
    void PlayPurchase() override {
        SeasonPassControl* season = SeasonPassControl::Instance.get();
        // Without an open season popup, an owned pass or an idle purchase animation the call does
        // nothing. The last test keeps a running animation from being started over.
        if (!season || !SeasonPassItem::PassOwned() || season->PlayingPurchaseSSP) return;
        season->ActiveEfIconLevelAndBtnActive(true, false);
        season->StartAnimPurchaseSSP();
    }
};

// Keeps no state of its own: each answer is fetched from the event classes at the time of the
// call, so the map sees their current values.
struct MapEvents final : MapEventHooks {
    void RequestFoodFest() override { FoodFestSchedule::Request(); }
    engine::Routine TournamentStartup(engine::Behaviour* host, std::function<bool()> clockSynced) override {
        // The leading :: is needed. Inside this struct the plain name finds the method itself,
        // which hides the type of the same name.
        return ::TournamentStartup::GetdataEventTournament(host, std::move(clockSynced));
    }
    void LoadTournamentRanking(bool final) override { ::TournamentStartup::LoadRanking(final); }
    bool RacingButtonShown() override { return EventRacingControl::CanShowButton(); }
    int RacingCountdown() override { return EventRacingControl::GetTimeCountDown(); }
    bool SeasonPassButtonShown() override { return SeasonPassManager::CanShowButton(); }
    bool SeasonPassNotice() override { return SeasonPassControl::isShownotice; }
    int SeasonPassId() override { return SeasonPassManager::IDSeasonPass(); }
    bool SeasonPassDownloaded() override { return SeasonPassManager::DownDoneSSP(); }
    bool SeasonPassLoadObject(const std::string& name, TypeFileAsset kind, std::string& asset) override {
        return SeasonPassManager::LoadObject(name, kind, asset);
    }
    int SeasonPassCountdown() override { return SeasonPassManager::GetTimeCountDown(); }
};

// The constant exists for its initialiser, which runs the installation during static
// initialisation. The hook objects are function-local statics because Install receives their
// addresses: they must outlive the lambda, and ordinary locals would leave those pointers
// dangling.
const bool installed = [] {
    static MapEvents map;
    Required<MapEventHooks>::Install(&map);
    static RaceWin raceWin;
    static Feeds feeds;
    static PassUnlock passUnlock;
    Required<RaceWinState>::Install(&raceWin);
    Required<EventFeeds>::Install(&feeds);
    Required<SeasonPassUnlock>::Install(&passUnlock);
    return true;
}();

}  // namespace
