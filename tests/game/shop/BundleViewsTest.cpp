#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDBShop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "shop/BundlePackItem.h"
#include "shop/IAPBase.h"
#include "support/EngineTest.h"

namespace {

// ---- a pack tile's contents by reward id ----

struct TimedCase {
    int seconds;
    const char* text;
};

class TimedBoosterText : public ::testing::TestWithParam<TimedCase> {};

TEST_P(TimedBoosterText, ReadsWholeMinutesThenTheRestOfTheSeconds) {
    EXPECT_EQ(IAPBase::TxtRewardInf(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Durations, TimedBoosterText,
                         ::testing::Values(TimedCase{59, "0m59"}, TimedCase{120, "2m"}, TimedCase{1800, "30m"},
                                           TimedCase{90, "1m30"}, TimedCase{3600, "60m"}));

class PackTile : public IAPBase {};

class PackTileRewards : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Object("Tile");
        root->SetActive(false);
        grid = Object("Grid", root)->AddComponent<engine::GridLayoutGroup>();
        for (const char* name : {"Gem", "Coin", "IH", "Boost1", "Boost4", "Boost13", "Boost26", "Boost28", "Boost32"}) {
            engine::GameObject* cell = Object(name, root);
            cell->SetActive(false);
            Object("Txt", cell)->AddComponent<engine::Text>();
        }
        tile = root->AddComponent<PackTile>();
        tile->BindRewards(root->transform());
        tile->gridLayout = engine::Handle<engine::GridLayoutGroup>(grid);
    }

    void Show(std::vector<int> ids, std::vector<int> quantities) {
        tile->objIAP.LstIDBoost = std::move(ids);
        tile->objIAP.LstQuantityReward = std::move(quantities);
        tile->ShowUIReward();
    }
    engine::GameObject* Cell(const std::string& name) { return root->transform()->Find(name)->gameObject(); }
    bool Shown(const std::string& name) { return Cell(name)->activeSelf(); }
    std::string Text(const std::string& name) { return Cell(name + "/Txt")->GetComponent<engine::Text>()->text(); }

    engine::GameObject* root = nullptr;
    engine::GridLayoutGroup* grid = nullptr;
    PackTile* tile = nullptr;
};

// Hearts in hours and minutes as granted, gems with their count kept, a timed booster in minutes; one column
// for few rewards.
TEST_F(PackTileRewards, ShowsEachRewardInItsOwnUnit) {
    Show({0, 15, 28}, {90, 50, 3600});
    EXPECT_TRUE(Shown("IH"));
    EXPECT_EQ(Text("IH"), "1h30m");
    EXPECT_TRUE(Shown("Gem"));
    EXPECT_EQ(Text("Gem"), "x50");
    EXPECT_EQ(tile->Gem, 50);
    EXPECT_TRUE(Shown("Boost28"));
    EXPECT_EQ(Text("Boost28"), "60m");
    EXPECT_EQ(grid->constraintCount(), 1);
    for (const char* name : {"Coin", "Boost1", "Boost4", "Boost13", "Boost26", "Boost32"}) EXPECT_FALSE(Shown(name)) << name;
}

// Counted boosters, the coin reward and booster 13 read "x" and the count; less than an hour of
// hearts reads minutes; five rewards take two columns; ids without a view (4 among them) stay hidden.
TEST_F(PackTileRewards, CountsBoostersAndCoinsAndSkipsKindsWithoutAView) {
    Show({1, 13, 14, 0, 4, 26, 12}, {3, 2, 500, 45, 9, 1, 7});
    EXPECT_EQ(Text("Boost1"), "x3");
    EXPECT_EQ(Text("Boost13"), "x2");
    EXPECT_EQ(Text("Coin"), "x500");
    EXPECT_EQ(Text("IH"), "45m");
    EXPECT_EQ(Text("Boost26"), "x1");
    EXPECT_FALSE(Shown("Boost4"));
    EXPECT_FALSE(Shown("Gem"));
    EXPECT_EQ(tile->Gem, 0);
    EXPECT_EQ(grid->constraintCount(), 2);
}

// A pack row without an id list shows nothing and leaves the grid as laid out; a quantity list
// shorter than the ids reads 0 instead of running past its end.
TEST_F(PackTileRewards, ToleratesMissingAndShortLists) {
    grid->SetConstraintCount(3);
    tile->objIAP.LstIDBoost.reset();
    tile->ShowUIReward();
    EXPECT_EQ(grid->constraintCount(), 3);
    EXPECT_FALSE(Shown("Gem"));

    Show({15, 32}, {40});
    EXPECT_EQ(Text("Gem"), "x40");
    EXPECT_EQ(Text("Boost32"), "0m");
}

// ---- the bundle view ----

class BundleView : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TableBundle row;
        row.ID = 1, row.Lable = "Chef Bundle", row.Gem = 250, row.AllBoost = 3, row.IDBoost = "1,5,9,12";
        ConnectDBShop::_tableBundle = {{1, row}};
        root = Object("Bundle");
        root->SetActive(false);
        Object("TxtName", root)->AddComponent<engine::Text>()->SetText("laid out");
        Object("Txt", Object("Gem", root))->AddComponent<engine::Text>()->SetText("laid out");
        engine::GameObject* list = Object("LstBoost", root);
        grid = list->AddComponent<engine::GridLayoutGroup>();
        grid->SetConstraintCount(2);
        for (int id = 1; id <= 12; ++id) {
            engine::GameObject* icon = Object("Boost" + std::to_string(id), list);
            Object("Txt", icon)->AddComponent<engine::Text>()->SetText("x0");
        }
        view = root->AddComponent<BundlePackItem>();
    }

    bool IconShown(int id) { return root->transform()->Find("LstBoost/Boost" + std::to_string(id))->gameObject()->activeSelf(); }
    std::string Label(const std::string& path) { return root->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text(); }

    engine::GameObject* root = nullptr;
    engine::GridLayoutGroup* grid = nullptr;
    BundlePackItem* view = nullptr;
};

