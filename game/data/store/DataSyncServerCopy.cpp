// The full sync form, the replacement of local progress by the server's copy, the logout wipe and
// the two progress summaries of the choose-data dialog.
#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataSyncUtils.h"
#include "data/store/DataUtils.h"
#include "engine/core/JsonParse.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemInfo.h"

using Json = nlohmann::json;

namespace {

std::set<std::string, std::less<>>& RegisteredDeviceLocalKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

// The text of a server member: a string gives its content, anything else its JSON text.
std::string ValueText(const Json& value) {
    // Null gives the empty text, which the callers treat as absent. A string holding {"a":1} and
    // an object {"a":1} both give {"a":1}, so the server may send either form.
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

// Parsing the text again lets both 12 and "12" through, while 12.5 and 12.0 are decimals and are
// refused. 3000000000 is refused as too large; out is set only on success.
bool IntegerText(const Json& element, int& out) {
    std::string text = ValueText(element);
    Json parsed = engine::ParseJson(text);
    if (!parsed.is_number_integer()) return false;
    // The store holds ints: a larger number would arrive truncated.
    if (parsed.is_number_unsigned() ? parsed.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                                    : (parsed.get<int64_t>() < std::numeric_limits<int>::min() ||
                                       parsed.get<int64_t>() > std::numeric_limits<int>::max()))
        return false;
    out = parsed.get<int>();
    return true;
}

// Records of the server's upgrade or achievement entry, as arrays or as objects, into the stored
// form keyed by each record's own id; nothing when any part of it is unreadable.
std::optional<std::string> ConvertRecords(std::string_view text, const std::vector<const char*>& fields) {
    Json parsed = engine::ParseJson(text);
    if (!parsed.is_object()) return std::nullopt;
    // Keyed by the id inside the record, not by the member name: {"a":[5,2,10,0]} with the upgrade
    // fields becomes {"5":{"eff":10,"effgp":0,"id":5,"lvl":2}}. When two records share an id, the
    // one read later replaces the earlier.
    std::map<int, Json> records;
    for (auto& [member, value] : parsed.items()) {
        std::string valueText = ValueText(value);
        Json element = engine::ParseJson(valueText);
        // Starts at zero, so a field missing from an object record is stored as 0; a field that is
        // present but is not an int refuses the whole entry.
        std::vector<int> numbers(fields.size());
        if (!valueText.empty() && valueText[0] == '{') {
            if (!element.is_object()) continue;
            bool ok = true;
            for (size_t i = 0; i < fields.size() && ok; ++i) {
                auto it = element.find(fields[i]);
                ok = it == element.end() || IntegerText(*it, numbers[i]);
            }
            if (!ok) return std::nullopt;
        } else {
            if (!element.is_array() || element.size() < fields.size()) continue;
            for (size_t i = 0; i < fields.size(); ++i)
                if (!IntegerText(element[i], numbers[i])) return std::nullopt;
        }
        Json record = Json::object();
        for (size_t i = 0; i < fields.size(); ++i) record[fields[i]] = numbers[i];
        records[numbers[0]] = record;
    }
    Json out = Json::object();
    for (auto& [id, record] : records) out[std::to_string(id)] = record;
    return out.dump();
}

std::optional<std::string> GetUpgradeNewDataJson(std::string_view, std::string_view text) {
    return ConvertRecords(text, { "id", "lvl", "eff", "effgp" });
}

std::optional<std::string> GetAchievementNewDataJson(std::string_view, std::string_view text) {
    return ConvertRecords(text, { "id", "score", "levelDone" });
}

bool IsKeptKey(std::string_view key) {
    for (const auto& ignored : DataSyncUtils::dictIgnoredKey())
        if (key == ignored.key) return true;
    return DataSyncUtils::IsDeviceLocalKey(key);
}

// Whether the text reads, member by member, as the map of the kind its entry name ends with.
bool FitsItsStore(std::string_view name, std::string_view text, std::string& why) {
    if (!engine::ParseJson(text).is_object()) {
        why = "not a JSON object";
        return false;
    }
    if (name.ends_with("_i")) return DataManagerBase::IsIntEntry(text, why);
    if (name.ends_with("_f")) return DataManagerBase::IsFloatEntry(text, why);
    if (name.ends_with("_s")) return DataManagerBase::IsStringEntry(text, why);
    why = "no store of that kind";
    return false;
}

// Reads the server copy whole into entry texts, or says why it cannot be used.
bool StageServerCopy(std::string_view serverText, std::map<std::string, std::string>& staged, std::string& error) {
    // No entry is written here, so SaveData can give up on any failure with local progress intact.
    // After a false result staged may hold part of the copy and must not be used.
    Json copy = engine::ParseJson(serverText);
    if (!copy.is_object()) {
        error = "the server copy is not a JSON object";
        return false;
    }
    std::vector<std::string> categories = DataSyncUtils::GetAllDatasCategory();
    std::set<std::string, std::less<>> accepted(categories.begin(), categories.end());
    // The full form leaves out the achievement records, so their name is added by hand; otherwise
    // they would be refused below and lost in the wipe that follows.
    accepted.insert("achi");
    std::vector<std::string> refused;
    for (auto& [name, value] : copy.items()) {
        std::string text = ValueText(value);
        // A null or empty member stages nothing; once SaveData has wiped the entries, the store it
        // names reads as empty.
        if (name.empty() || text.empty()) continue;
        if (!accepted.contains(name)) {
            refused.push_back(name);
            continue;
        }
        std::optional<std::string> converted;
        if (name.starts_with("upgr_res")) converted = GetUpgradeNewDataJson(name, text);
        else if (name.find("achi") != std::string::npos) converted = GetAchievementNewDataJson(name, text);
        else {
            std::string why;
            if (!FitsItsStore(name, text, why)) {
                error = "the server copy's entry \"" + name + "\" does not fit its store (" + why + ")";
                return false;
            }
            converted = text;
        }
        // Writing the rest without it would delete that part of the progress.
        if (!converted) {
            error = "the server copy's records \"" + name + "\" do not convert";
            return false;
        }
        if (!converted->empty()) staged[name] = *converted;
    }
    if (!refused.empty()) {
        std::string names;
        for (size_t i = 0; i < refused.size() && i < 5; ++i) names += (i ? ", " : "") + refused[i];
        DataUtils::LogException("DataSyncUtils", "server copy: " + std::to_string(refused.size()) +
                                                     " entries that are not synced progress were not written (" +
                                                     names + (refused.size() > 5 ? ", ..." : "") + ")");
    }
    return true;
}

}  // namespace

DataManager* DataSyncUtils::dataManager() { return DataManager::GetInstance(); }

// PendingKey and registered keys must match whole, while the listed prefixes also cover longer
// names such as "versionDownMap3".
bool DataSyncUtils::IsDeviceLocalKey(std::string_view key) {
    static const char* const prefixes[] = { "VersionDB", "PATH_DATABASE", "dataName", "CurrentVersion",
                                            "GM_BundleMap", "versionDownMap", "versionDownRes" };
    if (key == PendingKey) return true;
    for (const char* prefix : prefixes)
        if (key.starts_with(prefix)) return true;
    return RegisteredDeviceLocalKeys().contains(key);
}

// The set lives in memory only, so a key has to be registered in each run before SaveData or
// Logout, or the wipe may delete it. Registering twice changes nothing, and an empty key is
// ignored.
void DataSyncUtils::RegisterDeviceLocalKey(std::string_view key) {
    if (!key.empty()) RegisteredDeviceLocalKeys().insert(std::string(key));
}

// Asking the model for each restaurant and world creates the stores not yet made. The result has
// 101 names: 13 listed stores with 3 each, 11 restaurants with 4 and 3 worlds with 6.
std::vector<std::string> DataSyncUtils::GetAllDatasCategory() {
    std::vector<std::string> categories;
    DataModel* model = DataManager::GetDataModel();
    if (!model) return categories;
    auto addStore = [&](DataManagerBase& store) {
        categories.push_back(store.GetIntStorageKey());
        categories.push_back(store.GetStringStorageKey());
        categories.push_back(store.GetFloatStorageKey());
    };
    for (DataManagerBase* store : model->listDatas) addStore(*store);
    for (int id : DataModel::RestaurantIds) {
        DataRestaurant& restaurant = model->Restaurant(id);
        addStore(restaurant);
        categories.push_back(restaurant.dataUpgrade.GetStorageKey());
    }
    for (int id : DataModel::WorldIds) {
        DataWorldmap& world = model->World(id);
        addStore(world);
        addStore(world.dataLevelStage);
    }
    return categories;
}

// Each store's map goes in as text inside "ch", not as nested JSON, for example
// "world1_i":{"ch":"{\"unlock\":3}"}. Without a model the result is empty, which BeginPushFull
// takes as nothing to push.
std::string DataSyncUtils::ToJson() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) {
        DataUtils::LogException("DataSyncUtils", "no data manager for the full sync form");
        return {};
    }
    Json full = Json::object();
    for (const std::string& category : GetAllDatasCategory())
        if (!full.contains(category)) full[category] = { { "ch", Json::object() } };
    auto putStore = [&](DataManagerBase& store) {
        full[store.GetIntStorageKey()]["ch"] = store.IntValuesToJson();
        full[store.GetFloatStorageKey()]["ch"] = store.FloatValuesToJson();
        full[store.GetStringStorageKey()]["ch"] = store.StringValuesToJson();
    };
    for (DataManagerBase* store : model->listDatas) putStore(*store);
    for (int id : DataModel::RestaurantIds) {
        DataRestaurant& restaurant = model->Restaurant(id);
        putStore(restaurant);
        full[restaurant.dataUpgrade.GetStorageKey()]["ch"] = restaurant.dataUpgrade.UpgradeDataToJson();
    }
    for (int id : DataModel::WorldIds) {
        DataWorldmap& world = model->World(id);
        putStore(world);
        putStore(world.dataLevelStage);
    }
    return full.dump();
}

