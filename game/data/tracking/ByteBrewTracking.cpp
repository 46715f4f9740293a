/*
 * Turns game happenings into analytics events whose parameters are all texts. The public methods
 * take the caller's parameters by value, add the player's place, wallet or user id through the
 * shared helpers, and pass the result to engine::Analytics. The advertising methods that take a
 * location, and the interstitial completion, send nothing until OnEnable has found the internet;
 * the other events do not look at that mark. Scene timing needs TrackStartScene before
 * TrackCompleteScene, and the advertising totals live in stored preferences so that they carry on
 * between runs.
 */
#include "data/tracking/ByteBrewTracking.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/core/Registry.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Analytics.h"

REGISTER_COMPONENT(ByteBrewTracking);

namespace {

// A level number of 0 counts as no chosen level, and the saved progress is asked instead. The
// advertising, progression and "Level" events skip this fallback and report the 0.
std::string CurrentLevel() {
    return std::to_string(GameSetting::Num_Levels != 0 ? GameSetting::Num_Levels : GameData::OnGetLevel(0));
}

// Assigns by key, so a "Level", "Restaurant" or "WorldMap" that the caller already put in is
// overwritten by the current place.
void AddPlace(ByteBrewTracking::Params& param) {
    param["Level"] = CurrentLevel();
    param["Restaurant"] = std::to_string(GameSetting::IDRestaurant);
    param["WorldMap"] = std::to_string(GameSetting::IDWorldMap);
}

// The advertising wrapper's place: the chosen level as it is, 0 included.
void AddAdPlace(ByteBrewTracking::Params& param, std::string_view location) {
    param["Level"] = std::to_string(GameSetting::Num_Levels);
    param["Restaurant"] = std::to_string(GameSetting::IDRestaurant);
    param["WorldMap"] = std::to_string(GameSetting::IDWorldMap);
    param["Location"] = std::string(location);
}

std::string UserId() { return std::to_string(DataLoginUtils::SyncUserId()); }
std::string YesNo(bool on) { return on ? "Yes" : "No"; }

// Common body of the gem and coin events. The caller's extra parameters survive unless they use
// one of the keys set here, because the fixed keys are written last.
void CurrencyChange(std::string_view eventName, std::string_view changeType, std::string_view type,
                    std::string_view detail, ByteBrewTracking::Params param) {
    param["ChangeType"] = std::string(changeType);
    param["Type"] = std::string(type);
    param["Definition"] = std::string(detail);
    AddPlace(param);
    param["User_id"] = UserId();
    engine::Analytics::LogEvent(eventName, param);
}

// Sends the fixed three-part progression event: restaurant 3 and level 12 give environment
// "Restaurant3" and stage "Level12". It takes none of the caller's parameters; those go only into
// the "Level" event that follows.
void Progression(std::string_view state) {
    engine::Analytics::LogEvent("progression", ByteBrewTracking::Params{
                                                   { "state", std::string(state) },
                                                   { "environment", "Restaurant" + std::to_string(GameSetting::IDRestaurant) },
                                                   { "stage", "Level" + std::to_string(GameSetting::Num_Levels) } });
}

// The custom "Level" event's common part.
void LevelEvent(ByteBrewTracking::Params& param, std::string_view state) {
    param["Level"] = std::to_string(GameSetting::Num_Levels);
    // The tier is kept from 0 but reported from 1, so Tier_Level 0 is sent as "1".
    param["Tier"] = std::to_string(GameSetting::Tier_Level + 1);
    param["Restaurant"] = std::to_string(GameSetting::IDRestaurant);
    param["WorldMap"] = std::to_string(GameSetting::IDWorldMap);
    // Mode 0 is the one case named "ModeCus"; every other value is sent as "ModeTimes".
    param["ModeLevel"] = GameSetting::Mode_Level == 0 ? "ModeCus" : "ModeTimes";
    // The upgrade text is read under a key per restaurant, "upgr_res3" for restaurant 3, and is
    // empty when nothing is stored there.
    param["Upgrade"] = engine::Prefs::GetString("upgr_res" + std::to_string(GameSetting::IDRestaurant), "");
    param["UsingBoostNofire"] = YesNo(GameSetting::isNofire);
    param["UsingBoostDoubleCoin"] = YesNo(GameSetting::isDoubleCoin);
    param["UsingBoostFaskcook"] = YesNo(GameSetting::isUsingFaskcook);
    param["UsingBoostBoost11"] = YesNo(GameSetting::useBoost11);
    param["UsingBoostBoost26"] = YesNo(GameSetting::useBoost26);
    param["StateLevel"] = std::string(state);
}

// The wallet is read at the moment of the call. Whether the coins and gems sent already reflect a
// purchase therefore depends on the caller reporting it before or after taking the price.
void UpgradeEvent(ByteBrewTracking::Params param, std::string_view eventName) {
    AddPlace(param);
    param["CurrentCoins"] = std::to_string(GameConstan::GetCoin(false, 0));
    param["CurrentGems"] = std::to_string(GameConstan::GetGem());
    engine::Analytics::LogEvent(eventName, param);
}

}  // namespace

