#pragma once
// Sits on a feature screen's template and starts that screen's feature tutorial each time the
// screen opens, when its moment has come: the watch-ads ladder, the daily-task chest once two
// tasks are done, the season pass by its season.
#include <string>

#include "engine/core/Component.h"
#include "core/tutorial/TypeMoreTutorial.h"

class FeatureTutorialStarter : public engine::Behaviour {
public:
    std::string screen;  // "WatchAds", "DailyTask" or "SeasonPass"

    // The kind the screen teaches now; NONE when its moment has not come.
    static TypeMoreTutorial KindFor(const std::string& screen);
    // Daily tasks whose goal the player has reached today.
    static int DailyTasksDone();

    // The upgrade tutorial the level start screen starts as it opens: world 1 at level 5, or at
    // level 8 while the juice machine and the donut are still at their first upgrade level and the
    // world's coins pay for both next upgrades.
    static TypeMoreTutorial UpgradeKindForStartScreen();
    // The coin price of restaurant 1's item `item` at its next upgrade; 0 without rows.
    static int NextUpgradePrice(int item);
    static void CheckShowTusUpgrade();

    void OnEnable() override;
    bool Configure(const engine::Json& props, std::string& error) override;
};
