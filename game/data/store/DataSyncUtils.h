#pragma once
// The pending-change document: every change and deletion the player stores made since the server
// last acknowledged a push, by category (the store's preference key), and its JSON forms for the
// server. The document is kept in the preference store as well, so a killed process or a failed
// push loses nothing: a push takes the pending changes in flight and they are dropped only when the
// server acknowledges it; a failed push puts them back under anything changed meanwhile.
#include <string>
#include <string_view>
#include <vector>

enum class DATA_TYPE { INT = 0, FLOAT = 1, STRING = 2 };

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

    // The preference entry that holds the document.
    static constexpr const char* PendingKey = "SyncPendingDatas";
};
