// The welcome-back box: four days away, the map's start grants one reward of the table and shows it
// in the box; the box's instance lives as long as the box.
#include <gtest/gtest.h>

#include "data/store/DataUtils.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "effects/WelcomeBack.h"
#include "support/MapSceneFixture.h"

namespace {

class WelcomeBackBox : public testsupport::MapSceneFixture {};

TEST_F(WelcomeBackBox, FourDaysAwayShowTheGrantedRewardInTheBox) {
    DataUtils::SetString("TIMEWELCOMEBACK_1", "2026/12/23 10:00:00");  // 96 hours before now
    OpenMap(1);
    ASSERT_TRUE(RunUntil([] { return WelcomeBack::instance() != nullptr; }, 10));
    engine::Handle<WelcomeBack> box(WelcomeBack::instance());
    EXPECT_EQ(BoxReward2020::Instance(), box.get());
    ASSERT_TRUE(RunUntil([box] { return !box || !box->Clones.empty(); }, 5));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Clones.size(), 1u);
    engine::Handle<engine::GameObject> object(box->gameObject());
    engine::Destroy(box->gameObject());
    ASSERT_TRUE(Gone(object));
    EXPECT_EQ(WelcomeBack::instance(), nullptr);
}

}  // namespace
