// The decoration tutorial: from the map's decoration button into set 1's area, through the first
// mission's build and a second pick on the built item, driven by taps only; its resume in the area
// and what it leaves behind once done.
#include <string>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingShop.h"
#include "core/state/GameSettingTutorial.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "map/TopBarMap.h"
#include "support/MapSceneFixture.h"
#include "support/TutorialHole.h"
#include "tutorial/ItemTutorialBase.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/TargetTutorial.h"
#include "tutorial/TutorialManage.h"
#include "upgrades/DecorateController.h"
#include "upgrades/MissionController.h"
#include "upgrades/SelectOptionController.h"
#include "upgrades/itemDecorate.h"

namespace {

// Walks the decoration lesson across two scenes, the map and the area with build index 3, by
// tapping what the overlay lets through. The helpers wait for a step number together with the kind
// of input it takes: a tap on the block panel, a tap through a hole in the mask, or a pick in the
// option popup. Tests alternate such a wait with a tap, which moves the running MoreTutorialBase
// on. Stored flags decide where a run starts, so with TUTORIAL_DECORATE_MAP set a test can load
// the area directly and begin at step 1. The helpers look the singletons up on each call, since a
// scene change can replace them.
class DecorateTutorial : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        // This level is open but not yet won, which is why the keys added next are one fewer than
        // its number.
        GameData::OnSetLevelUnlock(1, GameSetting::LEVEL_UNLOCK_DECORATE);
        // A key per level won, as play leaves them: fewer would be made up from the cards.
        data->AddWorldmapKeys(1, GameSetting::LEVEL_UNLOCK_DECORATE - 1);
        // The map's other lessons of this level are behind the player.
        for (const char* flag : {"UNLOCKGIFT", "TUTORIAL_NEXT_LEVEL", "TUTORIAL_MINIGAME", "TUTORIAL_HEART", "TUTORIAL_BOOST_1",
                                 "TUTORIAL_BOOST_3", "TUTORIAL_BOOST_5", "TUTORIAL_BOOST_6", "TUTORIAL_BOOST_10",
                                 "TUTORIAL_BOOST_11", "TUTORIAL_BOOST_26", "TUTORIAL_SOCIAL", "TUTORIAL_UPGRADE", "TUTORIAL_BTN_UPGRADE"})
            data->SetTutorial(flag, 1);
    }
    static TutorialManage* Overlay() { return TutorialManage::Instance(); }
    static TargetTutorial* Mask() { return Overlay() ? Overlay()->targetTutorial.get() : nullptr; }
    // The check for targets also covers TapHole, which takes the first one without looking.
    static bool HoleShown() { return Mask() && Mask()->AcceptsTap() && !Mask()->TapTargets().empty(); }
    // Finds only a running lesson of this type; null means it has not started or has ended, and
    // tests use it for both.
    static MoreTutorialBase* Running() {
        for (MoreTutorialBase* t : engine::FindObjectsOfType<MoreTutorialBase>())
            if (t->running() && t->type == TypeMoreTutorial::TutorialDecorate) return t;
        return nullptr;
    }
    // Steps count from 0, so -1 matches none of them and a wait goes on until the lesson runs or
    // the time is up.
    static int Step() {
        MoreTutorialBase* t = Running();
        return t ? t->step : -1;
    }
    // The scene index tells only which scene is active; the controller must exist too before the
    // area can be used.
    static bool InArea() {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene && scene->buildIndex() == 3 && DecorateController::Instance() != nullptr;
    }
    // A tap-anywhere step: the block panel takes the tap and no hole is cut.
    bool PanelStep(int step) {
        return RunUntil([step] { return Step() == step && Overlay()->BlockAcceptsTap() && !HoleShown(); }, 15);
    }
    bool HoleStep(int step) {
        // The step number alone is not enough: a tap sent before the hole is cut, or while its
        // target is missing, would not reach the button.
        return RunUntil([step] { return Step() == step && HoleShown() && !Overlay()->StepTargetMissing(); }, 15);
    }
    // A pick step: the option popup is the player's, with no block panel over it.
    bool PickStep(int step) {
        return RunUntil([step] {
            SelectOptionController* picker = SelectOptionController::Instance();
            // A block panel over the popup would take the taps meant for its pages, so its absence
            // is part of the condition.
            return Step() == step && picker && !Overlay()->BlockShown();
        }, 15);
    }
    // Call only after HoleStep has succeeded: front() on an empty target list is undefined.
    bool TapHole() { return driver->Tap(Mask()->TapTargets().front()); }
    // Look 3 is the child "Main/Option3" and is recorded as BuyOtion3. A missing popup or page
    // answers false, so the calling assertion fails instead of a null pointer being followed.
    bool TapPage(int look) {
        SelectOptionController* picker = SelectOptionController::Instance();
        engine::Transform* page = picker ? picker->transform()->Find("Main/Option" + std::to_string(look)) : nullptr;
        return page && driver->Tap(page->gameObject());
    }
    // A handle whose object is gone counts as not shown, and so does an object under a hidden
    // parent.
    static bool Shown(const engine::Handle<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    // Answers an empty string when no bubble is visible, so a comparison with an expected text
    // fails cleanly.
    static std::string Bubble() {
        ConversationTutorial* bubble = Overlay() ? Overlay()->conversationTutorial.get() : nullptr;
        if (!bubble || !bubble->gameObject()->activeInHierarchy() || !bubble->txtTutorial) return {};
        return bubble->txtTutorial->text();
    }
    // The bubble tells the player to tap the button by the label it carries.
    static bool BubbleNamesConfirmButton() {
        SelectOptionController* picker = SelectOptionController::Instance();
        engine::Transform* label = picker ? picker->transform()->Find("Main/BtnChoose/Label") : nullptr;
        auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
        // An empty label is ruled out first, because searching for an empty string succeeds at
        // position 0 and any bubble would pass.
        return text && !text->text().empty() && Bubble().find(text->text()) != std::string::npos;
    }
    // Answers a copy, so a record read before a build does not show it; call again after each
    // change.
    ProcessMission Record(int id) {
        for (const ProcessMission& p : MissionController::processMissions)
            if (p.ID == id) return p;
        return {};
    }
};