std::string DataSyncUtils::BeginPushFull() {
    // The full form holds each store's whole maps, so its categories' pending changes are in it; the
    // server takes the achievement records only as changes, so they wait for a lite push of their own.
    std::string full = ToJson();
    // Returning here keeps BeginPushOf from being told of categories whose values were never put
    // into a form.
    if (full.empty()) return {};
    BeginPushOf(GetAllDatasCategory());
    return full;
}

// The stores' maps in memory still hold the old progress afterwards. SaveData and Logout therefore
// reload, since a store changed before that would write its whole old map back.
void DataSyncUtils::DeleteAllKeyWithIgnore() {
    // Only the entries that go are deleted, so a kill part-way never loses a kept one.
    for (const std::string& key : engine::Prefs::AllKeys())
        if (!IsKeptKey(key)) engine::Prefs::DeleteKey(key);
    engine::Prefs::Save();
}

// World and restaurant stores are retired by this, so a reference taken before it still shows the
// old progress and must be fetched again.
void DataSyncUtils::ReloadGameDatas() {
    if (DataModel* model = DataManager::GetDataModel()) model->LoadAllDatas();
}

// Replaces local progress in a fixed order: the copy is staged whole, then the entries are wiped,
// the staged texts written and the stores reloaded. A copy that fails staging is logged before the
// wipe, so nothing local changes; an empty text does nothing at all.
void DataSyncUtils::SaveData(std::string_view serverText) {
    if (serverText.empty()) return;
    std::map<std::string, std::string> staged;
    std::string error;
    if (!StageServerCopy(serverText, staged, error)) {
        DataUtils::LogException("DataSyncUtils", error + "; local progress kept");
        return;
    }
    DeleteAllKeyWithIgnore();
    for (const auto& [key, text] : staged) DataUtils::SetString(key, text);
    ReloadGameDatas();
    // Done after the reload because SetString saves the whole text map of common, which earlier
    // would still have been the old one.
    std::string invitedBy = DataUtils::GetString("invited_by_refcode", "");
    if (!invitedBy.empty())
        if (DataModel* model = DataManager::GetDataModel()) model->common.SetString("invited_by", invitedBy);
}

