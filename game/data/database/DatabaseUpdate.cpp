#include "data/database/DatabaseUpdate.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "data/database/ConnectDBCore.h"
#include "data/database/TableRanges.h"
#include "engine/core/JsonParse.h"
#include "engine/net/Zip.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace fs = std::filesystem;

namespace {

void Step(const char* name) {
    if (DatabaseUpdate::stepHook) DatabaseUpdate::stepHook(name);
}

std::string OldFolder() { return ConnectDBCore::DownloadedDatabaseFolder() + ".old"; }

// The archive holds "Database/<table>.json"; an archive of bare tables is taken as well.
fs::path TablesIn(const fs::path& staging) {
    std::error_code ec;
    if (fs::is_directory(staging / "Database", ec)) return staging / "Database";
    return staging;
}

bool CheckTables(const fs::path& folder, const std::string& archive) {
    int tables = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string text;
        const std::string table = entry.path().stem().string();
        nlohmann::json parsed;
        if (engine::Files::ReadText(entry.path().string(), text)) parsed = engine::ParseJson(text);
        if (parsed.is_discarded() || text.empty()) {
            engine::Log::Error("Database archive " + archive + ": table " + table + " does not parse; keeping the current database");
            return false;
        }
        if (const std::string fault = TableRanges::Check(table, parsed); !fault.empty()) {
            engine::Log::Error("Database archive " + archive + ": table " + table + " " + fault + "; keeping the current database");
            return false;
        }
        ++tables;
    }
    if (ec || tables == 0) {
        engine::Log::Error("Database archive " + archive + " holds no tables; keeping the current database");
        return false;
    }
    return true;
}

// Exchanges the two folders in one step where the file system can; else two renames, of which only
// the gap between them could lose the live folder, and ClearLeftovers puts it back.
bool SwapIn(const fs::path& fresh, const std::string& live) {
    std::error_code ec;
    if (!fs::exists(live, ec)) return std::rename(fresh.c_str(), live.c_str()) == 0;
    if (renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, live.c_str(), RENAME_EXCHANGE) == 0) return true;
    const std::string old = OldFolder();
    fs::remove_all(old, ec);
    if (std::rename(live.c_str(), old.c_str()) != 0) return false;
    if (std::rename(fresh.c_str(), live.c_str()) != 0) {
        std::rename(old.c_str(), live.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::string DatabaseUpdate::StagingFolder() { return ConnectDBCore::DownloadedDatabaseFolder() + ".staging"; }

void DatabaseUpdate::ClearLeftovers() {
    std::error_code ec;
    const std::string live = ConnectDBCore::DownloadedDatabaseFolder();
    if (!fs::exists(live, ec) && fs::is_directory(OldFolder(), ec)) fs::rename(OldFolder(), live, ec);
    fs::remove_all(StagingFolder(), ec);
    fs::remove_all(OldFolder(), ec);
}

bool DatabaseUpdate::Install(const std::string& archivePath) {
    ClearLeftovers();
    auto zip = engine::Zip::OpenFile(archivePath);
    if (!zip) return false;  // OpenFile logged it
    const fs::path staging = StagingFolder();
    std::error_code ec;
    fs::create_directories(staging, ec);
    if (ec || !zip->ExtractTo(staging.string())) {
        engine::Log::Error("Database archive " + archivePath + " could not be unpacked; keeping the current database");
        fs::remove_all(staging, ec);
        return false;
    }
    Step("extracted");
    const fs::path tables = TablesIn(staging);
    if (!CheckTables(tables, archivePath)) {
        fs::remove_all(staging, ec);
        return false;
    }
    Step("checked");
    if (!SwapIn(tables, ConnectDBCore::DownloadedDatabaseFolder())) {
        engine::Log::Error("Database archive " + archivePath + " could not replace the current database");
        fs::remove_all(staging, ec);
        return false;
    }
    Step("swapped");
    fs::remove_all(staging, ec);
    fs::remove_all(OldFolder(), ec);
    return true;
}
