// The bodies of GameConstan that add hearts: they tell the hearts' timer, which counts the next refill.
#include "core/constants/GameConstan.h"

#include <algorithm>
#include <string>

#include "core/constants/GameConstanOps.h"
#include "core/constants/RewardBounds.h"
#include "core/util/Required.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Analytics.h"
#include "features/ManagerHeart.h"

namespace {

constexpr std::string_view PlayerHeartKey = "PlayerHeart";
constexpr std::string_view InfinityHeartKey = "TIME_INFINITY_HEART";

// Warns once and returns null when there is no DataManager; both callers then leave without
// changing anything.
DataManager* Data() {
    DataManager* data = DataManager::GetInstance();
    if (!data) engine::Log::WarningOnce("GameConstan.NoDataManager", "GameConstan: no DataManager, currency operation skipped");
    return data;
}

}  // namespace

namespace {

// Deriving from GameConstan lets the bodies call its GetHeart directly, while the other base is
// the interface that gets installed.
struct GameConstanHeartBodies final : GameConstan, GameConstanHeartOps {
    void AddHeart(int number, bool refresh) override;
    void AddInfinityHeart(int value) override;
};

}  // namespace

void GameConstanHeartBodies::AddHeart(int number, bool refresh) {
    DataManager* data = Data();
    if (!data) return;
    DataCurrency& currency = data->m_DataCurrency();
    if (number < 0) {
        // Spending a heart starts the refill clock only if none is running; restarting it on each
        // loss would push the next refill back.
        if (currency.TimeHeart().empty()) currency.SetTimeHeart(engine::Clock::UtcNow().ToString());
    }
    // The total is held between 0 and the player's maximum, so 4 hearts plus 3 with a maximum of 5
    // give 5. The inner max keeps the upper bound from falling below 0.
    int value = RewardBounds::Add(GetHeart(), number, 0, std::max(0, currency.PlayerMaxHeart()));
    DataUtils::SetInt(PlayerHeartKey, value);
    // The timer is told only when `refresh` is false.
    if (!refresh) {
        if (ManagerHeart* timer = ManagerHeart::Instance()) timer->updateHeart();
    }
    engine::Analytics::SetUserProperty("PlayerHeart", std::to_string(GetHeart()));
}

void GameConstanHeartBodies::AddInfinityHeart(int value) {
    if (value < 0) {
        engine::Log::Warning("GameConstan::AddInfinityHeart: negative amount " + std::to_string(value) + " refused");
        return;
    }
    DataManager* data = Data();
    if (!data) return;
    DataCurrency& currency = data->m_DataCurrency();
    // The spell's length saturates, so that its end stays a date the clock can reach.
    int minutes = std::min(value, RewardBounds::MaxUnlimitedHeartMinutes);
    // With no start stored, the spell begins now. Otherwise the start stays and the lengths add
    // up: 30 stored minutes plus 60 make 90 from the same start, and a negative stored length
    // counts as 0.
    if (currency.TimeHeartInfinity().empty()) {
        currency.SetTimeHeartInfinity(engine::Clock::UtcNow().ToString());
    } else {
        minutes = RewardBounds::Add(std::max(0, engine::Prefs::GetInt(InfinityHeartKey, 0)), value, 0,
                                    RewardBounds::MaxUnlimitedHeartMinutes);
    }
    DataUtils::SetInt(InfinityHeartKey, minutes);
    if (ManagerHeart* timer = ManagerHeart::Instance()) timer->updateHeart();
}

namespace {

GameConstanHeartBodies heartBodies;
// Defined after heartBodies because objects in one source file are initialised in order, so the
// bodies exist before their address is handed over.
const bool installedGameConstanHeartBodies = (Required<GameConstanHeartOps>::Install(&heartBodies), true);

}  // namespace
