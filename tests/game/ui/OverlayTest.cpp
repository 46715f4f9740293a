// The tutorial overlay's primitives: the tap delay, the pointer frames and the mask's holes.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "level/kitchen/StorageBase.h"
#include "level/play/GameManage.h"
#include "support/LevelBot.h"
#include "tutorial/ItemTutorialBase.h"
#include "tutorial/TargetTutorial.h"
#include "tutorial/TutorialManage.h"

namespace {

class Overlay : public testsupport::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // The overlay is fetched only after the level has started, and a failure here keeps the
        // test bodies from using a null pointer.
        ASSERT_TRUE(StartLevel(1, 1, 2));
        overlay = TutorialManage::Instance();
        ASSERT_NE(overlay, nullptr);
    }
    TutorialManage* overlay = nullptr;
};

TEST_F(Overlay, TapRunsTheCallbackOnlyAfterTheClickDelay) {
    int runs = 0;
    // Setting the callback starts the delay. A tap after 0.4 is dropped and one after 0.4 + 0.2 =
    // 0.6 runs, so the limit lies between the two.
    overlay->SetBlockInput(true, [&] { ++runs; });
    RunFor(0.4);
    ASSERT_TRUE(driver->Tap(overlay->panelBlock.get()));
    EXPECT_EQ(runs, 0) << "a tap meant for the previous step";
    RunFor(0.2);
    ASSERT_TRUE(driver->Tap(overlay->panelBlock.get()));
    EXPECT_EQ(runs, 1);
    // The second tap follows at once and still counts, so a tap that ran the callback does not
    // start the delay again.
    ASSERT_TRUE(driver->Tap(overlay->panelBlock.get()));
    EXPECT_EQ(runs, 2) << "the callback stays until the step replaces it";
    overlay->SetBlockInput(false, nullptr);
    EXPECT_FALSE(overlay->BlockShown());
}

TEST_F(Overlay, ButtonFrameScaledPastFourIsInvisibleButPlaced) {
    // The image is looked up on each call, so the colour read is the one left by the latest
    // SetButton.
    auto frameImage = [&] {
        return overlay->positionTargets[TutorialManage::ButtonFrame]->transform()->Find("Focus/Image")->gameObject()->GetComponent<engine::Image>();
    };
    overlay->SetButton({4, 1, 0}, PosTarget::STORAGE1, nullptr);
    EXPECT_GT(frameImage()->color().a, 0.f);
    // A scale of exactly 4 is still drawn and 4.01 is not, so the limit itself belongs to the
    // visible side.
    overlay->SetButton({4.01f, 1, 0}, PosTarget::STORAGE1, nullptr);
    EXPECT_EQ(frameImage()->color().a, 0.f);
    // Only the picture vanishes: the frame still has its target and the step still counts as a
    // tutorial step.
    EXPECT_TRUE(overlay->positionTargets[TutorialManage::ButtonFrame]->found);
    EXPECT_TRUE(overlay->isTutorial);
}

TEST_F(Overlay, PointerLandsOnTheLastSlotOfItsKindAndClearLeavesNothing) {
    GameManage* gm = GameManage::Instance();
    overlay->SetCircle1({1, 1, 0}, PosTarget::STORAGE2, nullptr);
    overlay->SetCircle3({1, 1, 0}, PosTarget::PAN1, nullptr);
    PositionTarget* circle = overlay->positionTargets[TutorialManage::Circle1].get();
    engine::GameObject* plate2 = nullptr;
    // The loop has no break on purpose of the check: a later slot of the same kind replaces an
    // earlier one, so the last one is compared with the pointer. Empty entries are skipped.
    for (const auto& s : gm->lstStorage)
        if (s && s->_typeStorage == TypeStorage::STORAGE2) plate2 = s->gameObject();
    ASSERT_NE(plate2, nullptr);
    const engine::Vec3 at = circle->GroupFocus->position(), want = plate2->transform()->position();
    // Positions are compared within half a unit rather than exactly.
    EXPECT_NEAR(at.x, want.x, 0.5);
    EXPECT_NEAR(at.y, want.y, 0.5);
    EXPECT_TRUE(overlay->is_tutorial_cook) << "a station target marks the step as a kitchen one";
    overlay->OnClear();
    for (const auto& slot : overlay->positionTargets) {
        // The hand's own object is exempt from this check; the next test looks at its picture
        // instead.
        if (slot.get() != overlay->positionTargets[TutorialManage::Hand].get()) {
            EXPECT_FALSE(slot->gameObject()->activeSelf());
        }
    }
    EXPECT_FALSE(overlay->BlockShown());
}

