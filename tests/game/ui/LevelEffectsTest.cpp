// The kitchen's feedback plays in a real level, played through the player's input path.
#include <gtest/gtest.h>

#include "effects/HandEffect.h"
#include "effects/ItemClickEffect.h"
#include "engine/core/GameObject.h"
#include "support/LevelBot.h"

namespace {

class LevelEffects : public testsupport::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        testsupport::PassTutorials();
    }
};

TEST_F(LevelEffects, TapsBounceTheStationsAndServesPopTheOrders) {
    ASSERT_TRUE(StartLevel(1, 2, 1));
    const AutoPlayer::Result r = bot->Play();
    ASSERT_TRUE(r.finished) << AutoPlayer::ResultLine(r);
    // Without this the last check could pass on nothing, as 0 pops >= 0 serves. A win is not
    // required, only a finished level.
    ASSERT_GT(r.served, 0) << AutoPlayer::ResultLine(r);
    int bounces = 0, pops = 0;
    for (auto* station : engine::FindObjectsOfType<ItemClickEffect>(true)) {
        bounces += station->presses();
        EXPECT_FLOAT_EQ(station->transform()->localScale().x, station->_localScale.x) << "settled back on rest";
    }
    for (auto* order : engine::FindObjectsOfType<HandEffect>(true)) pops += order->plays();
    // A lower bound, not an equality: 6 dishes need at least 6 presses summed over the stations,
    // and further taps may add more.
    EXPECT_GE(bounces, r.dishes) << "every dish was cooked at a tapped station";
    EXPECT_GE(pops, r.served) << "each serve pops its order";
}

}  // namespace
