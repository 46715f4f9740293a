// The bodies of GameConstan that read and write the player's stores: the currencies, the hearts' count
// and the version comparison.
#include "core/constants/GameConstan.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "core/constants/GameConstanOps.h"
#include "core/constants/RewardBounds.h"
#include "core/state/GameSetting.h"
#include "core/util/Required.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Analytics.h"

namespace {

using TextMap = std::map<std::string, std::string>;

constexpr std::string_view PlayerHeartKey = "PlayerHeart";
constexpr std::string_view InfinityHeartKey = "TIME_INFINITY_HEART";

// Null when there is no DataManager, so a caller must test the result: reads then fall back to a
// default and changes do nothing.
DataManager* Data() {
    DataManager* data = DataManager::GetInstance();
    if (!data) engine::Log::WarningOnce("GameConstan.NoDataManager", "GameConstan: no DataManager, currency operation skipped");
    return data;
}

// The earn and spend events carry where the player is, so the economy can be read per level.
void TrackResource(std::string_view eventName, std::string_view sourceKey, std::string_view source,
                   std::string_view sourceId, std::string_view resource, int value) {
    // sourceKey names the one field that differs between the events: "source_type" when earning
    // and "source" when spending.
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

void TrackChange(std::string_view eventName, std::string_view changeType, TYPE_ECONOMY type, std::string_view detail,
                 int before, int change) {
    // ValueAfter is worked out from the two arguments, not read back from a store, and in long
    // long so that the sum cannot overflow an int. Level is the one in GameSetting when that is
    // above 0, else the one from GameData.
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

// Splits a version at its dots into numbers: "1.10.2" gives 1, 10, 2. The result has at least one
// part, because an empty text gives a single 0, and a trailing dot adds a 0 as well.
std::vector<int> VersionParts(std::string_view text) {
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? text.size() - start : dot - start);
        int value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character that is no digit without reporting an error, so
        // the end has to be checked too: "2b" would otherwise pass as 2. A number too large for an
        // int is caught by the error code.
        if (error != std::errc{} || end != part.data() + part.size()) {
            engine::Log::Warning("GameConstan: version part '" + std::string(part) + "' of '" + std::string(text) +
                                 "' is not a whole number, read as 0");
            // from_chars may already have stored the leading digits, such as the 2 of "2b".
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

// Joins the GameConstan members, such as maxHeart, with the store interface whose calls it
// answers; the single instance is installed at the end of the file.
struct GameConstanStoreBodies final : GameConstan, GameConstanStoreOps {
    bool compareString(std::string_view oldVersion, std::string_view newVersion) override;
    int GetCoin(bool customCoin, int IDMap) override;
    int GetGem() override;
    int GetHeart() override;
    void SetHeart(int heart) override;
    void AddCoin(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                        bool refresh, bool customCoin, int CustomIDMap) override;
    void AddGem(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                       bool refresh) override;
    void MinusGems(std::string_view _changeType, std::string_view _detail, int number, bool refresh) override;
    void SetMaxHeart(int Max) override;
    std::string getMaxLevelPassed() override;
};

}  // namespace

// True when newVersion is newer than oldVersion. Parts are compared as numbers from the left, so
// "1.10" is newer than "1.9", which a plain text comparison would deny.
bool GameConstanStoreBodies::compareString(std::string_view oldVersion, std::string_view newVersion) {
    // Declared outside the if because newVersion becomes a view of it and is still read below.
    std::string latest;
    if (newVersion.empty()) {
        // An empty newVersion stands for GameSetting::strVersion, which is read only after this
        // call.
        ConnectDB::LoadInfoVersion();
        latest = GameSetting::strVersion;
        newVersion = latest;
    }
    const std::vector<int> oldParts = VersionParts(oldVersion);
    const std::vector<int> newParts = VersionParts(newVersion);
    const size_t shared = std::min(oldParts.size(), newParts.size());
    for (size_t i = 0; i < shared; ++i) {
        // The first differing part decides, whatever follows: from "1.9.9" to "2.0" the 2 against
        // 1 already gives true.
        if (newParts[i] != oldParts[i]) return newParts[i] > oldParts[i];
    }
    // Equal on the shared parts: only a longer new text counts as newer.
    return oldParts.size() < newParts.size();
}

// IDMap counts only when customCoin is set; otherwise the purse of the current world is read.
int GameConstanStoreBodies::GetCoin(bool customCoin, int IDMap) {
    DataManager* data = Data();
    if (!data) return 0;
    return data->GetWorldmapCoins(customCoin ? IDMap : GameSetting::IDWorldMap);
}

int GameConstanStoreBodies::GetGem() {
    DataManager* data = Data();
    return data ? data->m_DataCurrency().Gems() : 0;
}

// Gives the heart count limited to the player's maximum. A stored 7 with a maximum of 5 returns 5
// and leaves the entry at 7, while a stored -2 is rewritten as 0.
int GameConstanStoreBodies::GetHeart() {
    DataManager* data = Data();
    const int max = data ? data->m_DataCurrency().PlayerMaxHeart() : maxHeart;
    // Kept as the fallback for a later call that finds no DataManager.
    maxHeart = max;
    // A missing entry reads as the maximum, so a new player starts with full hearts.
    int hearts = engine::Prefs::GetInt(PlayerHeartKey, max);
    if (hearts < 0) {
        DataUtils::SetInt(PlayerHeartKey, 0);
        hearts = 0;
    }
    return std::min(hearts, max);
}

void GameConstanStoreBodies::SetHeart(int heart) {
    // Out-of-range counts are limited, not refused: 9 is stored as 5 and -1 as 0.
    DataUtils::SetInt(PlayerHeartKey, std::clamp(heart, 0, 5));
    engine::Prefs::Save();
    // Reports GetHeart() rather than the argument, so the property carries the count after both
    // limits.
    engine::Analytics::SetUserProperty("PlayerHeart", std::to_string(GetHeart()));
}

// The sign of number picks the direction. With -50 the purse loses 50 and the spending event
// carries 50, while the change record keeps -50. Zero takes the earning branch and is still
// recorded, unlike in AddGem.
void GameConstanStoreBodies::AddCoin(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                          bool refresh, bool customCoin, int CustomIDMap) {
    DataManager* data = Data();
    if (!data) return;
    const int before = data->GetWorldmapCoins(GameSetting::IDWorldMap);
    // CustomIDMap is ignored unless customCoin is set.
    const int target = customCoin ? CustomIDMap : GameSetting::IDWorldMap;
    if (number < 0) {
        data->MinusWorldmapCoins(target, -number, {}, true);
        TrackSpentSource(_changeType, _detail, "COIN", -number);
    } else {
        data->AddWorldmapCoins(target, number, {}, true);
        TrackEarnSource(EnumName(_type), _changeType, "COIN", number);
    }
    TrackChange("CoinChange", _changeType, _type, _detail, before, number);
    engine::Analytics::SetUserProperty("PlayerCoins", std::to_string(data->GetWorldmapCoins(GameSetting::IDWorldMap)));
    (void)refresh;  // no top bar to redraw yet: the map's bars read the stores when they open
}

void GameConstanStoreBodies::AddGem(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                         bool refresh) {
    // Returns before the store and the analytics are touched, so a grant of nothing leaves no
    // record.
    if (number == 0) return;
    if (number < 0) {
        // A negative grant would spend without the spending record; spending goes through MinusGems.
        engine::Log::Warning("GameConstan::AddGem: negative amount " + std::to_string(number) + " from '" +
                             std::string(_changeType) + "' refused");
        return;
    }
    DataManager* data = Data();
    if (!data) return;
    // Must be read before the grant, since TrackChange adds number to it: 10 gems and a grant of 5
    // are reported as 15 after.
    const int before = GetGem();
    data->m_DataCurrency().AddGem(number, true);
    // For a grant the economy type is the source and _changeType its id; _detail goes only into
    // the change record below.
    TrackEarnSource(EnumName(_type), _changeType, "GEM", number);
    TrackChange("GemChange", _changeType, _type, _detail, before, number);
    engine::Analytics::SetUserProperty("PlayerGems1", std::to_string(GetGem()));
    (void)refresh;
}

// number is the amount to take, given as a positive value.
void GameConstanStoreBodies::MinusGems(std::string_view _changeType, std::string_view _detail, int number, bool refresh) {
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
    // For spending, _changeType is the source and _detail its id, one place over from the grant's
    // event in AddGem.
    TrackSpentSource(_changeType, _detail, "GEM", number);
    TrackChange("GemChange", _changeType, TYPE_ECONOMY::SPENT, _detail, before, number);
    engine::Analytics::SetUserProperty("PlayerGems1", std::to_string(GetGem()));
    (void)refresh;
}

// Writes only the currency store; the maxHeart member follows at the next GetHeart.
void GameConstanStoreBodies::SetMaxHeart(int Max) {
    if (DataManager* data = Data()) data->m_DataCurrency().SetPlayerMaxHeart(Max);
}

// Builds "level-stage" for the current world, each part at least 1: level 12 with stage 2 gives
// "12-2", and a player with no progress gets "1-1". Without a DataManager the stage stays 1.
std::string GameConstanStoreBodies::getMaxLevelPassed() {
    const int level = std::max(1, GameData::OnGetLevel(0));
    int stage = 1;
    if (DataManager* data = Data()) stage = std::max(1, data->GetLevelStage(GameSetting::IDWorldMap, level));
    return std::to_string(level) + "-" + std::to_string(stage);
}

namespace {

// Has to stand before the flag below, because statics of one file are initialized in order and the
// flag's initializer hands out this object's address. The comma expression is there to run Install
// during that initialization.
GameConstanStoreBodies storeBodies;
const bool installedGameConstanStoreBodies = (Required<GameConstanStoreOps>::Install(&storeBodies), true);

}  // namespace
