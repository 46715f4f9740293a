#include "core/constants/GameConstan.h"

#include <array>
#include <utility>

#include "core/constants/GameConstanOps.h"
#include "core/util/Required.h"
#include "data/store/DataManager.h"
#include "core/util/QaTools.h"
#include "map/SkeletonIRVExample.h"

namespace {

// The bodies of GameConstan that reach the connection check and the QA tools; installed below.
struct GameConstanBodies final : GameConstan, GameConstanOps {
    bool HasInternet() override;
    void SetFullLevel() override;
};

}  // namespace

bool GameConstanBodies::HasInternet() { return SkeletonIRVExample::HasInternet(); }

// A cheat: every level of worlds 1 to 3 at three stars and unlocked. It rewrites synced progress, so
// only a build with the QA tools carries it.
void GameConstanBodies::SetFullLevel() {
#if GRILLMOOR_QA_TOOLS
    DataManager* manager = DataManager::GetInstance();
    if (!manager) return;
    const std::array<std::pair<int, int>, 3> worlds{{{1, 70}, {2, 90}, {3, 90}}};
    for (auto [world, last] : worlds)
        for (int level = 1; level <= last; ++level) manager->SetLevelStage(world, level, 3);
    for (auto [world, last] : worlds) manager->GetDataWorld(world).SetUnlockState(last);
#endif
}

namespace {

GameConstanBodies bodies;
const bool installedGameConstanBodies = (Required<GameConstanOps>::Install(&bodies), true);

}  // namespace
