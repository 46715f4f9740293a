#include "events/SeasonPassManager.h"

#include "core/constants/GameData.h"
#include "core/state/GameSetting.h"

bool SeasonPassManager::CanShowButton() {
    return seasonRunning && GameData::OnGetLevel(1) >= GameSetting::LEVEL_UNLOCK_SSP;
}
