/*
 * The help popup is opened from its prefab on a test canvas, then driven through button taps or
 * ShowTab and judged by what it shows. Each test calls Open first, because the other helpers read
 * the help pointer it sets. Page state comes from the active flags in AllTab and tab state from
 * the button sprites, so the two are checked independently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/GameSetting.h"
#include "effects/Help.h"
#include "effects/HelpTab.h"
#include "effects/TextStyle.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EffectCanvasTest.h"
#include "support/WidgetLayout.h"

namespace {

class HelpPopup : public testsupport::EffectCanvasTest {
protected:
    // Returns null when the prefab can't be built or has no Help on its root, which the callers'
    // ASSERT_TRUE turns into a clean stop. The extra frame lets the new popup run its first update
    // before anything is read.
    Help* Open() {
        engine::GameObject* go = engine::Prefabs::Instantiate("Prefabs/Help", canvas->transform());
        help = go ? go->GetComponent<Help>() : nullptr;
        Frame();
        return help;
    }
    std::string TabSprite(int i) { return help->btnTab[static_cast<size_t>(i)]->GetComponent<engine::Image>()->sprite(); }
    // The one shown page, -1 for none or several.
    int ShownPage() {
        int shown = -1;
        for (size_t i = 0; i < help->AllTab.size(); ++i)
            if (help->AllTab[i]->activeSelf()) {
                // A second active page also gives -1, so a test expecting page 3 fails if the old
                // page stays visible beside it.
                if (shown >= 0) return -1;
                shown = static_cast<int>(i);
            }
        return shown;
    }

    Help* help = nullptr;
};

}  // namespace

TEST_F(HelpPopup, OpensOnTheFirstPageWithItsTabSelected) {
    ASSERT_TRUE(Open());
    ASSERT_EQ(help->btnTab.size(), 6u);
    ASSERT_EQ(help->AllTab.size(), 6u);
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_EQ(TabSprite(0), "Help/tab_selected");
    for (int i = 1; i < 6; ++i) EXPECT_EQ(TabSprite(i), "Help/tab_normal");
}

TEST_F(HelpPopup, ATabTapShowsItsPageAloneAndATapOnTheShownOneChangesNothing) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(driver->Tap(help->btnTab[3].get()));
    Frame();
    EXPECT_EQ(ShownPage(), 3);
    EXPECT_EQ(TabSprite(3), "Help/tab_selected");
    EXPECT_EQ(TabSprite(0), "Help/tab_normal");
    // The second tap on the same tab must not act as a toggle that hides the page or resets the
    // sprite.
    ASSERT_TRUE(driver->Tap(help->btnTab[3].get()));
    Frame();
    EXPECT_EQ(ShownPage(), 3);
    EXPECT_EQ(TabSprite(3), "Help/tab_selected");
}

TEST_F(HelpPopup, TheCombosPageShowsTheCoinsOfEachComboWithAPlus) {
    // The six values are all different, so a label wired to the wrong combo shows up, and they are
    // set before opening so that they are in place whenever the page reads them.
    GameSetting::CoinCombo3 = 5;
    GameSetting::CoinCombo4 = 10;
    GameSetting::CoinCombo5 = 15;
    GameSetting::CoinCombo6 = 25;
    GameSetting::CoinCombo7 = 35;
    GameSetting::CoinCombo8 = 50;
    ASSERT_TRUE(Open());
    help->ShowTab(2);
    Frame();
    auto* page = help->AllTab[2]->GetComponent<HelpTab>();
    ASSERT_TRUE(page->isTabCombos);
    ASSERT_EQ(page->TextmeshCoinCombo.size(), 6u);
    const char* expected[] = {"+5", "+10", "+15", "+25", "+35", "+50"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(page->TextmeshCoinCombo[i]->GetCurrentContent(), expected[i]);
}

TEST_F(HelpPopup, TheCloseButtonRemovesThePopup) {
    ASSERT_TRUE(Open());
    // The raw help pointer would dangle once the popup is destroyed; the handle turns false
    // instead and can still be tested.
    engine::Handle<Help> handle(help);
    ASSERT_TRUE(driver->Tap(help->btnClose.get()));
    RunFor(0.1);
    EXPECT_FALSE(handle);
}

// The title, the tab row and the shown page each keep their own place on the board.
TEST_F(HelpPopup, NoTextOrTabCoversAnother) {
    ASSERT_TRUE(Open());
    RunFor(1.0);
    const std::vector<std::string> overlaps = testsupport::OverlappingWidgets(help->gameObject());
    EXPECT_TRUE(overlaps.empty()) << ::testing::PrintToString(overlaps);
}
