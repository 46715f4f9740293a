#include "events/SeasonPassManager.h"

#include "core/state/GameSetting.h"
#include "data/store/GameData.h"
#include "engine/platform/Prefs.h"

bool SeasonPassManager::CanShowButton() {
    return seasonRunning && GameData::OnGetLevel(1) >= GameSetting::LEVEL_UNLOCK_SSP;
}

bool SeasonPassManager::DownDoneSSP() { return engine::Prefs::HasKey("SeasonPassDownload" + std::to_string(IDSeasonPass)); }

bool SeasonPassManager::LoadObject(const std::string&, TypeFileAsset, std::string& asset) {
    asset.clear();
    return false;
}
