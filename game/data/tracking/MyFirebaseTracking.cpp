/*
 * Turns game moments into analytics events and user properties and passes them to the shared
 * MyFirebase instance. The event methods read restaurant, user and level from global game state at
 * the moment of the call, so a caller has to report before that state moves on. Most values travel
 * as text, but a few methods put plain integers in the map, and these arrive as integer
 * parameters. Each event is followed by a fresh "type_player", and the resource events also update
 * the balances and the highest level.
 */
#include "data/tracking/MyFirebaseTracking.h"

#include <map>
#include <string>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDBCore.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/tracking/ByteBrewTracking.h"
#include "data/tracking/MyFirebase.h"

namespace {

// Asks for the instance on each call instead of keeping a pointer, so an event can come before
// anything else has created the service object. Without an instance the event is silently lost;
// nothing is queued here.
void Send(std::string_view eventName, const nlohmann::json& params) {
    if (MyFirebase* firebase = MyFirebase::getInstance()) firebase->TrackEvent(eventName, params);
}

void SetTypePlayer() { MyFirebaseTracking::SetUserProperties("type_player", ConnectDBCore::tableGameConfig.TypeDatabase); }

// Coins are kept per world map, so this is the balance of the current map only. Without a
// DataManager it reports 0, which looks the same as an empty purse.
int CurrentCoins() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetWorldmapCoins(GameSetting::IDWorldMap) : 0;
}

int CurrentGems() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetDataCurrency().Gems() : 0;
}

// Reads the balances when called, so the properties show what the player holds at that moment, not
// the amount named in the event just sent. "max_level" is a level label with the tier fixed at 1.
void SetResourceProperties() {
    MyFirebaseTracking::SetUserProperties("remaining_coin", std::to_string(CurrentCoins()));
    MyFirebaseTracking::SetUserProperties("remaining_gem", std::to_string(CurrentGems()));
    MyFirebaseTracking::SetUserProperties("max_level", MyFirebaseTracking::GetLevelTracking(GameData::OnGetLevel(0), 1));
    SetTypePlayer();
}

// Shared body of the earn and spend events, which differ only in the event name and in the key
// that holds the source type. The amount goes as text, so 50 is sent as "50".
void TrackResource(std::string_view eventName, std::string_view sourceKey, std::string_view sourceType,
                   std::string_view sourceId, std::string_view resource, int value) {
    // Each inner pair starts with a string, which is what makes the JSON library build an object
    // from this list; one entry of another shape would turn the whole value into an array.
    Send(eventName, { { "Level", MyFirebaseTracking::GetLevelTracking(GameData::OnGetLevel(0), 1) },
                      { "Restaurant", std::to_string(GameSetting::IDRestaurant) },
                      { "User_id", std::to_string(DataLoginUtils::SyncUserId()) },
                      { std::string(sourceKey), std::string(sourceType) },
                      { "source_id", std::string(sourceId) },
                      { "resource", std::string(resource) },
                      { "value", std::to_string(value) } });
    SetResourceProperties();
}

}  // namespace

std::string_view MyFirebaseTracking::BoostResourceName(int boostType) {
    static constexpr std::string_view names[] = { "SPUPER_COOK", "CookDouble", "DOUBLE_COIN", "FastServe", "PATIENT",
                                                  "FAST_COOK",   "NMC",        "NMT",         "2ND",       "CANDY",
                                                  "COMBO",       "MusicPlayer", "HELPING_HAND" };
    // The bound 13 has to follow the length of the table: a longer table would leave its new names
    // unreachable, a shorter one would be read past its end. Both -1 and 13 give the first name.
    // The views point to string literals, so they stay valid for the caller.
    return boostType >= 0 && boostType < 13 ? names[boostType] : names[0];
}

void MyFirebaseTracking::TrackLevelEnd(int level, int tier, int typewin, int coinearn, Params param) {
    // The default argument is null, and writing by key into a list or plain value would throw, so
    // anything but an object is replaced by an empty one. Entries under other keys survive; those
    // with the names set below are overwritten. The map is a copy, so the caller's own is
    // unchanged.
    if (!param.is_object()) param = nlohmann::json::object();
    param["level"] = GetLevelTracking(level, tier);
    param["restaurant_id"] = GameSetting::IDRestaurant;
    param["win"] = typewin;
    param["max_coin"] = coinearn;
    param["user_id"] = DataLoginUtils::SyncUserId();
    Send("Level_End", param);
    SetTypePlayer();
}

void MyFirebaseTracking::TrackLevelEndMinigame(int level, int typewin, int coinearn, Params param) {
    if (!param.is_object()) param = nlohmann::json::object();
    // Unlike "Level_End", the level goes as a plain number without world, restaurant or tier.
    param["level"] = level;
    param["restaurant_id"] = GameSetting::IDRestaurant;
    param["win"] = typewin;
    param["max_coin"] = coinearn;
    param["user_id"] = DataLoginUtils::SyncUserId();
    Send("Level_End_Minigame", param);
    SetTypePlayer();
}

void MyFirebaseTracking::TrackClaimAchievent(int achievementId, std::string_view achievementName, int value, Params param) {
    if (!param.is_object()) param = nlohmann::json::object();
    param["achievement_id"] = achievementId;
    param["achievement_name"] = std::string(achievementName);
    param["value"] = value;
    param["item_id"] = "Gem";
    Send("achievement", param);
    SetTypePlayer();
}