// The hand's picture shows only while a step points with it, and keeps its offset from the anchor.
TEST_F(Overlay, HandPictureHidesWhenItsStepIsCleared) {
    PositionTarget* hand = overlay->positionTargets[TutorialManage::Hand].get();
    engine::Transform* picture = hand->transform()->Find("Focus/Panel");
    ASSERT_NE(picture, nullptr);
    // The offset is read before the hand is first used, so it is the one the scene was built with.
    const engine::Vec3 home = picture->localPosition();
    // The whole chain of parents is asked, because hiding a parent hides the picture while its own
    // flag stays on.
    auto shown = [&] { return picture->gameObject()->activeInHierarchy(); };
    // One round for each way of clearing. The second round also shows that a cleared hand can be
    // placed again at the same offset.
    for (int round = 0; round < 2; ++round) {
        overlay->SetHand(PosTarget::STORAGE1, nullptr, 1);
        EXPECT_TRUE(shown());
        EXPECT_EQ(picture->localPosition(), home);
        if (round == 0) overlay->ClearHand();
        else overlay->OnClear();
        EXPECT_FALSE(shown()) << "cleared by " << (round == 0 ? "ClearHand" : "OnClear");
    }
}

// However long the overlay stood with nothing placed, a pointer placed afterwards lets its place go
// when the place leaves the screen and finds it again when it comes back.
TEST_F(Overlay, PointerPlacedAfterAnIdleSpellFollowsItsPlace) {
    struct Case {
        const char* name;
        TutorialManage::Slot slot;
        std::function<void(TutorialManage&)> place;
    };
    const Case cases[] = {
        {"circle 1", TutorialManage::Circle1, [](TutorialManage& o) { o.SetCircle1({1, 1, 0}, PosTarget::STORAGE1, nullptr); }},
        {"circle 3", TutorialManage::Circle3, [](TutorialManage& o) { o.SetCircle3({1, 1, 0}, PosTarget::PAN1, nullptr); }},
        {"button", TutorialManage::ButtonFrame, [](TutorialManage& o) { o.SetButton({1, 1, 0}, PosTarget::STORAGE1, nullptr); }},
        {"hand", TutorialManage::Hand, [](TutorialManage& o) { o.SetHand(PosTarget::STORAGE1, nullptr, 1); }},
    };
    for (const Case& c : cases) {
        overlay->OnClear();
        // This is the idle spell: the overlay runs on with nothing placed before each pointer is
        // set.
        RunFor(0.5);
        c.place(*overlay);
        PositionTarget* slot = overlay->positionTargets[c.slot].get();
        ASSERT_TRUE(slot && slot->found && slot->onObject && slot->GroupFocus) << c.name;
        // The object is remembered now, because the slot may drop it while the place is hidden.
        engine::GameObject* place = slot->targetObject.get();
        ASSERT_NE(place, nullptr) << c.name;
        // Switching the object off stands for leaving the screen. The pointer has to let go within
        // 0.05, while finding the place again is given 0.5.
        place->SetActive(false);
        RunFor(0.05);
        EXPECT_FALSE(slot->found) << c.name << ": the pointer still claims a place that left the screen";
        EXPECT_FALSE(slot->GroupFocus->gameObject()->activeSelf()) << c.name;
        place->SetActive(true);
        RunFor(0.5);
        EXPECT_TRUE(slot->found) << c.name << ": the place came back";
        EXPECT_TRUE(slot->GroupFocus->gameObject()->activeSelf()) << c.name;
        // The pointer has to return to the same object, not to another one of its kind.
        EXPECT_EQ(slot->targetObject.get(), place) << c.name;
    }
}

// With a callback the hole takes the tap and nothing below it does; without one, taps fall through.
TEST_F(Overlay, MaskHoleTakesTheTapOnlyWithACallback) {
    int holeTaps = 0, panelTaps = 0;
    overlay->SetBlockInput(true, [&] { ++panelTaps; });
    overlay->SetCircle1({1, 1, 0}, PosTarget::STORAGE1, nullptr).SetTarget(UIFocusTypeGM::Circle, [&] { ++holeTaps; });
    // The wait goes past the click delay, so the panel would react if the tap reached it. Without
    // it, a panel count of 0 would prove nothing.
    RunFor(0.6);
    TargetTutorial* mask = overlay->targetTutorial.get();
    // A callback gives the mask one object of its own to tap, and that object is what catches the
    // tap above the panel.
    ASSERT_EQ(mask->TapTargets().size(), 1u);
    ASSERT_TRUE(driver->Tap(mask->TapTargets().front()));
    EXPECT_EQ(holeTaps, 1);
    EXPECT_EQ(panelTaps, 0);
    const engine::Rect hole = mask->Hole();
    EXPECT_GT(hole.width, 0.f);

    // The same hole is cut again without a callback, which must also drop the earlier one: the
    // hole's count stays at 1 to the end.
    overlay->SetCircle1({1, 1, 0}, PosTarget::STORAGE1, nullptr).SetTarget(UIFocusTypeGM::Circle, nullptr);
    // Setting the panel's callback again restarts its delay, so another wait is needed before the
    // tap can count.
    overlay->SetBlockInput(true, [&] { ++panelTaps; });
    RunFor(0.6);
    EXPECT_TRUE(mask->TapTargets().empty());
    engine::GameObject* plate = GameManage::Instance()->lstStorage.front()->gameObject();
    // The tap is aimed at a storage slot, since the mask no longer has an object to tap.
    ASSERT_TRUE(driver->Tap(plate));
    EXPECT_EQ(holeTaps, 1);
    EXPECT_EQ(panelTaps, 1) << "through the hole the tap reaches the panel below";
}

}  // namespace
