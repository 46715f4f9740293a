#pragma once
// Fixture of the game database tests: a fresh engine, an empty ConnectDB, and helpers that write a
// built-in table (under the scratch assets folder) or a downloaded one (under the data folder).
#include <string>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "support/EngineTest.h"

class DatabaseTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ConnectDB::_dicUpgrade.reset();
        ConnectDB::_currentResUpgrade = 0;
        ConnectDB::_tableUpgrade.reset();
        ConnectDB::_currentRes = 0;
        ConnectDB::_tableFood.clear();
        ConnectDB::_tableControKey1.clear();
        ConnectDB::_tableControKey2.clear();
        ConnectDB::_tableControKey3.clear();
        ConnectDB::tableGameConfig = {};
    }

    void BuiltIn(const std::string& table, const nlohmann::json& value) { WriteAsset("db/" + table + ".json", value.dump()); }
    void BuiltInText(const std::string& table, const std::string& text) { WriteAsset("db/" + table + ".json", text); }

    // The downloaded database as the start-up scene leaves it: the folder and the version key.
    void MakeDownloadUsable() {
        engine::Files::CreateDirectories(ConnectDB::DownloadedDatabaseFolder());
        engine::Prefs::SetString("VersionDB" + engine::Application::version(), "7");
    }
    void Downloaded(const std::string& table, const std::string& text) {
        engine::Files::CreateDirectories(ConnectDB::DownloadedDatabaseFolder());
        engine::Files::WriteTextAtomic(ConnectDB::DownloadedDatabaseFolder() + "/" + table + ".json", text);
    }

    // The tables shipped with the game.
    static void UseShippedDatabase() { engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS); }

    static nlohmann::json ShippedTable(const std::string& table) {
        std::string text;
        engine::Files::ReadText(std::string(GRILLMOOR_SOURCE_ASSETS) + "/db/" + table + ".json", text);
        return nlohmann::json::parse(text, nullptr, false);
    }
};