void DataSyncUtils::Logout() {
    DeleteAllKeyWithIgnore();
    DataLoginUtils::ClearLoginEntries();
    ReloadGameDatas();
}

// Describes the newest map only. Without a manager just the device name and last sync time are
// filled in; otherwise a level of 0 is shown as 1.
StorageData DataSyncUtils::GetLocalStorageData() {
    StorageData data;
    DataManager* manager = DataManager::GetInstance();
    data.deviceName = engine::SystemInfo::deviceName();
    data.lastTimeSync = DataLoginUtils::SyncLastTime();
    if (!manager) return data;
    data.playerGem = manager->m_DataCurrency().Gems();
    data.mapId = manager->GetNewestMapId();
    data.levelId = manager->GetWorldmapLevels(data.mapId);
    if (data.levelId == 0) data.levelId = 1;
    data.coins = manager->GetWorldmapCoins(data.mapId);
    return data;
}

StorageData DataSyncUtils::GetServerStorageData(std::string_view serverText, const Json& reply) {
    StorageData data;
    // Views of the server's text only: nothing is read from or written to the local entries.
    DataCurrency currency;
    // Loaded with "{}" because an empty text would read the player's own entries, and local gems
    // would then be shown for a copy without "cr_i". The tests for empty text below guard against
    // the same thing.
    currency.LoadAllDatas("{}", "{}", "{}");
    Json copy = engine::ParseJson(serverText);
    if (copy.is_object()) {
        if (auto it = copy.find("cr_i"); it != copy.end() && !ValueText(*it).empty())
            currency.LoadAllDatas(ValueText(*it), "{}", "{}");
        // There is no early exit, so the highest world id with a nonzero unlock wins: with unlock
        // 15 in world 1 and 4 in world 2 the result is map 2, level 4.
        for (int id : DataModel::WorldIds) {
            auto it = copy.find("world" + std::to_string(id) + "_i");
            if (it == copy.end() || ValueText(*it).empty()) continue;
            DataWorldmap world;
            world.LoadAllDatas(ValueText(*it), "{}", "{}");
            // Read without a default, because the overload with one stores a missing key and
            // writes it out.
            int unlock = world.GetInt("unlock");
            if (unlock == 0) continue;
            data.mapId = id;
            data.levelId = unlock;
            // A saved 0 stays 0; the fallback applies only when the key is missing. GetIntDicts is
            // not null here, as the map was loaded just above.
            data.coins = world.GetIntDicts()->contains("map_coin") ? world.GetInt("map_coin")
                                                                    : (GameSetting::IDWorldMap == 1 ? 200 : 0);
        }
    }
    if (reply.is_object()) {
        if (auto it = reply.find("other_info"); it != reply.end()) {
            Json info = engine::ParseJson(ValueText(*it));
            if (info.is_object() && info.contains("device_name")) data.deviceName = ValueText(info["device_name"]);
        }
        if (auto it = reply.find("last_time_sync"); it != reply.end()) data.lastTimeSync = ValueText(*it);
    }
    // A copy in which no world is unlocked is shown as map 1, level 1.
    if (data.levelId == 0) data.levelId = 1;
    if (data.mapId == 0) {
        data.mapId = 1;
        data.mapName = "";
    }
    data.playerGem = currency.Gems();
    return data;
}
