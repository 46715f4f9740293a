// The feature tutorials that run inside a level: the level rule's explainer and the first burnt pan.
#include <string>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIGameplayManager.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/StorageBase.h"
#include "level/play/GameManage.h"
#include "support/LevelBot.h"
#include "tutorial/ItemTutorialBase.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/TargetTutorial.h"
#include "tutorial/TutorialManage.h"

namespace {

// Gives an empty string when the bubble or its label is missing, so a caller can poll for text
// without null checks of its own.
std::string BubbleText(const TutorialManage& overlay) {
    const ConversationTutorial* bubble = overlay.conversationTutorial.get();
    return bubble && bubble->txtTutorial ? bubble->txtTutorial->text() : std::string();
}

// One row per level rule: condition is written to GameSetting::Condition_Level, key is the record
// looked up with HasTutorial, and term is translated to get the expected bubble text. The name
// only labels the test, so it must be unique and a valid gtest suffix.
struct RuleCase {
    const char* name;
    int condition;
    const char* key;
    const char* term;
};

class RuleExplainer : public testsupport::LevelTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RuleExplainer, NamesTheRuleAndRecordsItsKeyOnATap) {
    const RuleCase& c = GetParam();
    ASSERT_TRUE(StartLevel(1, 1, 2));
    // Written after StartLevel but before InitStep, so the rule of this case is in place when the
    // explainer starts.
    GameSetting::Condition_Level = c.condition;
    TopBar* top = TopBar::Current();
    ASSERT_TRUE(top && top->iconFinish);
    top->iconFinish->SetActive(true);  // a level with a rule shows its icon
    TutorialManage* overlay = TutorialManage::Instance();
    engine::GameObject* host = UIGameplayManager::Instance()->ObjectTut.get();
    ASSERT_TRUE(overlay && host);
    host->AddComponent<MoreTutorialBase>()->InitStep(TypeMoreTutorial::TutorialCondition);
    // Waits for the block and the text together, since the comparison below needs a filled bubble.
    ASSERT_TRUE(RunUntil([&] { return overlay->BlockShown() && !BubbleText(*overlay).empty(); }, 2));
    EXPECT_EQ(BubbleText(*overlay), engine::Localization::GetTranslation(c.term));
    EXPECT_TRUE(overlay->isTutorial);
    RunFor(0.6);
    EXPECT_FALSE(overlay->StepTargetMissing()) << "the circle stands on the rule's icon";
    // Checked before the tap as well, so that the record found afterwards can only come from the
    // tap.
    EXPECT_FALSE(GameSettingTutorial::HasTutorial(c.key));
    ASSERT_TRUE(driver->Tap(overlay->panelBlock.get())) << "a tap anywhere continues";
    EXPECT_TRUE(GameSettingTutorial::HasTutorial(c.key));
    EXPECT_FALSE(overlay->isTutorial);
    EXPECT_FALSE(overlay->BlockShown());
    // The explainer must also take its own component off the host; no RunFor separates this check
    // from the tap.
    EXPECT_EQ(host->GetComponent<MoreTutorialBase>(), nullptr);
}

// The last argument turns the row's name into the test's suffix, so the first row runs as
// Conditions/RuleExplainer.NamesTheRuleAndRecordsItsKeyOnATap/NoTrashing.
INSTANTIATE_TEST_SUITE_P(Conditions, RuleExplainer,
                         ::testing::Values(RuleCase{"NoTrashing", 1, "tut_notrash", "Tus15"},
                                           RuleCase{"NoBurning", 2, "tut_noburn", "Tus13"},
                                           RuleCase{"NoCustomerLeaves", 3, "tut_nocusleave", "Tus16"}),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

class BurnTutorial : public testsupport::LevelTest {};

// The first burnt pan: the highlight sits on it, a single tap keeps the step, two quick taps throw
// the food away, record the key and give the kitchen back.
TEST_F(BurnTutorial, TwoQuickTapsOnThePanEndIt) {
    ASSERT_TRUE(StartLevel(1, 1, 2));
    GameManage* gm = GameManage::Instance();
    TutorialManage* overlay = TutorialManage::Instance();
    // The size check guards the indexes 1 and 5 used just below; an ASSERT ends the test before
    // either is read.
    ASSERT_TRUE(gm && overlay && gm->LstItemClick.size() > 5);
    ItemClickBase* pan = gm->LstItemClick[1].get();
    ItemClickBase* dough = gm->LstItemClick[5].get();
    ASSERT_TRUE(pan && dough);
    dough->RestaurantAction();  // the dough goes onto the first free pan
    pan->Bind();
    ASSERT_TRUE(pan->_clock);
    // The food has to cook and then burn in game time with nobody touching it, hence the long
    // limit of 40 s.
    ASSERT_TRUE(RunUntil([&] { return overlay->TutorialBurn && overlay->isTutorial; }, 40)) << "the pan never burnt";
    auto* mask = overlay->targetTutorial.get();
    ASSERT_TRUE(RunUntil([&] { return mask && !mask->TapTargets().empty(); }, 2));
    RunFor(0.6);
    engine::GameObject* hole = mask->TapTargets().front();

    ASSERT_TRUE(driver->Tap(hole));
    EXPECT_TRUE(pan->_clock->Burn) << "one tap leaves the burnt food";
    EXPECT_TRUE(overlay->isTutorial);
    EXPECT_FALSE(GameSettingTutorial::HasTutorial("Tutorial_burn"));
    ASSERT_FALSE(mask->TapTargets().empty()) << "the step keeps its highlight";

    // The pause must stay short, because the two taps have to count as one quick pair.
    RunFor(0.1);
    // The target is fetched again instead of reusing hole, so the test does not rely on the step
    // keeping the same object after the first tap.
    ASSERT_TRUE(driver->Tap(mask->TapTargets().front()));
    EXPECT_FALSE(pan->_clock->Burn) << "the second quick tap throws the food away";
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("Tutorial_burn"));
    EXPECT_FALSE(overlay->isTutorial);
    EXPECT_FALSE(overlay->TutorialBurn) << "the clocks run again";
    EXPECT_FALSE(overlay->BlockShown());
}

}  // namespace

