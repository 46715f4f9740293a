// The whole game installs every interface its lower tiers call through, so a start never stops on an
// empty slot. The tiers' own calls make the slots; this program links every tier.
#include <gtest/gtest.h>

#include "core/util/QaTools.h"
#include "core/util/Required.h"
#include "effects/MapScreens.h"
#include "map/BootScreens.h"
#include "online/QaSwitches.h"
#include "online/SceneLoading.h"
#include "online/SettingsScreen.h"
#include "online/StartupControl.h"

namespace {

TEST(InstalledInterfaces, EveryTierAboveInstallsWhatTheTiersBelowCall) {
    EXPECT_TRUE(Required<MapScreens>::Installed());
    EXPECT_TRUE(Required<BootScreens>::Installed());
    EXPECT_TRUE(Required<SceneLoading>::Installed());
    EXPECT_TRUE(Required<StartupControl>::Installed());
    EXPECT_TRUE(Required<SettingsScreen>::Installed());
#if GRILLMOOR_QA_TOOLS
    // The QA window's switches exist only where the QA tools are built.
    EXPECT_TRUE(Required<QaSwitches>::Installed());
#endif
    // The start check over every slot is RequiredInstalled's.
}

}  // namespace
