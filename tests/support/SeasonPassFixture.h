#pragma once
// A season in force on the settable clock: started a day ago, ending in thirty days, with the
// configuration of this run applied. Needs the player stores (a DataManager).
#include "core/state/GameSettingDay.h"
#include "core/util/TimeUtils.h"
#include "events/SeasonPassManager.h"

namespace testsupport {

inline void StartSeason(int variant = 1, int bundle = 0) {
    const engine::DateTime now = TimeUtils::GetStableServerTime();
    SeasonPassManager::SetIDSeasonPass(variant);
    SeasonPassManager::SetIDBundle(bundle);
    SeasonPassManager::nameBundle = "seasonpass" + std::to_string(bundle);
    SeasonPassManager::ForgetBundle();
    SeasonPassManager::SetTimeStart(GameSettingDay::ConvertTimeToString(now.AddDays(-1)));
    SeasonPassManager::SetTime(GameSettingDay::ConvertTimeToString(now.AddDays(30)));
    SeasonPassManager::ShowSeasonPass = true;
}

}  // namespace testsupport
