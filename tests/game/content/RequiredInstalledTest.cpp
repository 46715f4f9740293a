// The whole game installs every interface that a lower tier calls through, so it passes its start check.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/constants/GameConstanOps.h"
#include "core/state/GameSettingOps.h"
#include "core/ui/UIControllerOps.h"
#include "core/util/Required.h"
#include "core/util/RequiredCheck.h"
#include "engine/platform/Log.h"

namespace {

// Nothing here installs an interface, so the slots must already be filled when the body starts.
// The list names the known slots one by one; the start check afterwards is judged by what it logs.
TEST(RequiredInstalled, TheWholeGameFillsEverySlotAndPassesTheStartCheck) {
    // Installed() is read while the list is being built, so each entry holds the state at that
    // moment. The string beside it is typed by hand and only labels a failure, so it has to be
    // kept equal to the type's name.
    const std::vector<std::pair<std::string, bool>> slots{
        {"GameSettingAdsOps", Required<GameSettingAdsOps>::Installed()},
        {"GameSettingAdsStoreOps", Required<GameSettingAdsStoreOps>::Installed()},
        {"GameSettingDayOps", Required<GameSettingDayOps>::Installed()},
        {"GameSettingKitchenOps", Required<GameSettingKitchenOps>::Installed()},
        {"GameSettingLevelOps", Required<GameSettingLevelOps>::Installed()},
        {"GameSettingPresentationOps", Required<GameSettingPresentationOps>::Installed()},
        {"GameSettingProfileOps", Required<GameSettingProfileOps>::Installed()},
        {"GameSettingStarsOps", Required<GameSettingStarsOps>::Installed()},
        {"GameSettingTutorialOps", Required<GameSettingTutorialOps>::Installed()},
        {"GameSettingTutorialStoreOps", Required<GameSettingTutorialStoreOps>::Installed()},
        {"GameSettingDailyTaskOps", Required<GameSettingDailyTaskOps>::Installed()},
        {"StationUpgradeLevels", Required<StationUpgradeLevels>::Installed()},
        {"GameConstanOps", Required<GameConstanOps>::Installed()},
        {"GameConstanStoreOps", Required<GameConstanStoreOps>::Installed()},
        {"GameConstanHeartOps", Required<GameConstanHeartOps>::Installed()},
        {"GameSupportUIOps", Required<GameSupportUIOps>::Installed()},
        {"UIControllerOps", Required<UIControllerOps>::Installed()},
        {"UIControllerOfferOps", Required<UIControllerOfferOps>::Installed()},
        {"AudioManageOps", Required<AudioManageOps>::Installed()},
    };
    // EXPECT rather than ASSERT, so that one run names every empty slot.
    for (const auto& [name, installed] : slots) EXPECT_TRUE(installed) << name;

    // The start check passes but for the slots the tests of the slots themselves declare (in their
    // own unnamed namespaces) and leave empty on purpose.
    engine::Log::StartCapture(true);
    // Capturing has to begin before this call, because the log lines are the only result the test
    // reads from it.
    CheckRequiredAtStart();
    // Any captured line without the unnamed-namespace marker fails the test, whatever it is about,
    // and its text becomes the failure message.
    for (const engine::LogLine& line : engine::Log::Captured())
        if (line.text.find("(anonymous namespace)::") == std::string::npos) ADD_FAILURE() << line.text;
    // ADD_FAILURE doesn't leave the function, so capturing is switched off even after failures and
    // doesn't carry over into later tests.
    engine::Log::StopCapture();
}

}  // namespace
