/*
 * Records each change or deletion of player progress in a JSON document with a pending and an
 * in-flight half, and mirrors both to the preference store after every update. A recorded change
 * passes the ignore lists, is tested for having a JSON text, replaces any earlier operation on the
 * same key in the pending half, and is then persisted. A push moves pending records into the
 * in-flight half, where they stay until PushAcknowledged drops them or PushFailed lays them back
 * under newer pending ones. All of this shares one static state, which Loaded() fills from the
 * store on first use.
 */
#include "data/store/DataSyncUtils.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/store/DataUtils.h"
#include "engine/core/JsonParse.h"

namespace {

using Json = nlohmann::json;

struct SyncState {
    bool loaded = false;
    Json pending = Json::object();   // category -> {"ch": {...}, "del": [...]}
    Json inFlight = Json::object();  // handed to a push that is not acknowledged yet
    // Not part of the stored text: Load resets it, because no answer can be awaited for a push of
    // an earlier process.
    bool pushing = false;            // a push of this run is waiting for its answer
};

// A function-local static is built on the first call, so use during another object's static
// initialisation still finds it constructed.
SyncState& State() {
    static SyncState state;
    return state;
}

// Checks the shape that ApplyChange, ApplyDeletion and Merge index into without further tests. An
// empty object passes, and so does a record with neither member. The elements of "del" are not
// checked here; Merge skips non-string ones of its newer document.
bool IsDocument(const Json& value) {
    if (!value.is_object()) return false;
    for (auto& [category, record] : value.items()) {
        if (!record.is_object()) return false;
        if (record.contains("ch") && !record["ch"].is_object()) return false;
        if (record.contains("del") && !record["del"].is_array()) return false;
    }
    return true;
}

void ApplyChange(Json& document, const std::string& category, const std::string& key, const Json& value) {
    // For a category not seen yet, operator[] inserts a null, which the next line turns into an
    // object.
    Json& record = document[category];
    if (!record.is_object()) record = Json::object();
    if (!record.contains("ch")) record["ch"] = Json::object();
    record["ch"][key] = value;
    // A key must not stand in both lists, or the record would ask for a write and a removal at
    // once. With del ["a","b"], a change of "a" to 5 gives ch {"a":5} and del ["b"].
    if (record.contains("del")) {
        Json& del = record["del"];
        del.erase(std::remove(del.begin(), del.end(), Json(key)), del.end());
    }
}

void ApplyDeletion(Json& document, const std::string& category, const std::string& key) {
    Json& record = document[category];
    if (!record.is_object()) record = Json::object();
    if (!record.contains("del")) record["del"] = Json::array();
    Json& del = record["del"];
    // Deleting a key twice keeps one entry. The pending value is then dropped, as the deletion is
    // the later operation; "ch" may stay behind as an empty object.
    if (std::find(del.begin(), del.end(), Json(key)) == del.end()) del.push_back(key);
    if (record.contains("ch")) record["ch"].erase(key);
}

// Replays `newer` on top of `older`, so the later operation on each key wins.
Json Merge(Json older, const Json& newer) {
    // With older ch {"a":1,"b":2} and newer ch {"a":3}, del ["b"] in one category, the result is
    // ch {"a":3}, del ["b"]. Categories found only in the older document pass through unchanged.
    for (auto& [category, record] : newer.items()) {
        Json& target = older[category];
        if (!target.is_object()) target = Json::object();
        // The contains test has to come first: `record` is const, and a const operator[] must not
        // be used with a missing key.
        if (record.contains("ch")) {
            if (!target.contains("ch")) target["ch"] = Json::object();
            for (auto& [key, value] : record["ch"].items()) ApplyChange(older, category, key, value);
        }
        if (record.contains("del")) {
            if (!target.contains("del")) target["del"] = Json::array();
            for (const Json& key : record["del"])
                if (key.is_string()) ApplyDeletion(older, category, key.get<std::string>());
        }
    }
    return older;
}

// Both halves go into one entry, so a single write covers a move between them. Every method that
// alters the document calls this afterwards; a batch calls it once at its end.
void Persist() {
    SyncState& s = State();
    Json stored = { { "pending", s.pending }, { "inflight", s.inFlight } };
    try {
        DataUtils::SetString(DataSyncUtils::PendingKey, stored.dump());
    } catch (const Json::exception& e) {
        // The document lives on in memory; a full push covers whatever the store may not hold.
        DataUtils::LogException("DataSyncUtils", std::string("pending changes not kept: ") + e.what());
        // dump() throws on text that is not valid UTF-8, and then the stored entry keeps its
        // previous content.
        DataUtils::SetInt("SyncAllDatas", 1);
    }
}

// The state is emptied before the store is read, so every early return leaves a usable empty
// document. The stored in-flight half is merged beneath the pending one, so for a key in both the
// pending operation wins. The merged result is not written back here; until the next Persist,
// another load of the same text gives the same result.
void Load() {
    SyncState& s = State();
    s.loaded = true;
    s.pending = Json::object();
    s.inFlight = Json::object();
    s.pushing = false;
    std::string text = DataUtils::GetString(DataSyncUtils::PendingKey, "");
    if (text.empty()) return;
    Json stored = engine::ParseJson(text);
    // The object test must precede the value() calls, which throw on anything but an object. A
    // missing half counts as empty.
    if (stored.is_discarded() || !stored.is_object() || !IsDocument(stored.value("pending", Json::object())) ||
        !IsDocument(stored.value("inflight", Json::object()))) {
        // Which changes were waiting is lost; pushing everything once loses none of them.
        DataUtils::LogException("DataSyncUtils", "unreadable pending changes; the next push sends all progress");
        DataUtils::SetInt("SyncAllDatas", 1);
        return;
    }
    // A push that was in flight when the process ended was never confirmed.
    s.pending = Merge(stored.value("inflight", Json::object()), stored.value("pending", Json::object()));
}

// Loading before the first change matters: a Persist on an unloaded state would overwrite the
// stored changes with a nearly empty document.
SyncState& Loaded() {
    SyncState& s = State();
    if (!s.loaded) Load();
    return s;
}

// Returns whether the pending half was updated and leaves the writing to the caller, so that
// AddChangedKeys can note many records and persist once.
bool NoteChange(std::string_view category, std::string_view key, const Json& value) {
    if (DataSyncUtils::IsIgnoredKey(category, key)) return false;
    try {
        (void)value.dump();
    } catch (const Json::exception& e) {  // a text that is not UTF-8 would spoil the whole document
        DataUtils::LogException("DataSyncUtils", std::string(category) + "/" + std::string(key) +
                                                     ": change not recorded: " + e.what());
        return false;
    }
    ApplyChange(Loaded().pending, std::string(category), std::string(key), value);
    return true;
}

void RecordChange(std::string_view category, std::string_view key, Json value) {
    if (NoteChange(category, key, value)) Persist();
}

}  // namespace