namespace {

class BurnLesson : public testsupport::LevelTest {
protected:
    TargetTutorial* Mask() { return TutorialManage::Instance()->targetTutorial.get(); }
    // The order matters: the mask is tested for null before it is used. A true result also means
    // TapTargets().front() may be called.
    bool HoleShown() { return Mask() && Mask()->AcceptsTap() && !Mask()->TapTargets().empty(); }
};

// Level 9's burn lesson: the second pan is staged half a second short of burning, its burnt food
// is thrown away with two quick taps, then the staged dish in slot 0 is served.
TEST_F(BurnLesson, StagesABurnThenTeachesThrowingAwayAndServing) {
    ASSERT_TRUE(StartLevel(1, 9, 1));
    // Both records are cleared after the level has started, so finding them set later proves that
    // this lesson wrote them.
    GameSettingTutorial::SetTutorial("Tutorial19", 0);
    GameSettingTutorial::SetTutorial("Tutorial_burn", 0);
    GameManage* gm = GameManage::Instance();
    TutorialManage* overlay = TutorialManage::Instance();
    ASSERT_TRUE(gm && overlay && gm->LstItemClick.size() > 1 && !gm->lstStorage.empty());
    ItemClickBase* pan = gm->LstItemClick[1].get();
    pan->Bind();
    ASSERT_TRUE(pan->_clock);
    ClockBase* clock = pan->_clock.get();
    UIGameplayManager::Instance()->ObjectTut->AddComponent<MoreTutorialBase>()->InitStep(TypeMoreTutorial::TutorialBurnLevel);

    ASSERT_TRUE(RunUntil([&] { return overlay->BlockAcceptsTap(); }, 2));
    ASSERT_TRUE(clock->ImgClockFull);
    // The expected fill is the share of the burning time already gone. If TimeBurnt were 10, that
    // would be 9.5 / 10 = 0.95, and 0.93 to 0.97 would pass.
    EXPECT_NEAR(clock->ImgClockFull->fillAmount(), (clock->TimeBurnt - 0.5f) / clock->TimeBurnt, 0.02f)
        << "the clock is red and almost full";
    EXPECT_TRUE(gm->lstStorage[0]->isFull) << "slot 0 holds the dish to serve";
    // Read before the 0.6 s wait below, which is longer than the half second the staged clock has
    // left.
    EXPECT_FALSE(clock->Burn);
    RunFor(0.6);
    ASSERT_TRUE(driver->Tap(overlay->panelBlock.get()));

    // Both conditions are needed: the burn must have happened, and there must be a target for the
    // taps that follow.
    ASSERT_TRUE(RunUntil([&] { return clock->Burn && HoleShown(); }, 3)) << "the pan burns and is highlighted";
    EXPECT_TRUE(overlay->isTutorial);
    RunFor(0.6);
    ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
    EXPECT_TRUE(clock->Burn) << "one tap leaves the burnt food";
    EXPECT_FALSE(GameSettingTutorial::HasTutorial("Tutorial_burn"));
    RunFor(0.1);
    ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
    EXPECT_FALSE(clock->Burn) << "the second quick tap throws the food away";
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("Tutorial_burn"));

    ASSERT_TRUE(RunUntil([&] { return HoleShown(); }, 2)) << "the pointer moves to slot 0";
    RunFor(0.6);
    // The lesson keeps two records: Tutorial_burn is already set by the throw, while this one must
    // wait until the dish is served.
    EXPECT_FALSE(GameSettingTutorial::HasTutorial("Tutorial19"));
    // The condition itself does the tapping, once per poll while a target is shown. Taps that come
    // before a customer wants the dish may leave the slot full, so polling goes on until isFull
    // clears or 20 s pass.
    ASSERT_TRUE(RunUntil([&] {
        if (HoleShown()) driver->Tap(Mask()->TapTargets().front());
        return !gm->lstStorage[0]->isFull;
    }, 20)) << "the dish is served once a customer wants it";
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("Tutorial19"));
    EXPECT_FALSE(overlay->isTutorial);
    EXPECT_FALSE(overlay->TutorialBurn);
    EXPECT_FALSE(overlay->BlockShown());
    EXPECT_EQ(UIGameplayManager::Instance()->ObjectTut->GetComponent<MoreTutorialBase>(), nullptr);
}

}  // namespace
