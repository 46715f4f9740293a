// The booster shop's coin and gem strip, which counts to the held amounts after a purchase, and the
// map's booster button, which shows how many boosters the player holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/constants/GameConstan.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "features/BoostShopController.h"
#include "map/ButtonMap.h"
#include "shop/ShopController.h"
#include "support/MapSceneFixture.h"

namespace {

class BoosterCounters : public testsupport::MapSceneFixture {
protected:
    // The base SetUp comes first because the data store is used right after it. The tutorials are
    // marked done before OpenMap, so none is pending when the map starts.
    void SetUp() override {
        MapSceneFixture::SetUp();
        MarkMapTutorialsDone();
        data->SetTutorial("TUTORIAL_DAILY_GIFT", 1);
        OpenMap(1);
    }
    // Runs one frame between opening the shop on its booster tab and looking the strip up. The
    // result can be null, so each caller asserts it before use.
    BoostShopController* OpenBoosterTab() {
        UIController::Instance()->InitPopupShop(GameSupport::TAB_IAP::BOOST, false, true);
        Frame();
        return BoostShopController::Instance();
    }
    // Only for labels that hold a number: std::stoi throws on text such as "lots", so the test
    // that writes that word compares the raw text instead.
    int Shown(const engine::Handle<engine::Text>& label) const { return std::stoi(label->text()); }
};

// Reads the label in mid-count and after it. If the player starts with 100 gems, the label must
// lie strictly between 70 and 100 after 0.5 s and be exactly 70 after 1.2 s, so neither a jump nor
// a stuck count passes.
TEST_F(BoosterCounters, TheStripCountsToTheGemsLeftOverASecond) {
    data->m_DataCurrency().AddGem(100);
    BoostShopController* strip = OpenBoosterTab();
    ASSERT_NE(strip, nullptr);
    const int before = GameConstan::GetGem();
    EXPECT_EQ(Shown(strip->txtGems), before);
    // Kept as text, since the coins were not touched and their label must come back character for
    // character.
    const std::string coins = strip->txtCoins->text();
    GameConstan::MinusGems("BoostShop", "test", 30, false);
    strip->UpdateCoinGemShop(true);
    RunFor(0.5);
    EXPECT_LT(Shown(strip->txtGems), before);
    EXPECT_GT(Shown(strip->txtGems), before - 30);
    RunFor(0.7);
    EXPECT_EQ(Shown(strip->txtGems), before - 30);
    EXPECT_EQ(strip->txtCoins->text(), coins);
}

// The strip pops in under the tiles, and each tile's name stays clear of its info button, so every
// booster's name is read whole.
TEST_F(BoosterCounters, TheStripAndTheInfoButtonsLeaveTheNamesClear) {
    BoostShopController* strip = OpenBoosterTab();
    ASSERT_NE(strip, nullptr);
    // Lets the strip finish popping in, so the rectangles are measured at their resting places.
    RunFor(1);
    const engine::Rect bar = strip->transform()->Find("Panel")->gameObject()->rectTransform()->WorldRect();
    // Two rectangles count as overlapping only when they share more than one unit on both axes.
    // One that ends at x = 100 and another that starts at 99.5 share 0.5, which passes as
    // touching.
    auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x) > 1 && std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y) > 1;
    };
    int tiles = 0;
    // Walks the strip's siblings. A child without both a name and an info button is not a tile and
    // is skipped.
    for (const auto& child : strip->transform()->parent()->gameObject()->children()) {
        engine::Transform* name = child->transform()->Find("TxtName");
        engine::Transform* info = child->transform()->Find("BtnInfo");
        if (!name || !info) continue;
        ++tiles;
        const engine::Rect label = name->gameObject()->rectTransform()->WorldRect();
        EXPECT_FALSE(overlap(label, bar)) << child->name() << "'s name lies under the strip";
        EXPECT_FALSE(overlap(label, info->gameObject()->rectTransform()->WorldRect())) << child->name() << "'s name runs under its info button";
        EXPECT_FALSE(overlap(child->rectTransform()->WorldRect(), bar)) << child->name() << " lies under the strip";
    }
    // Guards the loop itself: if a child were renamed, its tile would be skipped and the overlap
    // checks would pass without having looked at it.
    EXPECT_EQ(tiles, 12);
}

// The added gems give the refresh a new amount to count to, and 1.2 s outlasts the one-second
// count, so the unchanged word shows that the label was left alone rather than read too early.
TEST_F(BoosterCounters, ALabelThatIsNotANumberStopsTheRefresh) {
    BoostShopController* strip = OpenBoosterTab();
    ASSERT_NE(strip, nullptr);
    strip->txtGems->SetText("lots");
    GameConstan::AddGem("test", TYPE_ECONOMY::EARN, "test", 10);
    strip->UpdateCoinGemShop(false);
    RunFor(1.2);
    EXPECT_EQ(strip->txtGems->text(), "lots");
}

// The label is compared with the store's own total, not with 5, because the player may hold
// boosters from the start; the two grants only guarantee at least 3 + 2 = 5.
TEST_F(BoosterCounters, TheBoosterButtonShowsTheBoostersHeld) {
    ButtonBoot* button = ButtonBoot::Instance();
    ASSERT_NE(button, nullptr);
    DataCurrency& currency = data->m_DataCurrency();
    currency.AddBooster(BOOST_TYPE::BOOST3, 3, "", "");
    currency.AddBooster(BOOST_TYPE::BOOST26, 2, "", "");
    button->UpdateBoot(true);
    // The button gets time to reach its new number before the label is read.
    RunFor(0.7);
    EXPECT_EQ(Shown(button->txtBoot), currency.TotalBoost());
    EXPECT_GE(currency.TotalBoost(), 5);
}

}  // namespace
