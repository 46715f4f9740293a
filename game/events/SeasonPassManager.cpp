#include "events/SeasonPassManager.h"

#include "boot/DownloadBundle.h"
#include "engine/scene/AssetBundle.h"

#include "core/state/GameSetting.h"
#include "data/store/GameData.h"
#include "engine/platform/Prefs.h"

bool SeasonPassManager::CanShowButton() {
    return seasonRunning && GameData::OnGetLevel(1) >= GameSetting::LEVEL_UNLOCK_SSP;
}

bool SeasonPassManager::DownDoneSSP() { return engine::Prefs::HasKey("SeasonPassDownload" + std::to_string(IDSeasonPass)); }

bool SeasonPassManager::LoadObject(const std::string& name, TypeFileAsset kind, std::string& asset) {
    asset.clear();
    if (!DownDoneSSP()) return false;
    std::shared_ptr<engine::AssetBundle> bundle = DownloadBundle::LoadBundle("seasonpass" + std::to_string(IDSeasonPass));
    return bundle && DownloadBundle::LoadFile(*bundle, nullptr, kind, asset, name);
}
