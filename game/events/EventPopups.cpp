/*
 * Registers the event popups with `PopupRegistry` while static objects are initialised, so they
 * can be opened by name. Popups without conditions come from one table of names and template
 * paths, while the others get an opener that first looks for a live screen. Sample openers prepare
 * stored data or load reward tables before opening, so the popup has something to show. These
 * samples write to the same stores the game reads.
 */
#include <algorithm>
#include <utility>

#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "core/state/GameSettingDay.h"
#include "core/util/TimeUtils.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/scene/Prefabs.h"
#include "events/BoxRewardSSP.h"
#include "events/EventLeaderboard.h"
#include "events/EventRacingControl.h"
#include "events/EventRacingStore.h"
#include "events/FoodFestController.h"
#include "events/RewardPopupSSP.h"
#include "events/SeasonPassControl.h"
#include "events/SeasonPassManager.h"

namespace {

// The popups that only open their template.
constexpr std::pair<const char*, const char*> StandardPopups[] = {
    {"FoodFestNotice", "Prefab/FoodFestNotice"},
    {"PopupTournament", "Prefab/FoodTournament"},
    {"PopupWaitUpDateLeaderBroad", "Prefab/PopupWaitUpdateLeaderBoard"},
    {"PopupNoInternetEvents", "Prefab/UINoInternetEvents"},
    {"MoreTicket", "Prefabs/MoreTicket"},
    {"FoodTournamentReward", "Prefabs/FoodTournamentReward"},
    {"FirstPurchaseEvent", "Prefabs/FirstPurchaseEvent"},
    {"UINoInternetEvent", "Prefabs/UINoInternetEvent"},
    {"RewardSSP", "Prefabs/RewardPopupSSP"},
    {"BoxRewardSSP", "Prefabs/BoxRewardSSP"},
    {"DontGiveUpFF", "Prefabs/DontGiveUpFF"},
    {"UIGameWinMiniGamePullPin", "Prefabs/UIGWMiniGamePullPin"},
    {"UIGameMiniLose", "Prefabs/UIGLMiniGamePullPin"},
    {"UIGameplayMiniGamePullPin", "Prefabs/UIGameplayMiniGame"},
    {"UIRestartGameplayMiniGame", "Prefabs/UIRestartGameplayMiniGame"},
    {"UIInfoPullPin", "Prefabs/MiniGameLevel"},
    {"UIInfoUnlockPullPin", "Prefabs/PopupUnlockMiniGame"},
    {"TestUnlockMiniGame", "Prefabs/UnlockMiniGame"},
    {"PopupEventRacingInfo", "Prefabs/PopupEventRacingInfo"},
};

// The table is `constexpr`, so it is ready before this initialiser walks it. A popup that needs a
// check before opening belongs with the conditional registrations at the end instead.
const bool registered = [] {
    for (auto [name, path] : StandardPopups) PopupRegistry::Register(name, path);
    return true;
}();

void OpenFoodFest(UIController& ui) {
    // A live screen, even a hidden one, is switched back on; a second copy is made only when there
    // is none.
    if (FoodFestController* live = FoodFestController::Instance()) {
        live->gameObject()->SetActive(true);
        return;
    }
    ui.InitStandard("Prefabs/FoodFest");
}

void OpenEventRacing(UIController& ui) {
    if (EventRacingControl* live = EventRacingControl::Instance()) {
        live->gameObject()->SetActive(true);
        return;
    }
    // The screen opens in its template's own state.
    engine::Prefabs::Instantiate("Prefabs/PopupPlayEventRacing", ui.PopupParent());
}

// A downloaded season pass brings its own screen; pass 1 and a pass not downloaded use the shipped one.
void OpenSeasonPass(UIController& ui) {
    // One pass screen at a time: a request while one is live does nothing.
    if (SeasonPassControl::Instance.get()) return;
    std::string path = "Prefabs/SeasonPass";
    std::string downloaded;
    // The conditions run left to right, so the downloaded screen is looked up only for a pass
    // other than 1 that has finished downloading. A failed lookup or an empty path leaves the
    // shipped path in place.
    if (SeasonPassManager::IDSeasonPass() != 1 && SeasonPassManager::DownDoneSSP() &&
        SeasonPassManager::LoadObject("SeasonPass", TypeFileAsset::ObjectTemplate, downloaded) && !downloaded.empty())
        path = downloaded;
    ui.InitStandard(path);
}

// The race as a player meets it: an event running for three more days.
void RunSampleRaceEvent() {
    DataManager* data = DataManager::GetInstance();
    // An event or race with time left is kept, so opening the sample does not overwrite its dates.
    if (!data || EventRacingControl::GetTimeCountDown() > 0) return;
    RacingStore race(data->m_DataEventRacing());
    const engine::DateTime now = TimeUtils::GetStableServerTime();
    // The start lies a day back so that the event has already begun on the server clock.
    race.SetTimeFrom(GameSettingDay::ConvertTimeToString(now.AddHours(-24)));
    race.SetTimeTo(GameSettingDay::ConvertTimeToString(now.AddHours(72)));
}

const bool raceSamples =
    PopupRegistry::RegisterSample("PopupEventRacingInfo",
                                  [](UIController& ui) {
                                      // The dates have to be stored before the popup opens and
                                      // reads them.
                                      RunSampleRaceEvent();
                                      PopupRegistry::OpenTemplate("PopupEventRacingInfo", ui);
                                  }) &&
    PopupRegistry::RegisterSample("PLayEventRacing", [](UIController& ui) {
        RunSampleRaceEvent();
        // A race already under way is not restarted, because `StartRace` sets the scores back to
        // 0.
        if (DataManager* data = DataManager::GetInstance(); data && data->m_DataEventRacing().start() != 1) EventRacingControl::StartRace();
        OpenEventRacing(ui);
    });

// A season tier claimed on its free track: the reveal of the first tier's rewards.
void SampleSeasonReveal(UIController& ui) {
    // The table is loaded only when empty; both season samples share it, so the second one opened
    // finds it filled.
    if (ConnectDB::SeasonPassRewardData.empty()) ConnectDB::LoadSeasonPass();
    PopupRegistry::OpenTemplate("RewardSSP", ui);
    // Read after the template is opened, so that a reveal created by that opening is found.
    RewardPopupSSP* reveal = RewardPopupSSP::InstanceSSP.get();
    const auto tier = ConnectDB::SeasonPassRewardData.find(0);
    // The rewards are taken from entry 1 of tier 0, so the tier needs at least two entries. When
    // something is missing the popup stays open without items.
    if (!reveal || tier == ConnectDB::SeasonPassRewardData.end() || tier->second.size() < 2) return;
    for (const auto& [type, amount] : tier->second[1])
        if (amount > 0) reveal->CreateOneItems(static_cast<REWARD_TYPE>(type), amount);
}

// A season tier's box: the same first tier's rewards.
void SampleSeasonBox(UIController& ui) {
    if (ConnectDB::SeasonPassRewardData.empty()) ConnectDB::LoadSeasonPass();
    PopupRegistry::OpenTemplate("BoxRewardSSP", ui);
    BoxRewardSSP* box = BoxRewardSSP::InstanceSSP.get();
    const auto tier = ConnectDB::SeasonPassRewardData.find(0);
    // The same guard as in the reveal: entry 1 may be read only when the tier holds two or more.
    if (!box || tier == ConnectDB::SeasonPassRewardData.end() || tier->second.size() < 2) return;
    for (const auto& [type, amount] : tier->second[1])
        if (amount > 0) box->CreateOneItems(static_cast<REWARD_TYPE>(type), amount, true);
}

const bool seasonSample = PopupRegistry::RegisterSample("RewardSSP", SampleSeasonReveal) &&
                          PopupRegistry::RegisterSample("BoxRewardSSP", SampleSeasonBox);

// A festival loss offered the way back: points between the second and the last chest, which giving up
// steps back to the second; a score past the last chest would lose nothing.
const bool samples = PopupRegistry::RegisterSample("DontGiveUpFF", [](UIController& ui) {
    // A third point of 0 is taken to mean that the festival table has not been loaded yet.
    if (ConnectDB::FoodFestData.Point3 == 0) ConnectDB::LoadFoodFestData();
    const auto& fest = ConnectDB::FoodFestData;
    // Half the gap is added to the second chest's points, and at least 1 so the score lies above
    // it: chests at 100 and 200 give 150.
    const int between = fest.Point2 + std::max(1, (fest.Point3 - fest.Point2) / 2);
    // Only a score of 0 is replaced; points the player already has are kept.
    if (DataModel* model = DataManager::GetDataModel(); model && model->common.ScoreFoodFest() == 0) model->common.SetScoreFoodFest(between);
    PopupRegistry::OpenTemplate("DontGiveUpFF", ui);
});

// These pass their own opener next to the path. For the leaderboard a live instance, shown or
// hidden, means that nothing new is opened.
const bool registeredWithConditions =
    PopupRegistry::Register<>("PopupLeaderBroad", "Prefab/EventLeaderBoard",
                              [](UIController& ui) {
                                  if (!EventLeaderboard::Instance()) ui.InitStandard("Prefab/EventLeaderBoard");
                              }) &&
    PopupRegistry::Register<>("FoodFest", "Prefabs/FoodFest", OpenFoodFest) && PopupRegistry::Register<>("PLayEventRacing", "Prefabs/PopupPlayEventRacing", OpenEventRacing) &&
    PopupRegistry::Register<>("SSP", "Prefabs/SeasonPass", OpenSeasonPass);

}  // namespace