void MyFirebaseTracking::TrackEarnSource(std::string_view sourceType, std::string_view sourceId,
                                         std::string_view resource, int value, int /*level*/) {
    TrackResource("earn_resource", "source_type", sourceType, sourceId, resource, value);
}

void MyFirebaseTracking::TrackSpentSource(std::string_view sourceType, std::string_view sourceId,
                                          std::string_view resource, int value, int /*level*/) {
    TrackResource("spent_resource", "source", sourceType, sourceId, resource, value);
}

void MyFirebaseTracking::TrackTutorial(int step, std::string_view stepName, int tutorialType) {
    // The highest level feeds both services in different forms: MyFirebase gets the joined label,
    // ByteBrew the bare number. Tier_Level is raised by one because the label counts tiers from 1,
    // so a stored 0 becomes tier 1.
    const int highest = GameData::OnGetLevel(0);
    Send("tutorial", { { "Level", GetLevelTracking(highest, GameSetting::Tier_Level + 1) },
                       { "Restaurant", std::to_string(GameSetting::IDRestaurant) },
                       { "User_id", std::to_string(DataLoginUtils::SyncUserId()) },
                       { "step_id", std::to_string(step) },
                       { "step_name", std::string(stepName) },
                       { "tutorial_type", std::to_string(tutorialType) } });
    // The event name itself carries Num_Levels, so with 12 the step is filed under "Tutorials12".
    ByteBrewTracking::TrackCustom("Tutorials" + std::to_string(GameSetting::Num_Levels),
                                  { { "Level", std::to_string(highest) },
                                    { "Restaurant", std::to_string(GameSetting::IDRestaurant) },
                                    { "User_id", std::to_string(DataLoginUtils::SyncUserId()) },
                                    { "step_id", std::to_string(step) },
                                    { "step_name", std::string(stepName) },
                                    { "tutorial_type", std::to_string(tutorialType) } });
    SetTypePlayer();
}

void MyFirebaseTracking::TrackIAPClickBuySuccess(std::string_view popupName, TYPE_POPUP type, std::string_view detail,
                                                 Params param) {
    // Leaves before anything is sent, so an excluded purchase does not refresh "type_player"
    // either.
    if (GameSetting::isUserTest || DataLoginUtils::PlayerCountryCode() == "VN") return;
    if (!param.is_object()) param = Params::object();
    param["PopupName"] = std::string(popupName);
    param["Type"] = std::string(EnumName(type));
    param["ProductId"] = std::string(detail);
    param["Level"] = std::to_string(GameSetting::LevelFindKey);
    param["Restaurant"] = std::to_string(GameSetting::IDRestaurant);
    param["WorldMap"] = std::to_string(GameSetting::IDWorldMap);
    param["User_id"] = std::to_string(DataLoginUtils::SyncUserId());
    Send("IAP_BUY_RESULT_SUCCESS", param);
    SetTypePlayer();
}

void MyFirebaseTracking::TrackShowPopup(std::string_view namePopup, STATE_POPUP state) {
    Send("ShowPopup", { { "PopupName", std::string(namePopup) },
                        { "StatePopup", std::string(EnumName(state)) },
                        { "user_id", DataLoginUtils::SyncUserId() } });
    SetTypePlayer();
}

void MyFirebaseTracking::TrackCusInit(int index, int level, int tier) {
    Send("CusInit", { { "Level", GetLevelTracking(level, tier) },
                      { "Cus_Index", std::to_string(index) },
                      { "Restaurant", std::to_string(GameSetting::IDRestaurant) } });
    SetTypePlayer();
}

void MyFirebaseTracking::TrackClickAdsReward(std::string_view location) {
    // Num_Levels at 0 means no level number is set, and the highest level stands in. With
    // Num_Levels 7 the event says "7"; with 0 and a highest level of 23 it says "23".
    const int current = GameSetting::Num_Levels != 0 ? GameSetting::Num_Levels : GameData::OnGetLevel(0);
    Send("ClickAdsReward", { { "Level", std::to_string(current) },
                             { "Restaurant", std::to_string(GameSetting::IDRestaurant) },
                             { "WorldMap", std::to_string(GameSetting::IDWorldMap) },
                             { "Location", std::string(location) } });
    SetTypePlayer();
}

// The single way out for user properties in this struct. Values are text, so the numeric setters
// below convert first.
void MyFirebaseTracking::SetUserProperties(std::string_view key, std::string_view value) {
    if (MyFirebase* firebase = MyFirebase::getInstance()) firebase->SetUserProperty(key, value);
}

void MyFirebaseTracking::SetUserID() { SetUserProperties("player_id", std::to_string(DataLoginUtils::SyncUserId())); }
void MyFirebaseTracking::SetIAPCount(int value) { SetUserProperties("iap_count", std::to_string(value)); }
void MyFirebaseTracking::SetIAACount(int value) { SetUserProperties("iaa_count", std::to_string(value)); }
void MyFirebaseTracking::SetOnlineTime(int value) { SetUserProperties("online_time", std::to_string(value)); }

void MyFirebaseTracking::SetRemainingKey() {
    DataManager* data = DataManager::GetInstance();
    // Keys are counted for the current world map only, and a missing DataManager is reported as 0
    // keys.
    const int keys = data ? data->GetDataWorldmapManager(GameSetting::IDWorldMap).TotalKeys() : 0;
    SetUserProperties("remaining_key", std::to_string(keys));
}
