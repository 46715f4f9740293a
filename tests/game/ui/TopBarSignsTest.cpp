// What the level's top bar tells beyond the score: the info bubbles of its icons, the hurry-up and
// last-customer bubbles and the "Close" sign.
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "effects/UIWarningHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIGameplayManager.h"
#include "support/LevelBot.h"
#include "support/WidgetLayout.h"

namespace {

class TopBarSigns : public testsupport::LevelTest {
protected:
    TopBar* Start() {
        if (!StartLevel(1, 1, 2)) return nullptr;
        return TopBar::instance();
    }
    static std::string BubbleText() {
        auto bubbles = engine::FindObjectsOfType<UIWarningHandle>();
        if (bubbles.empty()) return "";
        auto* text = bubbles[0]->GetComponentInChildren<engine::Text>();
        return text ? text->text() : "";
    }
};

}  // namespace

// Each icon's bubble says what that icon stands for; a second tap while one shows adds none.
TEST_F(TopBarSigns, AnIconsTapShowsItsInfoOnce) {
    TopBar* bar = Start();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->btnInfoGoal2);
    bar->btnInfoGoal2->SetActive(true);
    ASSERT_TRUE(driver->Tap(bar->btnInfoGoal2.get()));
    Frame();
    const int kind = GameSetting::Type_Level;
    const char* term = kind == 1 ? "InfoCOIN" : kind == 2 ? "InfoDISH" : "InfoLIKE";
    ASSERT_EQ(engine::FindObjectsOfType<UIWarningHandle>().size(), 1u);
    EXPECT_EQ(BubbleText(), engine::Localization::GetTranslation(term));
    ASSERT_TRUE(driver->Tap(bar->btnInfoGoal2.get()));
    Frame();
    EXPECT_EQ(engine::FindObjectsOfType<UIWarningHandle>().size(), 1u) << "one bubble at a time";
    RunFor(3);
    EXPECT_TRUE(engine::FindObjectsOfType<UIWarningHandle>().empty()) << "the bubble goes by itself";
    bar->btnInfoBoost3->SetActive(true);
    ASSERT_TRUE(driver->Tap(bar->btnInfoBoost3.get()));
    Frame();
    EXPECT_EQ(BubbleText(), engine::Localization::GetTranslation("InfoX2"));
}

// The clock warns once at ten seconds (again only after more time), and the hurry-up bubble comes
// once per level at five seconds and goes again.
TEST_F(TopBarSigns, TheLastSecondsWarnOnceAndHurryOnce) {
    TopBar* bar = Start();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->bubbleHurryUp);
    bar->ConvertIntToTime(10);
    EXPECT_TRUE(bar->under5s);
    bar->ConvertIntToTime(11);
    EXPECT_FALSE(bar->under5s) << "more time lets the warning come again";
    bar->ConvertIntToTime(6);
    EXPECT_FALSE(bar->bubbleHurryUp->activeSelf());
    bar->ConvertIntToTime(5);
    EXPECT_TRUE(bar->bubbleHurryUp->activeSelf());
    RunFor(TopBar::BubbleSeconds + 0.2);
    EXPECT_FALSE(bar->bubbleHurryUp->activeSelf());
    bar->ConvertIntToTime(4);
    EXPECT_FALSE(bar->bubbleHurryUp->activeSelf()) << "once per level";
    bar->showed_hurry_up = false;  // as a booster's extra time leaves it
    bar->ConvertIntToTime(3);
    EXPECT_TRUE(bar->bubbleHurryUp->activeSelf());
}

// Closing drops the sign into view; reopening turns it to "Open" and, with the level going on,
// slides it away again.
TEST_F(TopBarSigns, TheSignClosesAndReopensOnlyWhileTheLevelGoesOn) {
    TopBar* bar = Start();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->closeSign);
    auto y = [bar] { return bar->closeSign->transform()->localPosition().y; };
    bar->ShowCloseCus(true);
    RunFor(0.6);
    EXPECT_NEAR(y(), TopBar::SignShown, 1.f);
    EXPECT_EQ(bar->closeSign->sprite(), bar->sprStatusClose[0]);
    EXPECT_EQ(bar->Close_txt->text(), engine::Localization::GetTranslation("ShopClosed"));
    EXPECT_NE(bar->Close_txt->text(), engine::Localization::GetTranslation("Close")) << "the sign says the shop is closed, not a button's close";
    GameSetting::Mode_Level = 1;
    GameSetting::CUS_NUM = 30;  // time to come: the level is not over
    bar->ShowTimeUp(false);
    RunFor(0.4);
    EXPECT_EQ(bar->closeSign->sprite(), bar->sprStatusClose[1]);
    EXPECT_EQ(bar->Close_txt->text(), engine::Localization::GetTranslation("Open"));
    RunFor(3);
    EXPECT_NEAR(y(), TopBar::SignHidden, 1.f);
    GameSetting::CUS_NUM = 0;  // no time left: reopening closes it again
    bar->ShowTimeUp(false);
    RunFor(2);
    EXPECT_NEAR(y(), TopBar::SignShown, 1.f);
    EXPECT_TRUE(bar->closeShown);
}

// The closed sign hangs below the bar, clear of the score it would hide, and while hidden it is
// clipped away rather than left over the bar.
TEST_F(TopBarSigns, TheClosedSignHangsBelowTheBarClearOfTheScore) {
    TopBar* bar = Start();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->closeSign && bar->txtScore);
    engine::GameObject* sign = bar->closeSign->gameObject();
    const engine::Rect barRect = bar->gameObject()->rectTransform()->WorldRect();
    auto visible = [sign] { return testsupport::SeenRect(sign); };
    const engine::Rect hidden = visible();
    EXPECT_TRUE(hidden.width <= 0 || hidden.height <= 0) << "a hidden sign shows nothing";

    bar->ShowCloseCus(true);
    RunFor(0.6);
    const engine::Rect shown = visible();
    ASSERT_GT(shown.width * shown.height, 0.f) << "the closed sign is seen";
    EXPECT_NEAR(shown.height, sign->rectTransform()->WorldRect().height, 1.f) << "all of it";
    EXPECT_LE(shown.yMax(), barRect.y + 0.5f) << "below the bar";
    const engine::Rect score = bar->txtScore->rectTransform()->WorldRect();
    EXPECT_FALSE(testsupport::Overlap(shown, score)) << "the score stays readable";
}