// The base class runs first because it settles which object is the instance. A second copy then
// leaves here and cannot touch the shared version text or the online mark.
void ByteBrewTracking::OnEnable() {
    SingletonPersistent::OnEnable();
    if (Instance() != this) return;
    // The mark is only ever raised here, never lowered, so losing the connection later does not
    // stop the advertising events.
    if (GameConstan::HasInternet()) initialized = true;
    std::string version = engine::Application::version();
    version.erase(std::remove(version.begin(), version.end(), '.'), version.end());
    CurrentVersion = version;
}

void ByteBrewTracking::TrackCustom(std::string_view eventName, Params param) { engine::Analytics::LogEvent(eventName, param); }

void ByteBrewTracking::TrackGemChange(std::string_view changeType, std::string_view type, std::string_view detail, Params param) {
    CurrencyChange("GemChange", changeType, type, detail, std::move(param));
}

void ByteBrewTracking::TrackCoinChange(std::string_view changeType, std::string_view type, std::string_view detail, Params param) {
    CurrencyChange("CoinChange", changeType, type, detail, std::move(param));
}

void ByteBrewTracking::TrackBoostChange(std::string_view nameBoost, std::string_view type, std::string_view detail,
                                        int /*boostType*/, Params param) {
    param["NameBoost"] = std::string(nameBoost);
    param["Type"] = std::string(type);
    param["Detail"] = std::string(detail);
    AddPlace(param);
    DataManager* manager = DataManager::GetInstance();
    // Without player data the unlock state is sent as 0, so the booster event still goes out.
    param["MaxLevelUnlock"] = std::to_string(manager ? manager->GetDataWorldmapManager(GameSetting::IDWorldMap).UnlockState() : 0);
    param["User_id"] = UserId();
    engine::Analytics::LogEvent("BoostChange", param);
}

// The popup events carry no place and no user id, only what the caller gives plus the three texts
// set here.
void ByteBrewTracking::TrackIAPPopupShow(std::string_view popupName, std::string_view type, std::string_view detail, Params param) {
    param["PopupName"] = std::string(popupName);
    param["Type"] = std::string(type);
    param["Definition"] = std::string(detail);
    engine::Analytics::LogEvent("IAP_POPUP_SHOW", param);
    // Remembers the type of the popup shown last; closing a popup leaves it as it is.
    typeShow = std::string(type);
}

void ByteBrewTracking::TrackIAPPopupClose(std::string_view popupName, std::string_view type, std::string_view detail, Params param) {
    param["PopupName"] = std::string(popupName);
    param["Type"] = std::string(type);
    param["Definition"] = std::string(detail);
    engine::Analytics::LogEvent("IAP_POPUP_CLOSE", param);
}

