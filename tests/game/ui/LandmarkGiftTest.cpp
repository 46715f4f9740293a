// The landmark gifts of a later world's map: tapped with every key of their gate they play the
// landmark's opening and then credit the gate's row once; otherwise they show the gate's
// information, and they leave the map once their gate has been passed.
#include <gtest/gtest.h>

#include <string>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "map/GIftLandMark.h"
#include "map/ManageLevel.h"
#include "map/MysteryGift.h"
#include "map/UIRestaurantInfo.h"
#include "support/MapSceneFixture.h"

namespace {

class LandmarkGift : public testsupport::MapSceneFixture {
protected:
    // Gate and keys go into world 3's record before the map opens, because the map takes away
    // gifts whose gate is already behind the player.
    void OpenWorld3(int gate, int keys) {
        data->GetDataWorld(3).SetKeyUnlock(gate);
        data->SetWorldMapKeys(3, keys);
        OpenMap(3);
    }
    // Looks the gift up by its full path in the scene. Null stands for a gift that is gone, which
    // is what the removal test relies on.
    static GIftLandMark* GiftAt(int gate) {
        engine::GameObject* go = engine::GameObject::Find("Canvas/MapView/Content/Landmarks/LandmarkGift" + std::to_string(gate));
        return go ? go->GetComponent<GIftLandMark>() : nullptr;
    }
    // Scrolls close to the gift's level first, since a tap can only reach what is on screen. One
    // frame lets the scroll take effect and another lets the tap be handled. The result says
    // whether the tap landed.
    bool TapGift(GIftLandMark* gift) {
        if (ManageLevel* levels = ManageLevel::Instance()) levels->Scrollmap1(gift->LevelUnlockGift - 1);
        Frame();
        const bool tapped = driver->Tap(gift->gameObject());
        Frame();
        return tapped;
    }
    static bool InfoOpen() { return !engine::FindObjectsOfType<UIRestaurantInfo>().empty(); }
    int Gate() { return data->GetDataWorld(3).KeyUnlock(); }
};

enum class Outcome { Opens, Info, Mystery };
// The gift field is the gate of the gift being tapped, while gate is the one the player stands at;
// LaterGate sets them apart, tapping 81 while standing at 41.
struct TapCase {
    const char* name;
    int gift, gate, keys, mystery;
    Outcome outcome;
};
class LandmarkGiftTap : public LandmarkGift, public ::testing::WithParamInterface<TapCase> {};

TEST_P(LandmarkGiftTap, OpensOnlyAtItsGateWithEveryKey) {
    const TapCase& c = GetParam();
    OpenWorld3(c.gate, c.keys);
    GIftLandMark* gift = GiftAt(c.gift);
    ASSERT_NE(gift, nullptr);
    gift->ShowMisteryGift = c.mystery;
    // The gift may be destroyed by its opening. The handle then turns false, where a plain pointer
    // would be left dangling.
    engine::Handle<engine::GameObject> go(gift->gameObject());
    const int coins = GameConstan::GetCoin(false, 1), gems = GameConstan::GetGem();
    ASSERT_TRUE(TapGift(gift));
    if (c.outcome == Outcome::Info) {
        EXPECT_TRUE(InfoOpen());
        // Three seconds is longer than the two an opening is given below, so a late credit would
        // show up in the gate or the coins.
        RunFor(3);
        EXPECT_EQ(Gate(), c.gate);
        EXPECT_EQ(GameConstan::GetCoin(false, 1), coins);
        EXPECT_TRUE(go) << "a gift short of its gate stays";
        return;
    }
    // A second tap and the gate's own opening request during the landmark's animation change nothing.
    driver->Tap(go.get());
    // The wait is split to place the credit: nothing after one second, done after two.
    RunFor(1.0);
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coins) << "nothing is credited before the animation ends";
    RunFor(1.0);
    if (c.outcome == Outcome::Mystery) {
        EXPECT_NE(MysteryGift::Instance(), nullptr);
        EXPECT_EQ(Gate(), c.gate) << "the mystery gift moves the gate when it closes";
        EXPECT_TRUE(Gone(go));
        return;
    }
    // The request arrives once more for the same gate, and the sums must still be those of one
    // row: 400 coins, 4 gems, and the gate moved from 41 to 51, not on to 61.
    EventDispatcher::Instance().Dispatch<EventName::UnlockGift>(c.gift);
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coins + 400);
    EXPECT_EQ(GameConstan::GetGem(), gems + 4);
    EXPECT_EQ(Gate(), 51);
    // The stored entry joins world 3 and gate 41 into one number.
    EXPECT_TRUE(DataUtils::HasKey("Unlock341"));
}

INSTANTIATE_TEST_SUITE_P(Gates, LandmarkGiftTap,
                         ::testing::Values(TapCase{"EveryKeyHeld", 41, 41, 40, 0, Outcome::Opens},
                                           TapCase{"OneKeyShort", 41, 41, 39, 0, Outcome::Info},
                                           TapCase{"LaterGate", 81, 41, 40, 0, Outcome::Info},
                                           TapCase{"MysteryFollowUp", 41, 41, 40, 1, Outcome::Mystery}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LandmarkGift, APassedGateTakesItsGiftOffTheMap) {
    // At gate 51 the gift of 41 is behind the player and that of 81 still ahead, so one map shows
    // both results.
    OpenWorld3(51, 50);
    RunFor(0.5);
    EXPECT_EQ(GiftAt(41), nullptr);
    EXPECT_NE(GiftAt(81), nullptr);
}

}  // namespace