const std::vector<DataSyncUtils::IgnoredKey>& DataSyncUtils::dictIgnoredKey() {
    static const std::vector<IgnoredKey> keys = {
        { "DailyBonus", DATA_TYPE::INT },
        { "TimeLogin", DATA_TYPE::STRING },
        { "Rate", DATA_TYPE::STRING },
        { "first_open", DATA_TYPE::STRING },
        { "key_downloaded_i", DATA_TYPE::STRING },
        { "KeyTerm", DATA_TYPE::INT },
        { "remote_api_config", DATA_TYPE::STRING },
        { "country", DATA_TYPE::STRING },
        { "countryCode", DATA_TYPE::STRING },
        { "social_s", DATA_TYPE::STRING },
        { "social_i", DATA_TYPE::STRING },
        { "SyncUserId", DATA_TYPE::INT },
        { "SyncUserName", DATA_TYPE::STRING },
        { "SyncLoginType", DATA_TYPE::INT },
        { "SyncDeviceId", DATA_TYPE::STRING },
        { "SyncLastTime", DATA_TYPE::STRING },
        { "SyncForceLastDeviceId", DATA_TYPE::INT },
        { "SyncAllDatas", DATA_TYPE::INT },
        { "onesignal_token", DATA_TYPE::STRING },
        { "onesignal_user_id", DATA_TYPE::STRING },
        { "fb_friends_count", DATA_TYPE::INT },
        { "SyncFullName", DATA_TYPE::STRING },
        { "player_referal_code", DATA_TYPE::STRING },
        { "invited_by_refcode", DATA_TYPE::STRING },
        { "need_retry_push_profile_data", DATA_TYPE::INT },
        { "CustomerNew", DATA_TYPE::STRING },
        { "player_time_offset", DATA_TYPE::STRING },
        { "dl_quest", DATA_TYPE::STRING },
        { "dl_quest_i", DATA_TYPE::STRING },
        { "dl_quest_s", DATA_TYPE::STRING },
        { "evtpopup_data_i", DATA_TYPE::STRING },
        { "evtpopup_data_s", DATA_TYPE::STRING },
        { "evtpopup_data_f", DATA_TYPE::STRING },
        { "ShowGDPR", DATA_TYPE::INT },
    };
    return keys;
}

const std::vector<std::string>& DataSyncUtils::dictIgnoredKeySync() {
    static const std::vector<std::string> categories = { "daily_task_s", "daily_task_i", "daily_task_data",
                                                         "daily_task_f", "app_request_data" };
    return categories;
}

// Names of the first list match as a category or as a key inside any category; names of the second
// match only as a category. The `type` of an entry plays no part here.
bool DataSyncUtils::IsIgnoredKey(std::string_view category, std::string_view key) {
    for (const IgnoredKey& ignored : dictIgnoredKey())
        if (category == ignored.key || key == ignored.key) return true;
    const auto& categories = dictIgnoredKeySync();
    return std::find(categories.begin(), categories.end(), category) != categories.end();
}