TEST_F(DecorateTutorial, LeadsFromTheMapThroughTheFirstBuildAndASecondPick) {
    // The first mission costs one card. Starting from three, a single payment leaves 2 and a
    // double one would leave 1, so the later counts tell them apart.
    data->GetDataCurrency().SetTotalCard(3);
    OpenMap(1);
    ASSERT_TRUE(HoleStep(0)) << "the map points at its decoration button";

    ASSERT_TRUE(TapHole());
    // The flag is there before the area has been waited for, and it is what makes the area resume
    // at step 1 and not at the map's step 0.
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_DECORATE_MAP"));
    ASSERT_TRUE(RunUntil(InArea, 10)) << "the tap opens set 1's area";

    ASSERT_TRUE(PanelStep(1)) << "the area resumes the tutorial";
    EXPECT_EQ(MissionController::Instance(), nullptr) << "the mission list waits for the tutorial to open it";
    ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));
    ASSERT_TRUE(PanelStep(2));
    ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));

    ASSERT_TRUE(HoleStep(3)) << "the hand is on the mission button";
    // Only the hole takes a tap: the top bar's card counter beside it is held.
    ASSERT_NE(TopBarMap::Instance(), nullptr);
    // The result of this tap is ignored on purpose; what counts is that step and scene are
    // unchanged after the short run that follows.
    driver->Tap(TopBarMap::Instance()->imgCard.get());
    RunFor(0.6);
    EXPECT_EQ(Step(), 3);
    EXPECT_TRUE(InArea());
    ASSERT_TRUE(TapHole());
    ASSERT_TRUE(HoleStep(4)) << "the hand is on the first mission's do-it";
    ASSERT_NE(MissionController::Instance(), nullptr);
    ASSERT_TRUE(TapHole());

    ASSERT_TRUE(PickStep(5)) << "the option popup opens on the first mission's item";
    // Used only up to the choose tap, which ends this popup's part; the second pick looks its
    // popup up afresh.
    SelectOptionController* picker = SelectOptionController::Instance();
    EXPECT_EQ(SelectOptionController::IDMission, 1);
    EXPECT_FALSE(Shown(picker->btnChoose)) << "nothing to confirm before a pick";
    EXPECT_FALSE(Shown(picker->btnClose));
    // Opening the popup costs nothing; the card goes when the choice is confirmed.
    EXPECT_EQ(data->GetDataCurrency().TotalCard(), 3) << "the cards wait for the confirmation";
    ASSERT_TRUE(TapPage(3));
    EXPECT_TRUE(Shown(picker->btnChoose));
    EXPECT_TRUE(Shown(picker->btnClose));

    ASSERT_TRUE(HoleStep(6)) << "the hand is on the choose button";
    ASSERT_TRUE(TapHole());
    // Both flags are set when the build is confirmed, with steps 7 to 10 still to come, so
    // TUTORIAL_DECORATE being set does not mean the run is over.
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_DECORATE_BUILD"));
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_DECORATE"));
    RunFor(0.1);
    EXPECT_TRUE(Record(1).Builted);
    EXPECT_TRUE(Record(1).BuyOtion3);
    EXPECT_EQ(data->GetDataCurrency().TotalCard(), 2) << "the first mission's one card, once";

    ASSERT_TRUE(PanelStep(7));
    ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));
    ASSERT_TRUE(HoleStep(8)) << "the hand is on the built item";
    ASSERT_TRUE(TapHole());
    ASSERT_TRUE(PickStep(9)) << "the item's option popup opens";
    // The item is already built, so opening its options again takes no second card.
    EXPECT_EQ(data->GetDataCurrency().TotalCard(), 2);
    // The owned look: picking it costs nothing.
    ASSERT_TRUE(TapPage(3));
    ASSERT_TRUE(HoleStep(10));
    ASSERT_TRUE(TapHole());

    ASSERT_TRUE(RunUntil([] { return SelectOptionController::Instance() == nullptr; }, 3)) << "the choice closes the popup";
    RunFor(0.2);
    // The end needs all three: no running lesson, the overlay's flag cleared, and no block panel
    // left to catch the player's taps.
    EXPECT_EQ(Running(), nullptr);
    EXPECT_FALSE(Overlay()->isTutorial);
    EXPECT_FALSE(Overlay()->BlockShown());
    EXPECT_EQ(data->GetDataCurrency().TotalCard(), 2);
}

