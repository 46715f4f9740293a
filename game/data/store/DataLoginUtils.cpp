/*
 * Reads and writes the player's identity through preference entries and holds no copy of its own,
 * so each getter asks the preferences again. On top of those entries it settles a device id on
 * first request, chooses the name to log in with, and builds two JSON texts: one of device facts
 * and one of progress read from DataManager. Logout resets the login entries through the same
 * setters and drops the access token.
 */
#include "data/store/DataLoginUtils.h"

#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/SystemInfo.h"
#include "engine/services/Analytics.h"
#include "engine/services/CredentialStore.h"

using Key = DataKey::DataLoginKey;

namespace {


// Fills sixteen bytes from four 32-bit random words, marks the version and variant bits, and
// prints them as lower-case hex in the usual 8-4-4-4-12 grouping.
std::string NewGuid() {
    std::random_device device;  // unique per install, not the game's seeded generator
    unsigned char b[16];
    for (int i = 0; i < 16; i += 4) {
        uint32_t word = device();
        for (int j = 0; j < 4; ++j) b[i + j] = static_cast<unsigned char>(word >> (8 * j));
    }
    // Only the top bits are replaced and the rest stays random: 0xab becomes 0x4b here, and 0xff
    // becomes 0xbf on the next line.
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
    // 32 hex digits, 4 hyphens and the closing zero make 37.
    char text[37];
    std::snprintf(text, sizeof(text), "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

// Pictographs, dingbats, joiners and variation selectors dropped from a UTF-8 name.
std::string RemoveEmoji(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence: 0xe2 starts three bytes, 0xf0 four. A
        // stray continuation byte counts as one, so the loop moves forward on malformed text too.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 1;
        // A sequence cut off by the end of the text is taken one byte at a time, which keeps the
        // reads of text[i + k] in range.
        if (i + len > text.size()) len = 1;
        // The mask strips the length bits from the lead byte, and each further byte adds six bits.
        // For e2 98 80 the value goes 0x2, 0x98, 0x2600, which falls in the dropped range below.
        uint32_t cp = len == 1 ? c : c & (0xff >> (len + 1));
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        bool symbol = cp >= 0x1F000 || (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x2B00 && cp <= 0x2BFF) ||
                      (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0x200D || (cp >= 0xE000 && cp <= 0xF8FF);
        // Bytes that were not decoded have values under 0x100 and are copied as they are, so
        // malformed UTF-8 passes through this function unchanged.
        if (!symbol) out.append(text.substr(i, len));
        i += len;
    }
    return out;
}

}  // namespace

int DataLoginUtils::SyncUserId() { return DataUtils::GetInt(Key::SyncUserId, 0); }
void DataLoginUtils::SetSyncUserId(int value) {
    DataUtils::SetInt(Key::SyncUserId, value);
    // The id is read back from its entry, so analytics is given what the preferences hold.
    engine::Analytics::SetUserProperty("player_id", std::to_string(SyncUserId()));
}
int DataLoginUtils::SyncTeamId() { return DataUtils::GetInt(Key::SyncTeamId, 0); }
void DataLoginUtils::SetSyncTeamId(int value) { DataUtils::SetInt(Key::SyncTeamId, value); }
std::string DataLoginUtils::SyncUserName() { return DataUtils::GetString(Key::SyncUserName, ""); }
void DataLoginUtils::SetSyncUserName(std::string_view value) { DataUtils::SetString(Key::SyncUserName, value); }
std::string DataLoginUtils::SyncFullName() { return DataUtils::GetString(Key::SyncFullName, ""); }
void DataLoginUtils::SetSyncFullName(std::string_view value) { DataUtils::SetString(Key::SyncFullName, value); }
std::string DataLoginUtils::DefaultFullName(int userId) { return "Chef" + std::to_string(userId); }
// With no name set, account 42 shows as "Chef42", and a player who has no account id yet as
// "Chef0". The default is made up on each call and not stored.
std::string DataLoginUtils::ShownFullName() {
    std::string name = SyncFullName();
    return name.empty() ? DefaultFullName(SyncUserId()) : name;
}
std::string DataLoginUtils::SyncDeviceId() { return DataUtils::GetString(Key::SyncDeviceId, ""); }
void DataLoginUtils::SetSyncDeviceId(std::string_view value) { DataUtils::SetString(Key::SyncDeviceId, value); }
std::string DataLoginUtils::FBFriendData() { return DataUtils::GetString("fb_friend_data", ""); }
void DataLoginUtils::SetFBFriendData(std::string_view value) { DataUtils::SetString("fb_friend_data", value); }
int DataLoginUtils::FetchFBFriendData() { return DataUtils::GetInt("fetch_fb_friend_data", 0); }
void DataLoginUtils::SetFetchFBFriendData(int value) { DataUtils::SetInt("fetch_fb_friend_data", value); }
std::string DataLoginUtils::SyncFacebookId() { return DataUtils::GetString(Key::SyncFacebookId, ""); }
void DataLoginUtils::SetSyncFacebookId(std::string_view value) { DataUtils::SetString(Key::SyncFacebookId, value); }
std::string DataLoginUtils::SyncFacebookName() { return DataUtils::GetString(Key::SyncFacebookName, ""); }
void DataLoginUtils::SetSyncFacebookName(std::string_view value) { DataUtils::SetString(Key::SyncFacebookName, value); }
std::string DataLoginUtils::SyncLastTime() {
    // What counts is that the entry exists, not what it holds: an entry stored as empty text comes
    // back empty and is not replaced by the clock.
    if (DataUtils::HasKey(Key::SyncLastTime)) return DataUtils::GetString(Key::SyncLastTime, "");
    return engine::Clock::Now().ToString();
}
void DataLoginUtils::SetSyncLastTime(std::string_view value) { DataUtils::SetString(Key::SyncLastTime, value); }
std::string DataLoginUtils::PlayerCountry() {
    std::string country = DataUtils::GetString("country", "");
    return country.empty() ? "United States" : country;
}
void DataLoginUtils::SetPlayerCountry(std::string_view value) { DataUtils::SetString("country", value); }
std::string DataLoginUtils::PlayerCountryCode() { return DataUtils::GetString("countryCode", ""); }
void DataLoginUtils::SetPlayerCountryCode(std::string_view value) { DataUtils::SetString("countryCode", value); }
std::string DataLoginUtils::PlayerCity() { return DataUtils::GetString("player_city", ""); }
void DataLoginUtils::SetPlayerCity(std::string_view value) { DataUtils::SetString("player_city", value); }
std::string DataLoginUtils::PlayerTimeZone() { return DataUtils::GetString("player_time_zone", ""); }
void DataLoginUtils::SetPlayerTimeZone(std::string_view value) { DataUtils::SetString("player_time_zone", value); }
std::string DataLoginUtils::PlayerTimeOffset() { return DataUtils::GetString("player_time_offset", ""); }
void DataLoginUtils::SetPlayerTimeOffset(std::string_view value) { DataUtils::SetString("player_time_offset", value); }
std::string DataLoginUtils::ReferralCode() { return DataUtils::GetString("player_referal_code", ""); }
void DataLoginUtils::SetReferralCode(std::string_view value) { DataUtils::SetString("player_referal_code", value); }
int DataLoginUtils::SyncLoginType() { return DataUtils::GetInt(Key::SyncLoginType, -1); }
void DataLoginUtils::SetSyncLoginType(int value) { DataUtils::SetInt(Key::SyncLoginType, value); }
int DataLoginUtils::SyncForceLastDeviceId() { return DataUtils::GetInt(Key::SyncForceLastDeviceId, 0); }
void DataLoginUtils::SetSyncForceLastDeviceId(int value) { DataUtils::SetInt(Key::SyncForceLastDeviceId, value); }
int DataLoginUtils::SyncAllDatas() { return DataUtils::GetInt(Key::SyncAllDatas, 0); }
void DataLoginUtils::SetSyncAllDatas(int value) { DataUtils::SetInt(Key::SyncAllDatas, value); }

std::string DataLoginUtils::GetDeviceID() {
    // The platform is asked only while no id is stored. After that the stored id is returned, even
    // if the platform would now report a different one.
    if (SyncDeviceId().empty()) {
        std::string id = engine::SystemInfo::deviceUniqueIdentifier();
        // These texts are taken as no identifier at all; stored as they are, they would give the
        // same id to every device that reports them.
        if (id.empty() || id == "Default" || id == "=" || id == "AndroidDefault") CreateNewDeviceID();
        else SetSyncDeviceId(id);
    }
    return SyncDeviceId();
}

// Overwrites the stored id without looking at it, so calling this on a device that already has one
// gives it a new identity.
void DataLoginUtils::CreateNewDeviceID() { SetSyncDeviceId(engine::Application::platform() + NewGuid()); }

std::string DataLoginUtils::GetUserName() {
    // 1 is LOGIN_TYPE::FACEBOOK. The other types, and the -1 of a device that never logged in, use
    // the device id.
    if (std::to_string(SyncLoginType()) == "1") {
        DataModel* model = DataManager::GetDataModel();
        // Without a data model a social login gets an empty name rather than the device id, so it
        // is not mistaken for a device login.
        return model ? model->social.fbId() : std::string();
    }
    return GetDeviceID();
}

std::string DataLoginUtils::GetOneSignalToken() { return DataUtils::GetString("onesignal_token", ""); }
std::string DataLoginUtils::GetOneSignalUserId() { return DataUtils::GetString("onesignal_user_id", ""); }

std::string DataLoginUtils::ClientDataToJson() {
    try {
        // The ordered variant writes members in the order they are added; the plain json type
        // would sort them by name.
        nlohmann::ordered_json facts;
        facts["language"] = engine::SystemInfo::systemLanguage();
        facts["os"] = engine::SystemInfo::operatingSystem();
        facts["onesignal_token"] = GetOneSignalToken();
        facts["onesignal_user_id"] = GetOneSignalUserId();
        facts["device_name"] = RemoveEmoji(engine::SystemInfo::deviceName());
        facts["app_version"] = engine::Application::version();
        facts["country"] = PlayerCountry();
        facts["city"] = PlayerCity();
        facts["time_zone"] = PlayerTimeZone();
        facts["offset"] = PlayerTimeOffset();
        // dump() throws on text that is not valid UTF-8, so one bad value among the facts makes
        // the whole result empty, with a log entry.
        return facts.dump();
    } catch (const nlohmann::json::exception& e) {
        DataUtils::LogException("DataLoginUtils", e.what());
        return {};
    }
}

// An empty result means the summary could not be built, either for want of a manager or because
// the JSON failed. A player without progress still gets a full object.
std::string DataLoginUtils::BasicDataToJson() {
    DataManager* manager = DataManager::GetInstance();
    if (!manager) {
        DataUtils::LogException("DataLoginUtils", "no data manager for the progress summary");
        return {};
    }
    try {
        nlohmann::ordered_json summary;
        summary["pg"] = manager->m_DataCurrency().Gems();
        // A device none of whose pushes was ever accepted says so: "now", as the server stamps to the
        // second, would match a push another device made in the same second, and the server would take
        // this fresh copy for the account's own.
        summary["last_time_sync"] = DataUtils::HasKey(Key::SyncLastTime) ? SyncLastTime() : std::string();
        int position = 0;
        // The number in the name is the position in WorldIds, not the world id: were the list 1,
        // 2, 5, the coins of world 5 would go out as coin_map2. Reordering the list would
        // therefore change what the names mean.
        for (int worldId : DataModel::WorldIds) summary["coin_map" + std::to_string(position++)] = manager->GetWorldmapCoins(worldId);
        return summary.dump();
    } catch (const nlohmann::json::exception& e) {
        DataUtils::LogException("DataLoginUtils", e.what());
        return {};
    }
}

// Going through the setters means analytics also receives the id 0. The login type becomes 0,
// which is DEVICE, and not the -1 of a device that never logged in. Entries not named here, the
// device id among them, keep their values.
void DataLoginUtils::ClearLoginEntries() {
    SetSyncLoginType(0);
    SetSyncUserId(0);
    SetSyncUserName("");
    SetSyncAllDatas(0);
    SetSyncForceLastDeviceId(0);
    SetSyncLastTime("");
    // The token lives outside the preference entries. If there is no data model to clear it, the
    // credential is deleted directly, so logging out does not depend on the manager being alive.
    if (DataModel* model = DataManager::GetDataModel()) model->social.ClearToken();
    else engine::CredentialStore::Delete(DataSocial::TokenCredential);
}
