// The server's copy of the progress, as the choose-data dialog reads it and as it replaces local progress.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "data/store/DataManager.h"
#include "data/store/DataSyncUtils.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::InitOnce(/*sourceAssets*/ false);
    const std::string_view text = fuzzsupport::Text(data, size);
    engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    DataManager::GetInstance()->m_DataCurrency().SetInt("pg", 50);

    const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
    DataSyncUtils::GetServerStorageData(text, reply);
    DataSyncUtils::SaveData(text);
    // Whatever was accepted must read back and write out again.
    DataSyncUtils::GetLocalStorageData();
    DataManager::GetInstance()->m_DataCurrency().SetInt("pg", 51);
    DataSyncUtils::ToJson();

    engine::Prefs::DeleteAll();
    DataSyncUtils::ClearSyncDatas();
    fuzzsupport::EndInput();
    return 0;
}
