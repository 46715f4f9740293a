/*
 * Checks the warning bubble's life: it opens from its prefab over an icon, grows and glides to its
 * spot, stays for its time, then hides and is destroyed. Tests open a bubble, call ShowWarning
 * with a layout kind, message, spot and duration, and let the clock run. Handles are used to tell
 * a hidden bubble from a destroyed one.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/TextStyle.h"
#include "effects/UIWarningHandle.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/EffectCanvasTest.h"

namespace {

// A bubble from its template over an icon on a canvas.
class WarningBubble : public testsupport::EffectCanvasTest {
protected:
    void SetUp() override {
        EffectCanvasTest::SetUp();
        icon = Object("Icon", canvas, true);
    }
    UIWarningHandle* Open() {
        engine::GameObject* go = engine::Prefabs::Instantiate("Prefabs/UIWarning", icon->transform());
        // A prefab that fails to load, or lacks the component, gives null, which the callers'
        // ASSERT_TRUE stops on. A second Open overwrites bubble, so a test that needs the earlier
        // one keeps its own pointer.
        bubble = go ? go->GetComponent<UIWarningHandle>() : nullptr;
        return bubble;
    }
    std::string Shown() {
        return bubble->transform()->Find("Main/Text/Content")->gameObject()->GetComponent<engine::Text>()->text();
    }

    engine::GameObject* icon = nullptr;
    UIWarningHandle* bubble = nullptr;
};

struct StartCase {
    const char* name;
    float endY;
    float startY;
};
class WarningStart : public WarningBubble, public ::testing::WithParamInterface<StartCase> {};

}  // namespace

TEST_P(WarningStart, StartsFiftyUnitsShortOfItsSpotAndGlidesThere) {
    ASSERT_TRUE(Open());
    bubble->ShowWarning(1, icon, "Hint", {0, GetParam().endY, 0}, 1.f);
    EXPECT_FLOAT_EQ(bubble->transform()->localPosition().y, GetParam().startY);
    EXPECT_FLOAT_EQ(bubble->transform()->localScale().x, 0.f);
    // The opening takes 0.3 s, so at 0.35 s the bubble rests at its spot at full scale and
    // completeShow is set.
    RunFor(0.35);
    EXPECT_NEAR(bubble->transform()->localPosition().y, GetParam().endY, 1e-3f);
    EXPECT_NEAR(bubble->transform()->localScale().x, 1.f, 1e-4f);
    EXPECT_TRUE(bubble->completeShow);
}

// The start lies 50 units nearer to zero: 75 begins at 25 and -60 at -10. A spot at exactly 0
// counts with the negative side and begins at 0 + 50 = 50.
INSTANTIATE_TEST_SUITE_P(Spots, WarningStart,
                         ::testing::Values(StartCase{"Above", 75, 25}, StartCase{"Below", -60, -10},
                                           StartCase{"Level", 0, 50}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// Layout kinds: body scale, picture's y scale and the text's height.
struct LayoutCase {
    int idType;
    float body;
    float pictureY;
    float textY;
};
class WarningLayout : public WarningBubble, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(WarningLayout, TheKindShapesTheBubble) {
    ASSERT_TRUE(Open());
    bubble->ShowWarning(GetParam().idType, icon, "Hint", {0, 75, 0}, 1.f);
    EXPECT_FLOAT_EQ(bubble->objMain->transform()->localScale().x, GetParam().body);
    EXPECT_FLOAT_EQ(bubble->imgBg->transform()->localScale().y, GetParam().pictureY);
    EXPECT_FLOAT_EQ(bubble->objText->transform()->localPosition().y, GetParam().textY);
}

// Kind 2 is kind 1 turned over: the picture's y scale and the text's height change sign. Kind 3
// differs from kind 1 only in its larger body, and kind 0 leaves everything neutral.
INSTANTIATE_TEST_SUITE_P(Kinds, WarningLayout,
                         ::testing::Values(LayoutCase{1, 0.6f, 1, 11.5f}, LayoutCase{2, 0.6f, -1, -11.5f},
                                           LayoutCase{3, 0.8f, 1, 11.5f}, LayoutCase{0, 1, 1, 0}));

TEST_F(WarningBubble, ShowsItsMessageOnceAndClosesItselfAfterItsTime) {
    ASSERT_TRUE(Open());
    bubble->ShowWarning(1, icon, "Not enough gems", {0, 75, 0}, 1.f);
    EXPECT_EQ(Shown(), "Not enough gems");
    RunFor(0.4);
    // The second call is ignored as a whole: the message and spot stay as they were, and its 5 s
    // do not replace the first call's 1 s.
    bubble->ShowWarning(3, icon, "Another", {0, -60, 0}, 5.f);
    EXPECT_EQ(Shown(), "Not enough gems");
    EXPECT_NEAR(bubble->transform()->localPosition().y, 75.f, 1e-3f);
    engine::Handle<UIWarningHandle> handle(bubble);
    // This reaches 1.2 s, just before closing is due at 1.3 s. The next run reaches 1.4 s, where
    // the bubble is inactive but still exists, and the last one reaches 2.0 s, by when it has been
    // destroyed.
    RunFor(0.8);
    ASSERT_TRUE(handle);
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
    RunFor(0.2);  // 1 s after it opened at 0.3 s
    ASSERT_TRUE(handle);
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    RunFor(0.6);
    EXPECT_FALSE(handle);
}

TEST_F(WarningBubble, ATapOnTheBubbleClosesIt) {
    ASSERT_TRUE(Open());
    // With a 5 s duration the bubble cannot time out within this test, so the tap is what closes
    // it.
    bubble->ShowWarning(3, icon, "Long notice", {0, 160, 0}, 5.f);
    RunFor(0.4);
    engine::Handle<UIWarningHandle> handle(bubble);
    ASSERT_TRUE(driver->Tap(bubble->btnHide.get()));
    Frame();
    ASSERT_TRUE(handle);
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    RunFor(0.6);
    EXPECT_FALSE(handle);
}

TEST_F(WarningBubble, TheFirstLiveBubbleIsTheInstance) {
    ASSERT_TRUE(Open());
    UIWarningHandle* first = bubble;
    ASSERT_TRUE(Open());
    EXPECT_EQ(UIWarningHandle::Instance.get(), first);
    // Immediate destruction empties the instance before the next Open. The second bubble is still
    // alive but does not move up; the third takes the place as it opens.
    engine::DestroyImmediate(first->gameObject());
    ASSERT_TRUE(Open());
    EXPECT_EQ(UIWarningHandle::Instance.get(), bubble);
    EXPECT_EQ(bubble->GetNamePopup(), NamePopups::UIWarningHandle);
}