// The second pick asks for another look; a player who holds fewer gems than it costs still gets it,
// and no gem offer stands in the lesson's way.
TEST_F(DecorateTutorial, TheSecondPickGivesAnotherLookWithTooFewGems) {
    // Marks the map's step as done, so loading the area starts the lesson at step 1.
    data->SetTutorial("TUTORIAL_DECORATE_MAP", 1);
    data->GetDataCurrency().SetTotalCard(3);
    data->GetDataCurrency().SetGems(7);
    ASSERT_TRUE(engine::SceneManager::LoadScene(3));
    ASSERT_TRUE(PanelStep(1));
    ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));
    ASSERT_TRUE(PanelStep(2));
    ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));
    ASSERT_TRUE(HoleStep(3));
    ASSERT_TRUE(TapHole());
    ASSERT_TRUE(HoleStep(4));
    ASSERT_TRUE(TapHole());
    ASSERT_TRUE(PickStep(5));
    // Look 2 is built here so that look 1, picked at step 9, is one the player does not own yet.
    ASSERT_TRUE(TapPage(2));
    ASSERT_TRUE(HoleStep(6));
    EXPECT_TRUE(BubbleNamesConfirmButton()) << Bubble();
    // Each fault is added as its own failure without stopping the test, so one run reports them
    // all.
    for (const std::string& fault : testsupport::HoleFaults(*Overlay())) ADD_FAILURE() << "the confirm step: " << fault;
    ASSERT_TRUE(TapHole());
    ASSERT_TRUE(PanelStep(7));
    ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));
    ASSERT_TRUE(HoleStep(8));
    ASSERT_TRUE(TapHole());
    ASSERT_TRUE(PickStep(9));
    ASSERT_TRUE(GameSetting::MissionDecorateData);
    // Guards the premise: if 7 gems were enough, the checks below would pass without ever meeting
    // a shortage.
    ASSERT_GT(GameSetting::MissionDecorateData->at(1).Gem, 7) << "the fixture needs a look dearer than the gems held";
    RunFor(1);  // the book has opened
    ASSERT_TRUE(TapPage(1));
    ASSERT_TRUE(HoleStep(10));
    EXPECT_TRUE(BubbleNamesConfirmButton()) << Bubble();
    ASSERT_TRUE(TapHole());
    ASSERT_TRUE(RunUntil([] { return SelectOptionController::Instance() == nullptr; }, 3));
    // Gives a late offer time to appear, since the next check is for something that must be
    // absent.
    RunFor(0.5);
    EXPECT_EQ(engine::GameObject::Find("ShopAI"), nullptr) << "no gem offer opens";
    EXPECT_TRUE(Record(1).BuyOtion1) << "the picked look is the player's";
    // The gems stay at 7: the look is neither paid for in part nor charged below zero.
    EXPECT_EQ(data->GetDataCurrency().Gems(), 7);
    EXPECT_EQ(Running(), nullptr);
}

