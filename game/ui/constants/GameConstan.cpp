/*
 * Implements the currency, heart, version and scene-name functions of GameConstan and plugs them
 * into gameConstanHooks during static initialisation. Coins, gems and the heart maximum live in
 * DataManager, while the heart count and the unlimited-heart minutes live in preferences. A coin
 * or gem change goes through the store first, then is reported as an earn or spend event and as a
 * change record with the balance, and last updates a user property. When no DataManager exists,
 * reads give a fallback and changes to currencies are skipped.
 */
#include "core/constants/GameConstan.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "core/state/GameSetting.h"
#include "core/constants/GameConstanHooks.h"
#include "core/constants/RewardBounds.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Analytics.h"
#include "features/ManagerHeart.h"
#include "map/SkeletonIRVExample.h"

namespace {

using TextMap = std::map<std::string, std::string>;

// GetHeart, SetHeart and AddHeart share this stored value, so they must all use the same key.
constexpr std::string_view PlayerHeartKey = "PlayerHeart";
// Holds a length in minutes; the moment it counts from is kept separately, in DataCurrency.
constexpr std::string_view InfinityHeartKey = "TIME_INFINITY_HEART";

// Callers must test the result for null: GetGem then answers 0, for example, and AddCoin returns
// before any event is sent.
DataManager* Data() {
    DataManager* data = DataManager::GetInstance();
    if (!data) engine::Log::WarningOnce("GameConstan.NoDataManager", "GameConstan: no DataManager, currency operation skipped");
    return data;
}

// The earn and spend events carry where the player is, so the economy can be read per level.
void TrackResource(std::string_view eventName, std::string_view sourceKey, std::string_view source,
                   std::string_view sourceId, std::string_view resource, int value) {
    // The name of the source field is a parameter because earn events call it source_type and
    // spend events call it source.
    engine::Analytics::LogEvent(eventName, TextMap{
        {"Level", std::to_string(GameData::OnGetLevel(0))},
        {"Restaurant", std::to_string(GameSetting::IDRestaurant)},
        {"User_id", std::to_string(DataLoginUtils::SyncUserId())},
        {std::string(sourceKey), std::string(source)},
        {"source_id", std::string(sourceId)},
        {"resource", std::string(resource)},
        {"value", std::to_string(value)},
    });
}

void TrackEarnSource(std::string_view sourceType, std::string_view sourceId, std::string_view resource, int value) {
    TrackResource("earn_resource", "source_type", sourceType, sourceId, resource, value);
}

void TrackSpentSource(std::string_view source, std::string_view sourceId, std::string_view resource, int value) {
    TrackResource("spent_resource", "source", source, sourceId, resource, value);
}

// The change is signed here: 100 before and a change of -30 give a ValueAfter of 70. The sum is
// made in long long, so two large ints can't overflow it. The key names are sent exactly as spelt,
// so a corrected spelling would arrive as a different field.
void TrackChange(std::string_view eventName, std::string_view changeType, TYPE_ECONOMY type, std::string_view detail,
                 int before, int change) {
    TextMap record{
        {"ValueAfter", std::to_string(static_cast<long long>(before) + change)},
        {"ValueChange", std::to_string(change)},
        {"ValueBefor", std::to_string(before)},
        {"ChangeType", std::string(changeType)},
        {"Type", std::string(EnumName(type))},
        {"Definition", std::string(detail)},
        {"Level", std::to_string(GameSetting::Num_Levels > 0 ? GameSetting::Num_Levels : GameData::OnGetLevel(0))},
        {"Restaurant", std::to_string(GameSetting::IDRestaurant)},
        {"WorldMap", std::to_string(GameSetting::IDWorldMap)},
        {"User_id", std::to_string(DataLoginUtils::SyncUserId())},
    };
    engine::Analytics::LogEvent(eventName, record);
}

// Splits at each dot, so "1.10.3" gives 1, 10 and 3. The result has at least one part, because an
// empty text is read as a single 0.
std::vector<int> VersionParts(std::string_view text) {
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? text.size() - start : dot - start);
        int value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be digits: "2b" parses as 2 but stops before the end, so it becomes
        // 0, as do an empty part and a number too large for int. The position is kept, so "1.x.3"
        // gives 1, 0 and 3.
        if (error != std::errc{} || end != part.data() + part.size()) {
            engine::Log::Warning("GameConstan: version part '" + std::string(part) + "' of '" + std::string(text) +
                                 "' is not a whole number, read as 0");
            value = 0;
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

}  // namespace

namespace {

// The bodies of GameConstan, which reach the stores, the hearts and the interface; installed into its hooks below.
struct GameConstanBodies : GameConstan {
    static std::string getSceneName(int idScene);
    static std::string MailSupport();
    static void SetMailSupport(std::string_view address);
    static bool HasInternet();
    static bool compareString(std::string_view oldVersion, std::string_view newVersion);
    static int GetCoin(bool customCoin, int IDMap);
    static int GetGem();
    static int GetHeart();
    static void SetHeart(int heart);
    static void AddCoin(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                        bool refresh, bool customCoin, int CustomIDMap);
    static void AddGem(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                       bool refresh);
    static void MinusGems(std::string_view _changeType, std::string_view _detail, int number, bool refresh);
    static void AddHeart(int number, bool refresh);
    static void SetMaxHeart(int Max);
    static void AddInfinityHeart(int value);
    static std::string getMaxLevelPassed();
    static int GetNumberNotFire();
    static int GetNumberDoubleCoin();
    static int GetNumberFastCook();
    static int GetLanguage();
};

}  // namespace

// Ids outside 0 to 6, negative ones included, give "unknown".
std::string GameConstanBodies::getSceneName(int idScene) {
    switch (idScene) {
        case 0: return "DownloadData";
        case 1: return "Map1";
        case 2: return "Map2";
        case 3: return "Map3";
        case 4: return "Map4";
        case 5: return "MainScene";
        case 6: return "SyncData";
        default: return "unknown";
    }
}

// DefaultMailSupport is passed as the fallback for when SetMailSupport has stored no address.
std::string GameConstanBodies::MailSupport() { return engine::Prefs::GetString("MailSupport", DefaultMailSupport); }

void GameConstanBodies::SetMailSupport(std::string_view address) { engine::Prefs::SetString("MailSupport", address); }

bool GameConstanBodies::HasInternet() { return SkeletonIRVExample::HasInternet(); }

// Answers whether newVersion is later than oldVersion; equal versions give false. An empty
// newVersion stands for the version held in GameSetting.
bool GameConstanBodies::compareString(std::string_view oldVersion, std::string_view newVersion) {
    // Declared outside the if because newVersion, a view, points into this string until the end of
    // the function.
    std::string latest;
    if (newVersion.empty()) {
        // Called before strVersion is read, so the comparison uses what the database load has left
        // there.
        ConnectDB::LoadInfoVersion();
        latest = GameSetting::strVersion;
        newVersion = latest;
    }
    const std::vector<int> oldParts = VersionParts(oldVersion);
    const std::vector<int> newParts = VersionParts(newVersion);
    const size_t shared = std::min(oldParts.size(), newParts.size());
    for (size_t i = 0; i < shared; ++i) {
        // The first differing part decides, as a number and not as text: from "1.9" to "1.10"
        // compares 10 with 9 and gives true, where a text comparison would say the opposite.
        if (newParts[i] != oldParts[i]) return newParts[i] > oldParts[i];
    }
    // Equal on the shared parts: only a longer new text counts as newer.
    return oldParts.size() < newParts.size();
}

// IDMap counts only when customCoin is true; otherwise the current world's coins are returned.
int GameConstanBodies::GetCoin(bool customCoin, int IDMap) {
    DataManager* data = Data();
    if (!data) return 0;
    return data->GetWorldmapCoins(customCoin ? IDMap : GameSetting::IDWorldMap);
}

int GameConstanBodies::GetGem() {
    DataManager* data = Data();
    return data ? data->m_DataCurrency().Gems() : 0;
}

// Returns the stored hearts limited to the player's maximum. With nothing stored the maximum
// itself is the fallback, so a new player starts full. A stored 7 with a maximum of 5 gives 5, and
// the stored 7 stays as it is.
int GameConstanBodies::GetHeart() {
    DataManager* data = Data();
    const int max = data ? data->m_DataCurrency().PlayerMaxHeart() : maxHeart;
    // Remembered so that a later call without a DataManager still has the last known maximum to
    // work with.
    maxHeart = max;
    int hearts = engine::Prefs::GetInt(PlayerHeartKey, max);
    // Unlike a value above the maximum, a negative one is also corrected in the store.
    if (hearts < 0) {
        DataUtils::SetInt(PlayerHeartKey, 0);
        hearts = 0;
    }
    return std::min(hearts, max);
}

// Sets the count outright, without touching the heart timer: 9 is stored as 5 and -2 as 0. The
// user property takes its value from GetHeart, so it also respects the player's maximum.
void GameConstanBodies::SetHeart(int heart) {
    DataUtils::SetInt(PlayerHeartKey, std::clamp(heart, 0, 5));
    engine::Prefs::Save();
    engine::Analytics::SetUserProperty("PlayerHeart", std::to_string(GetHeart()));
}

// The sign of number picks the direction: -30 takes 30 coins and 30 adds them. Zero takes the
// adding path and is still recorded, unlike in AddGem.
void GameConstanBodies::AddCoin(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                          bool refresh, bool customCoin, int CustomIDMap) {
    DataManager* data = Data();
    if (!data) return;
    const int before = data->GetWorldmapCoins(GameSetting::IDWorldMap);
    const int target = customCoin ? CustomIDMap : GameSetting::IDWorldMap;
    if (number < 0) {
        data->MinusWorldmapCoins(target, -number, {}, true);
        // Spend events carry the positive amount, with the change type as source and the detail as
        // its id.
        TrackSpentSource(_changeType, _detail, "COIN", -number);
    } else {
        data->AddWorldmapCoins(target, number, {}, true);
        // Earn events are keyed differently: the economy type is the source type and the change
        // type is the id.
        TrackEarnSource(EnumName(_type), _changeType, "COIN", number);
    }
    TrackChange("CoinChange", _changeType, _type, _detail, before, number);
    engine::Analytics::SetUserProperty("PlayerCoins", std::to_string(data->GetWorldmapCoins(GameSetting::IDWorldMap)));
    (void)refresh;  // no top bar to redraw yet: the map's bars read the stores when they open
}

// Grants a positive amount only. Zero returns before anything is looked up, so it leaves no event
// behind.
void GameConstanBodies::AddGem(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                         bool refresh) {
    if (number == 0) return;
    if (number < 0) {
        // A negative grant would spend without the spending record; spending goes through MinusGems.
        engine::Log::Warning("GameConstan::AddGem: negative amount " + std::to_string(number) + " from '" +
                             std::string(_changeType) + "' refused");
        return;
    }
    DataManager* data = Data();
    if (!data) return;
    // Read ahead of the grant, since the change record needs the old balance: 10 gems and a grant
    // of 5 are reported as 10 before and 15 after.
    const int before = GetGem();
    data->m_DataCurrency().AddGem(number, true);
    TrackEarnSource(EnumName(_type), _changeType, "GEM", number);
    TrackChange("GemChange", _changeType, _type, _detail, before, number);
    engine::Analytics::SetUserProperty("PlayerGems1", std::to_string(GetGem()));
    (void)refresh;
}

// The amount to spend is passed as a positive number: 5 costs five gems, while -5 is refused with
// a warning.
void GameConstanBodies::MinusGems(std::string_view _changeType, std::string_view _detail, int number, bool refresh) {
    if (number == 0) return;
    if (number < 0) {
        // Spending a negative amount would grant gems.
        engine::Log::Warning("GameConstan::MinusGems: negative amount " + std::to_string(number) + " from '" +
                             std::string(_changeType) + "' refused");
        return;
    }
    DataManager* data = Data();
    if (!data) return;
    const int before = GetGem();
    data->m_DataCurrency().CostGem(number, {}, true);
    TrackSpentSource(_changeType, _detail, "GEM", number);
    TrackChange("GemChange", _changeType, TYPE_ECONOMY::SPENT, _detail, before, number);
    engine::Analytics::SetUserProperty("PlayerGems1", std::to_string(GetGem()));
    (void)refresh;
}

void GameConstanBodies::AddHeart(int number, bool refresh) {
    DataManager* data = Data();
    if (!data) return;
    DataCurrency& currency = data->m_DataCurrency();
    if (number < 0) {
        // The start time is set only when none is running. A second heart lost while waiting keeps
        // the earlier time, where overwriting it would make the player wait afresh.
        if (currency.TimeHeart().empty()) currency.SetTimeHeart(engine::Clock::UtcNow().ToString());
    }
    // The sum starts from GetHeart, which is already within the maximum, and is given the bounds 0
    // and that maximum. The inner max keeps the upper bound from falling below the lower one if
    // the stored maximum is negative.
    int value = RewardBounds::Add(GetHeart(), number, 0, std::max(0, currency.PlayerMaxHeart()));
    DataUtils::SetInt(PlayerHeartKey, value);
    if (!refresh) {
        if (ManagerHeart* timer = ManagerHeart::Instance()) timer->updateHeart();
    }
    engine::Analytics::SetUserProperty("PlayerHeart", std::to_string(GetHeart()));
}

// Only the limit changes here; GetHeart applies it to the stored hearts the next time it is
// called.
void GameConstanBodies::SetMaxHeart(int Max) {
    if (DataManager* data = Data()) data->m_DataCurrency().SetPlayerMaxHeart(Max);
}

// Starts a spell of unlimited hearts or lengthens the running one. The start time is written only
// for a new spell; an extension adds to the minutes and leaves the start alone, so 30 stored
// minutes plus 20 become 50 counted from the same moment.
void GameConstanBodies::AddInfinityHeart(int value) {
    if (value < 0) {
        engine::Log::Warning("GameConstan::AddInfinityHeart: negative amount " + std::to_string(value) + " refused");
        return;
    }
    DataManager* data = Data();
    if (!data) return;
    DataCurrency& currency = data->m_DataCurrency();
    // The spell's length saturates, so that its end stays a date the clock can reach.
    int minutes = std::min(value, RewardBounds::MaxUnlimitedHeartMinutes);
    if (currency.TimeHeartInfinity().empty()) {
        currency.SetTimeHeartInfinity(engine::Clock::UtcNow().ToString());
    } else {
        // A negative stored length counts as 0, so it can't eat into the minutes being added.
        minutes = RewardBounds::Add(std::max(0, engine::Prefs::GetInt(InfinityHeartKey, 0)), value, 0,
                                    RewardBounds::MaxUnlimitedHeartMinutes);
    }
    DataUtils::SetInt(InfinityHeartKey, minutes);
    // Called after the start time and the minutes are both stored, so the timer sees the new
    // spell.
    if (ManagerHeart* timer = ManagerHeart::Instance()) timer->updateHeart();
}

// Builds "level-stage", such as "12-2". Both numbers are raised to at least 1, so a player without
// progress gets "1-1", and a missing DataManager leaves the stage at 1.
std::string GameConstanBodies::getMaxLevelPassed() {
    const int level = std::max(1, GameData::OnGetLevel(0));
    int stage = 1;
    if (DataManager* data = Data()) stage = std::max(1, data->GetLevelStage(GameSetting::IDWorldMap, level));
    return std::to_string(level) + "-" + std::to_string(stage);
}

// The stored key names of these three counters must keep their spelling, or counts saved under
// them would no longer be found. Each counter falls back to 0.
int GameConstanBodies::GetNumberNotFire() { return engine::Prefs::GetInt("BossterNofire", 0); }
int GameConstanBodies::GetNumberDoubleCoin() { return engine::Prefs::GetInt("BossterPrice", 0); }
int GameConstanBodies::GetNumberFastCook() { return engine::Prefs::GetInt("BossterTimer", 0); }
int GameConstanBodies::GetLanguage() { return engine::Prefs::GetInt("Language", 1); }

namespace {

// The lambda runs once during static initialisation, and the bool exists only to trigger it. A
// function added to GameConstanBodies needs its own line here, otherwise callers that go through
// the hooks can't reach it.
const bool installedGameConstanBodies = [] {
    auto& hooks = gameConstanHooks;
    hooks.getSceneName = &GameConstanBodies::getSceneName;
    hooks.MailSupport = &GameConstanBodies::MailSupport;
    hooks.SetMailSupport = &GameConstanBodies::SetMailSupport;
    hooks.HasInternet = &GameConstanBodies::HasInternet;
    hooks.compareString = &GameConstanBodies::compareString;
    hooks.GetCoin = &GameConstanBodies::GetCoin;
    hooks.GetGem = &GameConstanBodies::GetGem;
    hooks.GetHeart = &GameConstanBodies::GetHeart;
    hooks.SetHeart = &GameConstanBodies::SetHeart;
    hooks.AddCoin = &GameConstanBodies::AddCoin;
    hooks.AddGem = &GameConstanBodies::AddGem;
    hooks.MinusGems = &GameConstanBodies::MinusGems;
    hooks.AddHeart = &GameConstanBodies::AddHeart;
    hooks.SetMaxHeart = &GameConstanBodies::SetMaxHeart;
    hooks.AddInfinityHeart = &GameConstanBodies::AddInfinityHeart;
    hooks.getMaxLevelPassed = &GameConstanBodies::getMaxLevelPassed;
    hooks.GetNumberNotFire = &GameConstanBodies::GetNumberNotFire;
    hooks.GetNumberDoubleCoin = &GameConstanBodies::GetNumberDoubleCoin;
    hooks.GetNumberFastCook = &GameConstanBodies::GetNumberFastCook;
    hooks.GetLanguage = &GameConstanBodies::GetLanguage;
    return true;
}();

}  // namespace
