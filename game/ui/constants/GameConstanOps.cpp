#include "core/constants/GameConstan.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/constants/GameConstanOps.h"
#include "core/constants/RewardBounds.h"
#include "core/state/GameSetting.h"
#include "core/util/Required.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Analytics.h"
#include "features/ManagerHeart.h"
#include "ui/qa/QaTools.h"
#include "ui/util/SkeletonIRVExample.h"

namespace {

constexpr std::string_view PlayerHeartKey = "PlayerHeart";
constexpr std::string_view InfinityHeartKey = "TIME_INFINITY_HEART";

DataManager* Data() {
    DataManager* data = DataManager::GetInstance();
    if (!data) engine::Log::WarningOnce("GameConstan.NoDataManager", "GameConstan: no DataManager, currency operation skipped");
    return data;
}

}  // namespace

namespace {

// The bodies of GameConstan that reach the hearts' timer and the connection check; installed below.
struct GameConstanBodies final : GameConstan, GameConstanOps {
    bool HasInternet() override;
    void AddHeart(int number, bool refresh) override;
    void AddInfinityHeart(int value) override;
    void SetFullLevel() override;
};

}  // namespace

bool GameConstanBodies::HasInternet() { return SkeletonIRVExample::HasInternet(); }

void GameConstanBodies::AddHeart(int number, bool refresh) {
    DataManager* data = Data();
    if (!data) return;
    DataCurrency& currency = data->m_DataCurrency();
    if (number < 0) {
        if (currency.TimeHeart().empty()) currency.SetTimeHeart(engine::Clock::UtcNow().ToString());
    }
    int value = RewardBounds::Add(GetHeart(), number, 0, std::max(0, currency.PlayerMaxHeart()));
    DataUtils::SetInt(PlayerHeartKey, value);
    if (!refresh) {
        if (ManagerHeart* timer = ManagerHeart::Instance()) timer->updateHeart();
    }
    engine::Analytics::SetUserProperty("PlayerHeart", std::to_string(GetHeart()));
}

void GameConstanBodies::AddInfinityHeart(int value) {
    if (value < 0) {
        engine::Log::Warning("GameConstan::AddInfinityHeart: negative amount " + std::to_string(value) + " refused");
        return;
    }
    DataManager* data = Data();
    if (!data) return;
    DataCurrency& currency = data->m_DataCurrency();
    // The spell's length saturates, so that its end stays a date the clock can reach.
    int minutes = std::min(value, RewardBounds::MaxUnlimitedHeartMinutes);
    if (currency.TimeHeartInfinity().empty()) {
        currency.SetTimeHeartInfinity(engine::Clock::UtcNow().ToString());
    } else {
        minutes = RewardBounds::Add(std::max(0, engine::Prefs::GetInt(InfinityHeartKey, 0)), value, 0,
                                    RewardBounds::MaxUnlimitedHeartMinutes);
    }
    DataUtils::SetInt(InfinityHeartKey, minutes);
    if (ManagerHeart* timer = ManagerHeart::Instance()) timer->updateHeart();
}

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