TEST_F(DecorateTutorial, EnteringTheAreaAfterTheMapStepResumesAtTheWelcome) {
    data->SetTutorial("TUTORIAL_DECORATE_MAP", 1);
    data->GetDataCurrency().SetTotalCard(3);
    ASSERT_TRUE(engine::SceneManager::LoadScene(3));
    ASSERT_TRUE(PanelStep(1));
    EXPECT_EQ(Mask()->shape, UIFocusTypeGM::none) << "no hole in the mask";
    // Compared with the translation of the key, not with fixed words, so the check holds in
    // whichever language is active.
    EXPECT_EQ(Bubble(), engine::Localization::GetTranslation("TutDecorateWelcome"));
    // The map's button is the other scene's: the resumed run starts past it.
    EXPECT_FALSE(GameSettingTutorial::HasTutorial("TUTORIAL_DECORATE"));
}

TEST_F(DecorateTutorial, AnItemTapAfterTheEndMovesNoTutorial) {
    for (const char* flag : {"TUTORIAL_DECORATE_MAP", "TUTORIAL_DECORATE_BUILD", "TUTORIAL_DECORATE"}) data->SetTutorial(flag, 1);
    ASSERT_TRUE(engine::SceneManager::LoadScene(3));
    // With the lesson done the area opens its mission list by itself, whereas at step 1 of an
    // unfinished lesson the list is still closed.
    ASSERT_TRUE(RunUntil([] { return MissionController::Instance() != nullptr; }, 10)) << "the area opens its mission list";
    EXPECT_EQ(Running(), nullptr);
    DecorateController* scene = DecorateController::Instance();
    ASSERT_NE(scene, nullptr);
    itemDecorate* item = scene->lstClone.at(0).get();
    ASSERT_NE(item, nullptr);
    // The handler is called directly, so the test does not depend on what lies over the item on
    // the screen.
    item->OnClick();
    RunFor(1);
    EXPECT_NE(SelectOptionController::Instance(), nullptr) << "the item opens its options as usual";
    EXPECT_EQ(Running(), nullptr);
    // Stricter than the check before it: Running() skips idle tutorial objects, while this one
    // allows none at all.
    EXPECT_EQ(engine::FindObjectsOfType<MoreTutorialBase>().size(), 0u);
    EXPECT_FALSE(Overlay()->isTutorial);
    EXPECT_FALSE(Overlay()->BlockShown());
}

// Without the first mission's cards the lesson stops at the mission list, which stays the player's.
TEST_F(DecorateTutorial, TooFewCardsEndsAtTheMissionListWithoutRecording) {
    data->SetTutorial("TUTORIAL_DECORATE_MAP", 1);
    // The first mission costs one card, so none at all is just short of it.
    data->GetDataCurrency().SetTotalCard(0);
    ASSERT_TRUE(engine::SceneManager::LoadScene(3));
    ASSERT_TRUE(PanelStep(1));
    ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));
    ASSERT_TRUE(PanelStep(2));
    ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));
    ASSERT_TRUE(HoleStep(3));
    ASSERT_TRUE(TapHole());
    // With enough cards this tap leads to step 4; here the run ends instead, so the wait is for no
    // running lesson.
    ASSERT_TRUE(RunUntil([] { return Running() == nullptr; }, 5));
    EXPECT_NE(MissionController::Instance(), nullptr);
    EXPECT_FALSE(Overlay()->isTutorial);
    EXPECT_FALSE(Overlay()->BlockShown());
    // With only the map flag set, the stored state is still the one from which the area starts the
    // lesson at step 1.
    EXPECT_FALSE(GameSettingTutorial::HasTutorial("TUTORIAL_DECORATE"));
    EXPECT_FALSE(GameSettingTutorial::HasTutorial("TUTORIAL_DECORATE_BUILD"));
}

}  // namespace
