#include "ui/qa/QaTools.h"

#if GRILLMOOR_QA_TOOLS

#include <array>
#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"

void GameData::SetTutorialBoostUsingTestbtn(int level) {
    DataManager* manager = DataManager::GetInstance();
    if (!manager) return;
    const std::array<std::pair<int, int>, 7> boosters{{{1, GameSetting::lvUnlockBoost_1},
                                                       {3, GameSetting::lvUnlockBoost_3},
                                                       {4, GameSetting::lvUnlockBoost_4},
                                                       {5, GameSetting::lvUnlockBoost_5},
                                                       {6, GameSetting::lvUnlockBoost_6},
                                                       {10, GameSetting::lvUnlockBoost_10},
                                                       {11, GameSetting::lvUnlockBoost_11}}};
    for (auto [number, unlockLevel] : boosters) {
        if (unlockLevel >= level) continue;
        const std::string tutorial = "TUTORIAL_BOOST_" + std::to_string(number);
        if (!GameSetting::HasTutorial(tutorial))
            manager->GetDataCurrency().AddBooster(static_cast<BOOST_TYPE>(number - 1), 3, "", "", nullptr, true,
                                                  CURRENCY_CHANGE_TYPE::EARNED);
        GameSetting::SetTutorial(tutorial, 1);
    }
    if (level > 11) GameSetting::SetTutorial("TUTORIAL_COLLECT_KEY", 1);
}

void GameConstan::SetFullLevel() {
    DataManager* manager = DataManager::GetInstance();
    if (!manager) return;
    const std::array<std::pair<int, int>, 3> worlds{{{1, 70}, {2, 90}, {3, 90}}};
    for (auto [world, last] : worlds)
        for (int level = 1; level <= last; ++level) manager->SetLevelStage(world, level, 3);
    for (auto [world, last] : worlds) manager->GetDataWorld(world).SetUnlockState(last);
}

#endif
