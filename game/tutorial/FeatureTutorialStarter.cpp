/*
 * Picks a feature tutorial and starts it by adding a MoreTutorialBase to the map's tutorial
 * holder, UIMapHandle's ObjectTut. OnEnable does this for the configured screen,
 * CheckShowTusUpgrade for the level start screen. Both choose the kind first, then ask
 * MoreTutorialBase::CanStart, and only then look for the map, so NONE ends either path early.
 */
#include "tutorial/FeatureTutorialStarter.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDBKitchen.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "features/DailyTaskController.h"
#include "map/UIMapHandle.h"
#include "tutorial/MoreTutorialBase.h"

REGISTER_COMPONENT(FeatureTutorialStarter);

int FeatureTutorialStarter::DailyTasksDone() {
    int done = 0;
    // A negative perDone counts as done whatever the score. The Goal > 0 test keeps a task without
    // a goal from counting, since 0 >= 0 would pass.
    for (const DailyTaskObj& task : GameSetting::LstDailyObj)
        if (task.perDone < 0.f || (task.Goal > 0 && task.scoreCurrent >= task.Goal)) ++done;
    return done;
}

TypeMoreTutorial FeatureTutorialStarter::KindFor(const std::string& screen) {
    if (screen == "WatchAds") return TypeMoreTutorial::TutorialPopupAds;
    if (screen == "DailyTask")
        return DailyTasksDone() >= 2 && !DailyTaskController::Claimed(0) ? TypeMoreTutorial::TutorialDailyTask : TypeMoreTutorial::NONE;
    if (screen == "SeasonPass") return GameSetting::idSSP == 1 ? TypeMoreTutorial::TutorialSSP : TypeMoreTutorial::TutorialSSPNoel;
    return TypeMoreTutorial::NONE;
}

int FeatureTutorialStarter::NextUpgradePrice(int item) {
    DataManager* data = DataManager::GetInstance();
    const auto table = ConnectDBKitchen::GetUpgradeRes(1);
    if (!data || !table) return 0;
    const auto rows = table->find(item);
    if (rows == table->end() || rows->second.empty()) return 0;
    // Row n - 1 describes level n, so the row at the item's level prices its next one.
    const int level = std::clamp(data->GetItemUpgradeData(1, item), 1, 3);
    // At level 1 this reads row 1, the price of level 2. With three rows, level 3 gives min(3, 2)
    // = 2, so the last row is read again instead of one past the end.
    return rows->second[static_cast<size_t>(std::min(level, static_cast<int>(rows->second.size()) - 1))].PriceCoin;
}

TypeMoreTutorial FeatureTutorialStarter::UpgradeKindForStartScreen() {
    if (GameSetting::IDWorldMap != 1) return TypeMoreTutorial::NONE;
    const int reached = GameData::OnGetLevel(1);
    if (reached == 5) return TypeMoreTutorial::TutorialUpgrade;
    DataManager* data = DataManager::GetInstance();
    // Both items must still be at level 1 or below, and the coins must cover the two prices
    // together: prices of 300 and 500 need 800.
    if (reached == 8 && data && data->GetItemUpgradeData(1, 1) <= 1 && data->GetItemUpgradeData(1, 4) <= 1 &&
        data->GetWorldmapCoins(1) >= NextUpgradePrice(1) + NextUpgradePrice(4))
        return TypeMoreTutorial::Upgrade2;
    return TypeMoreTutorial::NONE;
}

void FeatureTutorialStarter::CheckShowTusUpgrade() {
    const TypeMoreTutorial kind = UpgradeKindForStartScreen();
    if (kind == TypeMoreTutorial::NONE || !MoreTutorialBase::CanStart(kind)) return;
    UIMapHandle* map = UIMapHandle::Instance();
    if (engine::GameObject* host = map ? map->ObjectTut.get() : nullptr) host->AddComponent<MoreTutorialBase>()->InitStep(kind);
}

void FeatureTutorialStarter::OnEnable() {
    const TypeMoreTutorial kind = KindFor(screen);
    if (kind == TypeMoreTutorial::NONE || !MoreTutorialBase::CanStart(kind)) return;
    UIMapHandle* map = UIMapHandle::Instance();
    engine::GameObject* host = map ? map->ObjectTut.get() : nullptr;
    if (!host) {
        engine::Log::Info("FeatureTutorialStarter: " + screen + " opened without the map's tutorial holder; no tutorial");
        return;
    }
    host->AddComponent<MoreTutorialBase>()->InitStep(kind);
}

bool FeatureTutorialStarter::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"screen"}, error) || !engine::ReadProp(props, "screen", screen, error)) return false;
    // KindFor turns an unknown name into NONE, so a misspelt or empty screen would just show no
    // tutorial; refusing it here makes the mistake visible.
    if (screen != "WatchAds" && screen != "DailyTask" && screen != "SeasonPass") {
        error = "unknown screen \"" + screen + "\"";
        return false;
    }
    return true;
}
