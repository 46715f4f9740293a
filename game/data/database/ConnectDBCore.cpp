/*
 * Finds a table's JSON by name and hands it out as raw text or parsed. LoadFileJson and LoadTable
 * both start at ReadSource, which picks the downloaded file or the built-in copy and reports which
 * one it used. That answer decides what happens with invalid JSON: a bad download is logged and
 * replaced by the built-in copy, while a bad built-in copy has nothing behind it. Nothing is
 * cached here, so each call reads the disk again.
 */
#include "data/database/ConnectDBCore.h"

#include <nlohmann/json.hpp>

#include "data/database/RowReader.h"
#include "engine/core/JsonParse.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

namespace {

// Where the text came from. With None the text is empty, because ReadBuiltIn clears it on failure.
enum class TableSource { Downloaded, BuiltIn, None };

std::string DownloadedTablePath(std::string_view fileName) {
    return ConnectDBCore::DownloadedDatabaseFolder() + "/" + std::string(fileName) + ".json";
}

// The built-in copy is the table's file under the read-only data folder's db/.
bool ReadBuiltIn(std::string_view fileName, std::string& text) {
    if (engine::Files::ReadText(ConnectDBCore::BuiltInTablePath(fileName), text)) return true;
    engine::Log::Error("Database table " + std::string(fileName) + " is missing from the built-in database");
    text.clear();
    return false;
}

// Source rule: the downloaded file when the downloaded database is usable and has the table, else
// the built-in copy.
TableSource ReadSource(std::string_view fileName, std::string& text) {
    // Counts requests rather than files opened: the later fallback from a broken download calls
    // ReadBuiltIn directly and adds nothing.
    ++ConnectDBCore::tablesRead;
    // The usability check comes first, so a leftover file in an unusable folder is not opened. A
    // table absent from a usable download drops to the built-in copy on the next line.
    if (ConnectDBCore::IsDownloadedDatabaseUsable() && engine::Files::ReadText(DownloadedTablePath(fileName), text))
        return TableSource::Downloaded;
    return ReadBuiltIn(fileName, text) ? TableSource::BuiltIn : TableSource::None;
}

void LogBadDownload(std::string_view fileName) {
    engine::Log::Error("Database table " + std::string(fileName) +
                       " in the downloaded database is not valid JSON; using the built-in copy");
}

}  // namespace

std::string ConnectDBCore::DownloadedDatabaseFolder() { return engine::Application::persistentDataPath() + "/Database"; }

std::string ConnectDBCore::BuiltInTablePath(std::string_view fileName) {
    return engine::Application::dataPath() + "/db/" + std::string(fileName) + ".json";
}

// The stored key carries the app version: version 1.2 looks for "VersionDB1.2". After an app
// update the old folder is therefore ignored until a key for the new version is stored.
bool ConnectDBCore::IsDownloadedDatabaseUsable() {
    return engine::Files::IsDirectory(DownloadedDatabaseFolder()) &&
           engine::Prefs::HasKey("VersionDB" + engine::Application::version());
}

std::string ConnectDBCore::LoadFileJson(std::string_view fileName) {
    std::string text;
    // A broken download must not keep failing its loaders on every launch.
    if (ReadSource(fileName, text) == TableSource::Downloaded && !nlohmann::json::accept(text)) {
        LogBadDownload(fileName);
        // Overwrites the broken text, or empties it when there is no built-in copy. The built-in
        // text is returned without a validity check; LoadTable is the one that makes that check.
        ReadBuiltIn(fileName, text);
    }
    return text;
}

nlohmann::json ConnectDBCore::LoadTable(std::string_view fileName) {
    std::string text;
    TableSource source = ReadSource(fileName, text);
    if (source == TableSource::None) return nullptr;
    nlohmann::json table = engine::ParseJson(text);
    // A discarded value marks text that failed to parse, which differs from a valid JSON null.
    if (!table.is_discarded()) return table;
    // Just a download has a second source to try. If the built-in copy fails to parse as well,
    // control falls through to the final error.
    if (source == TableSource::Downloaded) {
        LogBadDownload(fileName);
        if (!ReadBuiltIn(fileName, text)) return nullptr;
        table = engine::ParseJson(text);
        if (!table.is_discarded()) return table;
    }
    engine::Log::Error("Database table " + std::string(fileName) + " in the built-in database is not valid JSON; reading it as empty");
    return nullptr;
}

void ReadRow(RowReader& r, TableGameConfig& row) {
    r.Field("IAP_New", row.IAP_New);
    r.Field("IAP_SSP", row.IAP_SSP);
    r.Field("Ads_Rewards", row.Ads_Rewards);
    r.Field("TypeDatabase", row.TypeDatabase);
    r.Field("ShowAllAdsBanner", row.ShowAllAdsBanner);
    r.Field("BannerAdSellectLevel", row.BannerAdSellectLevel);
    r.Field("BannerAdFindKey", row.BannerAdFindKey);
    r.Field("BannerAdNewRes", row.BannerAdNewRes);
    r.Field("BannerAdBuyBoost", row.BannerAdBuyBoost);
    r.Field("BannerAdIAPFail", row.BannerAdIAPFail);
    r.Field("BannerAdWantMoreGem", row.BannerAdWantMoreGem);
    r.Field("BannerAdMission", row.BannerAdMission);
    r.Field("BannerAdSetting", row.BannerAdSetting);
    r.Field("BannerAdDailyTask", row.BannerAdDailyTask);
    r.Field("BannerAdAchi", row.BannerAdAchi);
    r.Field("BannerAdBackpack", row.BannerAdBackpack);
    r.Field("BannerAdNMC", row.BannerAdNMC);
    r.Field("BannerAdNMT", row.BannerAdNMT);
    r.Field("BannerAdUIChance", row.BannerAdUIChance);
    r.Field("BannerAdWantMoreCoin", row.BannerAdWantMoreCoin);
    r.Field("LevelUnlockAdsBanner", row.LevelUnlockAdsBanner);
    r.Field("MAX_ADS_WIN_PER_DAY", row.MAX_ADS_WIN_PER_DAY);
    r.Field("SaveMePackRewardSkipAmount", row.SaveMePackRewardSkipAmount);
}

// Replaces the whole row, so nothing from an earlier load is merged in.
void ConnectDBCore::LoadGameConfig() { tableGameConfig = ReadSingleRow<TableGameConfig>(LoadTable("Game_config"), "Game_config"); }