// The level events read the level, tier, mode and booster marks from GameSetting at the time of
// the call, so they must be sent before those are reset for another level.
void ByteBrewTracking::TrackLevelStart(Params param) {
    Progression("started");
    LevelEvent(param, "Started");
    param["Goal"] = std::to_string(GameSetting::GOAL);
    // Parameter keys are case-sensitive: the level events use "User_ID", while the currency,
    // booster and advertising events use "User_id".
    param["User_ID"] = UserId();
    engine::Analytics::LogEvent("Level", param);
}

void ByteBrewTracking::TrackLevelComplete(Params param) {
    Progression("completed");
    LevelEvent(param, "Completed");
    param["User_ID"] = UserId();
    engine::Analytics::LogEvent("Level", param);
}

void ByteBrewTracking::TrackLevelFail(Params param) {
    Progression("failed");
    LevelEvent(param, "Failed");
    engine::Analytics::LogEvent("Level", param);
}

void ByteBrewTracking::TrackClickUpgradeItem(Params param, std::string_view eventName) { UpgradeEvent(std::move(param), eventName); }

void ByteBrewTracking::TrackUpgradeItemComplete(Params param, std::string_view eventName) { UpgradeEvent(std::move(param), eventName); }

void ByteBrewTracking::TrackTutorial(int /*level*/) {
    if (GameSetting::IDRestaurant != 1) return;
    ByteBrewTracking* self = Instance();
    // Steps are still counted when no instance exists, in a counter of their own. The two counts
    // do not join: after three detached steps, the first step with an instance is sent as 1.
    static int detachedSteps = 0;
    const int step = self ? ++self->stepTus : ++detachedSteps;
    engine::Analytics::LogEvent("TutorialLevel", Params{ { "step", std::to_string(step) },
                                                         { "Level", CurrentLevel() },
                                                         { "Restaurant", std::to_string(GameSetting::IDRestaurant) } });
}

// The id is part of the event name, so each restaurant has its own event, such as "CompleteRes3".
void ByteBrewTracking::TrackCompeteRes(int idres) {
    engine::Analytics::LogEvent("CompleteRes" + std::to_string(idres),
                                Params{ { "Restaurant", std::to_string(idres) }, { "WorldMap", std::to_string(GameSetting::IDWorldMap) } });
}

// Measures from the given time, or from the mark left by TrackStartScene when the time is 0. With
// neither, the mark is 0 and the result is the whole time since start-up. A mark of 12.5 at second
// 15 gives "2.5".
void ByteBrewTracking::TrackCompleteScene(float time) {
    ByteBrewTracking* self = Instance();
    const float mark = time != 0.f ? time : self ? self->timeNextScene : 0.f;
    char seconds[32];
    // "%g" keeps six significant digits and drops trailing zeros, so 1234.567 is sent as
    // "1234.57".
    std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(engine::Time::realtimeSinceStartup) - mark);
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    engine::Analytics::LogEvent("CompleteScene", Params{ { "SceneName", scene ? scene->name() : std::string() },
                                                         { "TimeLoadScene", seconds } });
}

// Must run before the scene load begins. A later call replaces the mark, so one load can be timed
// at once; without an instance nothing is kept.
void ByteBrewTracking::TrackStartScene() {
    if (ByteBrewTracking* self = Instance()) self->timeNextScene = static_cast<float>(engine::Time::realtimeSinceStartup);
}

void ByteBrewTracking::TrackTimeOpenGameToMap(float /*time*/) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(engine::Time::realtimeSinceStartup));
    engine::Analytics::LogEvent("TimeOpenGameToMap",
                                Params{ { "Internet", GameConstan::HasInternet() ? "True" : "False" }, { "Time", seconds } });
}