void DataSyncUtils::AddChangedKey(std::string_view category, std::string_view key, int value) {
    RecordChange(category, key, value);
}

void DataSyncUtils::AddChangedKey(std::string_view category, std::string_view key, float value) {
    double number = 0;
    // A rejected number returns before the document is touched, so a value recorded earlier for
    // this key stays pending.
    if (!DataUtils::FloatToJsonNumber(value, number)) {
        DataUtils::LogException("DataSyncUtils", std::string(category) + "/" + std::string(key) +
                                                     ": a decimal with no JSON form is not recorded");
        return;
    }
    RecordChange(category, key, number);
}

void DataSyncUtils::AddChangedKey(std::string_view category, std::string_view key, std::string_view value) {
    RecordChange(category, key, std::string(value));
}

// The vector becomes one JSON array, and a later change replaces it whole rather than element by
// element.
void DataSyncUtils::AddChangedKey(std::string_view category, std::string_view key, const std::vector<int>& value) {
    RecordChange(category, key, Json(value));
}

void DataSyncUtils::AddChangedKeys(std::string_view category,
                                   const std::vector<std::pair<std::string, std::vector<int>>>& values) {
    bool noted = false;
    // NoteChange stands left of || so that it runs for every record. The other way round, the
    // first success would short-circuit the rest and leave them unrecorded.
    for (const auto& [key, value] : values) noted = NoteChange(category, key, Json(value)) || noted;
    if (noted) Persist();
}

void DataSyncUtils::AddDeletedKey(std::string_view category, std::string_view key) {
    if (IsIgnoredKey(category, key)) return;
    // Recorded even if the key has no pending change, since the server may hold a value from an
    // earlier push.
    ApplyDeletion(Loaded().pending, std::string(category), std::string(key));
    Persist();
}

bool DataSyncUtils::IsNeedSync() { return !Loaded().pending.empty(); }

// With the in-flight half emptied too, a PushFailed arriving before another push begins has
// nothing to bring back.
void DataSyncUtils::ClearSyncDatas() {
    SyncState& s = Loaded();
    s.pending = Json::object();
    s.inFlight = Json::object();
    s.pushing = false;
    Persist();
}

namespace {

// Each record is turned into text first and then stored as a string, so it is encoded twice:
// {"c":{"ch":{"x":5}}} becomes {"c":"{\"ch\":{\"x\":5}}"}. An empty document gives "{}", which
// stays distinct from the empty text of a failure.
std::string LiteForm(const Json& document) {
    try {
        Json result = Json::object();
        for (auto& [category, record] : document.items()) {
            if (category.empty() || !record.is_object()) continue;
            result[category] = record.dump();
        }
        return result.dump();
    } catch (const Json::exception& e) {
        DataUtils::LogException("DataSyncUtils", e.what());
        return {};
    }
}

}  // namespace

std::string DataSyncUtils::ToJsonLite() { return LiteForm(Loaded().pending); }

std::string DataSyncUtils::BeginPushLite() {
    SyncState& s = Loaded();
    // Changes still in flight are the older side, so the text to post holds them together with the
    // newer pending ones. The move is persisted before the text is returned, so a process killed
    // after posting still finds these changes in the store.
    s.inFlight = Merge(std::move(s.inFlight), s.pending);
    s.pending = Json::object();
    s.pushing = true;
    Persist();
    return LiteForm(s.inFlight);
}

void DataSyncUtils::BeginPushOf(const std::vector<std::string>& categories) {
    SyncState& s = Loaded();
    Json riding = Json::object();
    for (const std::string& category : categories) {
        if (!s.pending.contains(category)) continue;
        // Copied before the erase, which destroys the source. A category listed twice is no longer
        // pending the second time and is skipped.
        riding[category] = s.pending[category];
        s.pending.erase(category);
    }
    s.inFlight = Merge(std::move(s.inFlight), riding);
    s.pushing = true;
    Persist();
}

void DataSyncUtils::PushAcknowledged() {
    SyncState& s = Loaded();
    // Changes recorded while the push ran sit in `pending` and remain for the next one.
    s.inFlight = Json::object();
    s.pushing = false;
    Persist();
}

void DataSyncUtils::PushFailed() {
    SyncState& s = Loaded();
    // If "a" went out as 1 and was changed to 2 during the push, the in-flight 1 is the older side
    // and 2 stays pending.
    s.pending = Merge(std::move(s.inFlight), s.pending);
    s.inFlight = Json::object();
    s.pushing = false;
    Persist();
}

bool DataSyncUtils::IsPushInFlight() { return Loaded().pushing; }

// Replaces the state in memory, even if it is already loaded, without writing it out first.
void DataSyncUtils::ReloadPending() { Load(); }