// The first bundle fills in 0.2 s of real time after opening, even with the game paused: its name
// (the row's title while the term has no translation), its gems, exactly the icons of its boosters
// and one quantity on every label.
TEST_F(BundleView, FirstBundleFillsFromItsRowAfterAFifthOfASecond) {
    engine::Time::timeScale = 0.f;
    root->SetActive(true);
    EXPECT_EQ(view->extra, "Extra");
    for (int id = 1; id <= 8; ++id) EXPECT_FALSE(IconShown(id)) << id;
    EXPECT_TRUE(IconShown(9)) << "icons 9 to 12 wait as laid out";
    RunFor(0.1);
    EXPECT_EQ(Label("TxtName"), "laid out");
    EXPECT_EQ(grid->constraintCount(), 2);
    RunFor(0.15);
    EXPECT_EQ(grid->constraintCount(), 4);
    EXPECT_EQ(Label("TxtName"), "Chef Bundle");
    EXPECT_EQ(Label("Gem/Txt"), "250");
    for (int id = 1; id <= 12; ++id) {
        const bool listed = id == 1 || id == 5 || id == 9 || id == 12;
        EXPECT_EQ(IconShown(id), listed) << id;
        EXPECT_EQ(Label("LstBoost/Boost" + std::to_string(id) + "/Txt"), "x3") << id;
    }
    engine::Time::timeScale = 1.f;
}

// Any other bundle takes no text from the row: only the first eight icons hide on opening.
TEST_F(BundleView, OtherBundlesKeepTheirLayout) {
    view->_packBundle = PackBundle::PACK2;
    root->SetActive(true);
    RunFor(0.5);
    EXPECT_EQ(Label("TxtName"), "laid out");
    EXPECT_EQ(Label("Gem/Txt"), "laid out");
    EXPECT_EQ(Label("LstBoost/Boost1/Txt"), "x0");
    for (int id = 1; id <= 12; ++id) EXPECT_EQ(IconShown(id), id > 8) << id;
    EXPECT_EQ(grid->constraintCount(), 4);
}

}  // namespace
