#pragma once
// The pending-change document: every change and deletion the player stores made since the server
// last acknowledged a push, by category (the store's preference key), and its JSON forms for the
// server. The document is kept in the preference store as well, so a killed process or a failed
// push loses nothing: a push takes the pending changes in flight and they are dropped only when the
// server acknowledges it; a failed push puts them back under anything changed meanwhile.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class DataManager;

enum class DATA_TYPE { INT = 0, FLOAT = 1, STRING = 2 };

// One copy of the progress as the choose-data dialog shows it.
struct StorageData {
    std::string deviceName;
    std::string lastTimeSync;
    int playerGem = 0;
    std::string mapName;
    int levelId = 0;
    int mapId = 0;
    int coins = 0;
};

struct DataSyncUtils {
    struct IgnoredKey {
        const char* key;
        DATA_TYPE type;
    };

    // Device-local entries that are never recorded and survive the server's copy and the logout.
    static const std::vector<IgnoredKey>& dictIgnoredKey();
    // Categories whose changes are never recorded.
    static const std::vector<std::string>& dictIgnoredKeySync();

    static void AddChangedKey(std::string_view category, std::string_view key, int value);
    static void AddChangedKey(std::string_view category, std::string_view key, float value);
    static void AddChangedKey(std::string_view category, std::string_view key, std::string_view value);
    static void AddChangedKey(std::string_view category, std::string_view key, const char* value) {
        AddChangedKey(category, key, std::string_view(value));
    }
    // Upgrade and achievement records: [id, lvl, eff, effgp] or [id, score, levelDone].
    static void AddChangedKey(std::string_view category, std::string_view key, const std::vector<int>& value);
    // Several records of one category, with the document written once.
    static void AddChangedKeys(std::string_view category,
                               const std::vector<std::pair<std::string, std::vector<int>>>& values);
    static void AddDeletedKey(std::string_view category, std::string_view key);
    static bool IsIgnoredKey(std::string_view category, std::string_view key);

    // True while changes wait for a push (not counting those in flight).
    static bool IsNeedSync();
    // Drops every pending and in-flight change: the local progress was replaced or discarded.
    static void ClearSyncDatas();
    // The pending changes: {category: "{\"ch\":{...},\"del\":[...]}"}; empty text on failure.
    static std::string ToJsonLite();

    // A push in three steps. Begin takes the pending changes in flight (joining any still in flight)
    // and returns the lite form to post; Acknowledged drops them once the server took them; Failed
    // returns them to pending, where anything changed during the push stays the newer value.
    static std::string BeginPushLite();
    static void PushAcknowledged();
    static void PushFailed();
    static bool IsPushInFlight();

    // Rereads the document from the preference store (after the store was reopened); changes that
    // were in flight when the process ended are pending again, as their push was never confirmed.
    static void ReloadPending();

    // The full form: {category: {"ch": "<the store's map as JSON text>"}} for every synced store.
    static std::string ToJson();
    static std::vector<std::string> GetAllDatasCategory();
    // As BeginPushLite, for a push of the full form. Only the pending changes of the full form's
    // categories ride with it; the rest (the achievement records) stay pending for a lite push.
    static std::string BeginPushFull();
    // Takes the pending changes of these categories in flight.
    static void BeginPushOf(const std::vector<std::string>& categories);

    // Replaces the local progress by the server's copy. The copy is read and converted whole first;
    // one that is not usable leaves the local progress untouched. Only synced categories and the
    // achievement records are taken from it: identity and device-local entries never are.
    static void SaveData(std::string_view serverText);
    // Deletes every preference entry except the ignored keys and the device-local ones.
    static void DeleteAllKeyWithIgnore();
    static void ReloadGameDatas();
    // Logout: local progress goes (ignored and device-local entries stay), the login entries and
    // the social access token are cleared, and the stores reread their now empty entries.
    static void Logout();
    static StorageData GetLocalStorageData();
    static StorageData GetServerStorageData(std::string_view serverText, const nlohmann::json& reply);
    static DataManager* dataManager();

    // Entries that belong to this device rather than to the player's progress: the downloaded
    // database's markers, content-bundle versions and the pending document itself.
    static bool IsDeviceLocalKey(std::string_view key);
    // A content bundle names its installed-version entry in the database; its downloader adds it here.
    static void RegisterDeviceLocalKey(std::string_view key);

    // The preference entry that holds the document.
    static constexpr const char* PendingKey = "SyncPendingDatas";
};
