#pragma once
// Fixture of the player-store tests: a fresh engine and preference store, and the pending changes
// read back as parsed JSON (the inner texts of the lite form parsed too).
#include <string>

#include <nlohmann/json.hpp>

#include "data/store/DataSyncUtils.h"
#include "engine/platform/Prefs.h"
#include "support/EngineTest.h"

class StoreTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DataSyncUtils::ReloadPending();
    }

    // {category: {"ch": {...}, "del": [...]}}
    static nlohmann::json Pending() {
        nlohmann::json lite = nlohmann::json::parse(DataSyncUtils::ToJsonLite());
        nlohmann::json out = nlohmann::json::object();
        for (auto& [category, text] : lite.items()) out[category] = nlohmann::json::parse(text.get<std::string>());
        return out;
    }

    static nlohmann::json Entry(const std::string& key) {
        return nlohmann::json::parse(engine::Prefs::GetString(key), nullptr, false);
    }
};

#include "data/store/DataManager.h"

// The same with the persistent data manager in place, as the start-up scene makes it.
class DataManagerTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        manager = Make<DataManager>("DataManager");
        ASSERT_EQ(DataManager::GetInstance(), manager);
    }
    DataManager* manager = nullptr;
};
