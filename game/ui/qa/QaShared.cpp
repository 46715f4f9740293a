/*
 * Registers a level-filling function in the shared hook table while static objects are
 * initialized, so callers reach it through the table.
 */
#include "core/util/QaTools.h"

#if GRILLMOOR_QA_TOOLS

#include <array>
#include <string>

#include "core/constants/GameConstanHooks.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"

namespace {

// Every level of worlds 1 to 3 at three stars and unlocked.
void SetFullLevel() {
    DataManager* manager = DataManager::GetInstance();
    if (!manager) return;
    const std::array<std::pair<int, int>, 3> worlds{{{1, 70}, {2, 90}, {3, 90}}};
    for (auto [world, last] : worlds)
        for (int level = 1; level <= last; ++level) manager->SetLevelStage(world, level, 3);
    // Each world's last level number, such as 70 for world 1, becomes its unlock state.
    for (auto [world, last] : worlds) manager->GetDataWorld(world).SetUnlockState(last);
}

const bool installed = (gameConstanHooks.SetFullLevel = &SetFullLevel, true);

}  // namespace

#endif
