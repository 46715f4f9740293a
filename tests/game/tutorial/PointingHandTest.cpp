/*
 * Drives the pointing hand from two sides. The first half builds a bare popup with a
 * HandController, sets the player's level, dispatches ShowHand and DestroyHand through the
 * EventDispatcher, and steps simulated time to see when the hand object is switched on or off. The
 * second half loads two real screens from the source assets, keeps them inactive, and compares the
 * world rectangles of the hand, its button and the texts. The first half depends on the order of
 * events and elapsed time, the second on layout alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "data/store/GameData.h"
#include "effects/HandController.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/WidgetLayout.h"
#include "tutorial/TutorialManage.h"
#include "game/data/store/StoreFixture.h"

namespace {

// A popup with its hand, for a player at a given level of the first world.
class PointingHand : public DataManagerTest {
protected:
    // ShowHandButton is a global that one of the tests switches off, so it is set again here for
    // every test. The hand starts hidden, and the controller sits on the popup rather than on the
    // hand, so hiding the hand does not disable the controller.
    void SetUp() override {
        DataManagerTest::SetUp();
        GameSetting::ShowHandButton = true;
        popup = Object("Popup");
        hand = Object("Hand", popup);
        hand->SetActive(false);
        controller = popup->AddComponent<HandController>();
        controller->panel = engine::Handle<engine::GameObject>(hand);
    }
    // Stores the level, then reads it back, so that a level that was not taken fails here and not
    // as a puzzling hand state later.
    void AtLevel(int level) {
        GameData::OnSetLevelUnlock(1, level);
        ASSERT_EQ(GameData::OnGetLevel(1), level);
    }
    void Send(float delay) { EventDispatcher::Instance().Dispatch<EventName::ShowHand>(delay); }

    engine::GameObject* popup = nullptr;
    engine::GameObject* hand = nullptr;
    HandController* controller = nullptr;
};

struct LevelCase {
    int level;
    bool shown;
};
class HandByLevel : public PointingHand, public ::testing::WithParamInterface<LevelCase> {};

}  // namespace

// The delay is 1 s. Levels 1 and 6 show the hand after it; levels 7 and 20 never do, and there the
// event itself hides a hand that is already showing.
TEST_P(HandByLevel, ShowsAfterItsDelayOnlyBelowLevelSeven) {
    AtLevel(GetParam().level);
    hand->SetActive(true);  // a hand left showing is hidden for a player past the first levels
    Send(1.f);
    if (!GetParam().shown) {
        EXPECT_FALSE(hand->activeSelf());
        // Twice the delay passes, which proves that the event queued no later show either.
        RunFor(2);
        EXPECT_FALSE(hand->activeSelf());
        return;
    }
    // The hand was switched on above, so it is switched off again; otherwise the last check would
    // pass without the controller doing anything. The checks then fall on both sides of the delay,
    // at 0.9 s and at 1.1 s.
    hand->SetActive(false);
    RunFor(0.9);
    EXPECT_FALSE(hand->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(hand->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels, HandByLevel,
                         ::testing::Values(LevelCase{1, true}, LevelCase{6, true}, LevelCase{7, false}, LevelCase{20, false}));

// The first show is sent before the tutorial starts and its 0.5 s run out during the 2 s wait, yet
// the hand stays hidden. That show is held, not dropped, and comes once isTutorial is cleared.
TEST_F(PointingHand, ATutorialHidesTheHandAndHoldsBackAPendingShow) {
    AtLevel(2);
    auto* tutorial = Make<TutorialManage>("TutorialManage");
    Send(0.5f);
    tutorial->isTutorial = true;
    hand->SetActive(true);
    Send(0.5f);  // while the tutorial runs: hidden, nothing new
    EXPECT_FALSE(hand->activeSelf());
    RunFor(2);
    EXPECT_FALSE(hand->activeSelf());
    tutorial->isTutorial = false;
    // Frames are enough here, since the delay has long passed and only the tutorial flag was
    // holding the show back.
    Frame();
    Frame();
    EXPECT_TRUE(hand->activeSelf());
}

TEST_F(PointingHand, WithTheDatabaseSwitchOffTheDelayedShowHidesIt) {
    AtLevel(2);
    GameSetting::ShowHandButton = false;
    Send(0.5f);
    // Switched on after the event, so the hiding seen at 0.6 s comes from the delayed step at 0.5
    // s and not from the dispatch.
    hand->SetActive(true);
    RunFor(0.6);
    EXPECT_FALSE(hand->activeSelf());
}

// The show is due at 1 s. DestroyHand at 0.5 s hides the hand without cancelling it, so at 1.1 s
// the hand is back.
TEST_F(PointingHand, DestroyHandHidesButAPendingShowStillComes) {
    AtLevel(2);
    Send(1.f);
    RunFor(0.5);
    hand->SetActive(true);
    EventDispatcher::Instance().Dispatch<EventName::DestroyHand>();
    EXPECT_FALSE(hand->activeSelf());
    RunFor(0.6);
    EXPECT_TRUE(hand->activeSelf());
}

TEST_F(PointingHand, DisablingTheComponentHidesTheHandAndDropsItsShows) {
    AtLevel(2);
    Send(0.5f);
    hand->SetActive(true);
    // The hand is a child of the popup, but activeSelf reads its own switch and not its parent's,
    // so the check below shows that the controller itself turned the hand off.
    popup->SetActive(false);
    EXPECT_FALSE(hand->activeSelf());
    popup->SetActive(true);
    // Longer than the 0.5 s delay, so a show that had outlived the disabling would have appeared
    // by now.
    RunFor(1);
    EXPECT_FALSE(hand->activeSelf());
}

namespace {

// A screen's pointing hand and the button it points at. The hand's picture fills its box with the
// fingertip at the top left corner.
struct HandCase {
    const char* screen;
    const char* hand;
    const char* button;
};
class HandBesideButton : public testsupport::EngineTest, public ::testing::WithParamInterface<HandCase> {};

}  // namespace

TEST_P(HandBesideButton, TouchesTheButtonWithoutCoveringItsLabel) {
    const HandCase c = GetParam();
    engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
    engine::ArtCatalog::Load();
    engine::GameObject* canvas = Object("Canvas", nullptr, true);
    canvas->AddComponent<engine::Canvas>()->referenceResolution = {1920, 1080};
    // Held inactive so the screen's behaviours stay asleep: only its layout is looked at.
    engine::GameObject* holder = Object("Holder", canvas, true);
    // Anchors at opposite corners with no size delta stretch the holder over the whole canvas, so
    // the screen is laid out against the full 1920 by 1080 reference size.
    holder->rectTransform()->SetAnchorMin({0, 0});
    holder->rectTransform()->SetAnchorMax({1, 1});
    holder->rectTransform()->SetSizeDelta({0, 0});
    holder->SetActive(false);
    engine::GameObject* screen = engine::Prefabs::Instantiate(c.screen, holder->transform());
    ASSERT_NE(screen, nullptr) << c.screen;
    Frame();
    engine::Transform* hand = screen->transform()->Find(c.hand);
    engine::Transform* button = screen->transform()->Find(c.button);
    ASSERT_TRUE(hand && button) << c.screen;
    const engine::Rect handRect = hand->gameObject()->rectTransform()->WorldRect();
    const engine::Rect buttonRect = button->gameObject()->rectTransform()->WorldRect();
    const auto labels = button->gameObject()->GetComponentsInChildren<engine::Text>(true);
    ASSERT_FALSE(labels.empty()) << c.button << " has no label";
    for (const engine::Text* label : labels) {
        const engine::Rect labelRect = label->rectTransform()->WorldRect();
        EXPECT_FALSE(testsupport::Overlap(handRect, labelRect))
            << c.screen << ": hand " << testsupport::Describe(handRect) << " over the label " << testsupport::Describe(labelRect);
    }
    // Nor any other words of the screen, such as a neighbouring button's.
    for (const engine::Text* text : screen->GetComponentsInChildren<engine::Text>(true)) {
        // Everything here lies under the inactive holder, so activeInHierarchy would be false for
        // every text. The walk reads each object's own switch instead, from the text up to but not
        // including the screen's root, and skips texts the screen itself keeps hidden.
        bool shown = true;
        for (const engine::Transform* t = text->transform(); t && t != screen->transform(); t = t->parent())
            shown = shown && t->gameObject()->activeSelf();
        if (!shown) continue;
        const engine::Rect r = text->rectTransform()->WorldRect();
        EXPECT_FALSE(testsupport::Overlap(handRect, r))
            << c.screen << ": hand " << testsupport::Describe(handRect) << " over "
            << testsupport::PathBelow(screen, text->gameObject()) << " " << testsupport::Describe(r);
    }
    // Beside it: the fingertip within a few pixels of the button's box.
    const engine::Vec2 tip{handRect.x, handRect.yMax()};
    // Distance from the fingertip to the box, zero on an axis where the tip lies within the box's
    // span. With a box from x 100 to 300 and a tip at 305, dx is 5; with a dy of 6 the distance is
    // about 7.8, which still passes.
    const float dx = std::max({buttonRect.x - tip.x, 0.f, tip.x - buttonRect.xMax()});
    const float dy = std::max({buttonRect.y - tip.y, 0.f, tip.y - buttonRect.yMax()});
    EXPECT_LE(std::hypot(dx, dy), 8.f) << c.screen << ": fingertip " << tip.x << "," << tip.y << " away from "
                                       << testsupport::Describe(buttonRect);
    EXPECT_LE(handRect.width, 90.f) << "a small hand";
}

INSTANTIATE_TEST_SUITE_P(Screens, HandBesideButton,
                         ::testing::Values(HandCase{"UI/Gameplay/GameWin", "Hand", "BtnContinue"},
                                           HandCase{"Map/LevelScreen", "Main/Hand", "Main/BtnPlay"}));