void ByteBrewTracking::TrackTestCharacter(int c11, int c12, int c21, int c22, int c31, int c32, int c41, int c42, int c51, int c52) {
    // The values and names are parallel arrays: position i in one belongs to position i in the
    // other. Adding a character means extending both and the loop's bound of 10.
    const int values[] = { c11, c12, c21, c22, c31, c32, c41, c42, c51, c52 };
    static const char* const names[] = { "Char_1_1", "Char_1_2", "Char_2_1", "Char_2_2", "Char_3_1",
                                         "Char_3_2", "Char_4_1", "Char_4_2", "Char_5_1", "Char_5_2" };
    Params param;
    for (int i = 0; i < 10; ++i) param[names[i]] = std::to_string(values[i]);
    auto t = [](int v) { return std::to_string(v); };
    engine::Log::Info("Character survey: Char1.1: " + t(c11) + " ,Char1.2: " + t(c12) + " ,Char2.1: " + t(c21) + " ,Char2.2: " + t(c22) +
                       "Char3.1: " + t(c31) + " ,Char3.2: " + t(c32) + " ,Char4.1: " + t(c41) + " ,Char4.2: " + t(c42) +
                       " ,Char5.1: " + t(c51) + " ,Char5.2: " + t(c52));
    engine::Analytics::LogEvent("TrackTestCharacter", param);
}

// Shares its event name with the overload that takes a location, but is sent even when the service
// is not initialised, and takes its level from CurrentLevel with the fallback for 0.
void ByteBrewTracking::TrackClickAdsReward(Params param) {
    AddPlace(param);
    engine::Analytics::LogEvent("ClickAdsReward", param);
}

void ByteBrewTracking::TrackClickAdsInter(Params param, std::string_view location) {
    if (!initialized) return;
    AddAdPlace(param, location);
    param["User_id"] = UserId();
    engine::Analytics::LogEvent("ClickAdsInter", param);
}

void ByteBrewTracking::TrackShowAdsInter(Params param, std::string_view location) {
    if (!initialized) return;
    AddAdPlace(param, location);
    param["User_id"] = UserId();
    engine::Analytics::LogEvent("ShowAdsInter", param);
}

void ByteBrewTracking::TrackCompleteAdsInter(Params param) {
    if (!initialized) return;
    // This method has no location argument and looks for it among the parameters. It is copied out
    // first because AddAdPlace writes the same key; when missing, an empty location is sent.
    const std::string location = param.count("Location") ? param["Location"] : std::string();
    AddAdPlace(param, location);
    param["User_id"] = UserId();
    // The total includes the advertisement being reported: a stored 4 sends "5" and then stores 5.
    // Skipped calls return above and are not counted.
    const int total = DataUtils::GetInt("totalAdsInter", 0) + 1;
    param["TotalAds"] = std::to_string(total);
    engine::Analytics::LogEvent("CompleteAdsInter", param);
    DataUtils::SetInt("totalAdsInter", total);
}

void ByteBrewTracking::TrackClickAdsReward(Params param, std::string_view location) {
    if (!initialized) return;
    AddAdPlace(param, location);
    engine::Analytics::LogEvent("ClickAdsReward", param);
}

void ByteBrewTracking::TrackShowAdsReward(Params param, std::string_view location) {
    if (!initialized) return;
    AddAdPlace(param, location);
    engine::Analytics::LogEvent("ShowAdsReward", param);
}

// Reports one finished rewarded advertisement as two events, both behind the same initialised
// check. The running total is separate from the interstitial one and is raised once for the pair.
void ByteBrewTracking::TrackAdsRewardComplete(Params param, std::string_view location) {
    if (!initialized) return;
    AddAdPlace(param, location);
    const int total = DataUtils::GetInt("totalAdsReward", 0) + 1;
    param["TotalAds"] = std::to_string(total);
    param["User_id"] = UserId();
    engine::Analytics::LogEvent("CompleteAdsReward", param);
    // This event has a fixed set of four parameters; the caller's own and the player's place go
    // only into "CompleteAdsReward".
    engine::Analytics::LogEvent("ad_event", Params{ { "type", "Reward" },
                                                    { "location", std::string(location) },
                                                    { "ad_id", AdIdentifier },
                                                    { "network", "Ironsource" } });
    DataUtils::SetInt("totalAdsReward", total);
}
