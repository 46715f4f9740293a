/*
 * Drives the world map's key bubble through a table of cases: the keys held and the next gate are
 * written to the world's data, the map is opened, and the bubble's visibility, text and place are
 * read back. The data has to be written before OpenMap, because the bubble is read straight
 * afterwards with no further update asked for. The level count per world is checked apart, with no
 * map, from the current world's number alone.
 */
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "map/DragSelectLevel.h"
#include "map/Infokey.h"
#include "map/ManageLevel.h"
#include "support/MapSceneFixture.h"

namespace {

struct BubbleCase { int world; int keys; int gate; bool res5Open; bool shown; const char* text; };
class KeyBubble : public testsupport::MapSceneFixture, public ::testing::WithParamInterface<BubbleCase> {};

}  // namespace

// The bubble sits under the gate's button and counts the keys towards it, except past the world's
// last gate and in world 2 before its first restaurant opens.
TEST_P(KeyBubble, ShowsTheKeysTowardsTheGateUnderItsButton) {
    const BubbleCase c = GetParam();
    data->SetWorldMapKeys(c.world, c.keys);
    data->GetDataWorld(c.world).SetKeyUnlock(c.gate);
    if (c.res5Open) data->GetDataRes(5).SetUnlockRes("ok");
    OpenMap(c.world);
    Infokey* bubble = Infokey::Instance();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->gameObject()->activeSelf(), c.shown);
    // The second number is the gate less one, so gate 41 with 30 keys reads "30/40". The text is
    // compared for hidden bubbles too, since they are filled all the same.
    EXPECT_EQ(bubble->txtCurrentKey->text(), c.text);
    DragSelectLevel* button = ManageLevel::Instance()->Button(c.gate);
    ASSERT_NE(button, nullptr);
    const engine::Vec3 at = button->transform()->localPosition();
    EXPECT_FLOAT_EQ(bubble->transform()->localPosition().x, at.x);
    EXPECT_FLOAT_EQ(bubble->transform()->localPosition().y, at.y - 35.f);
}

INSTANTIATE_TEST_SUITE_P(Gates, KeyBubble, ::testing::Values(
    BubbleCase{1, 7, 11, false, true, "7/10"},
    BubbleCase{1, 30, 41, false, true, "30/40"},
    BubbleCase{1, 89, 90, false, false, "89/89"},   // world 1's last level
    BubbleCase{2, 3, 11, false, false, "3/10"},
    BubbleCase{2, 3, 11, true, true, "3/10"}));

TEST(KeyBubbleLevels, EachWorldHasItsLevelCount) {
    // Indexed by world number; 0 and 4 lie outside the three worlds with levels and must give 0.
    const int expected[] = {0, 90, 130, 120, 0};
    for (int world = 0; world <= 4; ++world) {
        GameSetting::IDWorldMap = world;
        EXPECT_EQ(Infokey::GetTotalLevelForCurrentWorld(), expected[world]) << "world " << world;
    }
}
