// The rescue-offer tutorials: the first missed goal explains the offer, and the offer's own button
// uses a booster the player owns; with none owned the offer is left to the player.
#include <functional>
#include <ostream>
#include <string>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Text.h"
#include "level/flow/NeedBuyCus.h"
#include "level/flow/NeedBuyTimes.h"
#include "level/flow/UIChanceHandle.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"
#include "support/LevelBot.h"
#include "tutorial/ItemTutorialBase.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/TargetTutorial.h"
#include "tutorial/TutorialManage.h"

namespace {

// Drives the rescue offers that follow a missed level goal, one table row per offer. Each test
// starts a level, sets the tutorial key and whatever else it depends on, and only then calls
// MissGoal, which puts the level into its ended state and starts the tutorial. After that the
// tests mostly poll the shared TutorialManage overlay and the row's popup until the expected step
// is up. The key, the booster counts and the level settings are global state, so a test writes its
// values after StartLevel and before the miss.
struct RescueCase {
    const char* name;
    TypeMoreTutorial kind;
    int mode;  // the level's mode: 1 timed, 0 by customers
    const char* key;
    BOOST_TYPE booster;
    bool explainsFirst;  // a first step points at the top bar before the offer opens
    // Looks the popup up afresh on each call and gives null while it is not open, so it can be
    // polled.
    std::function<RescuePopup*()> offer;
};

// GoogleTest finds this overload by argument-dependent lookup; without it a failing row would be
// printed as raw bytes.
void PrintTo(const RescueCase& c, std::ostream* out) { *out << c.name; }

// Gives an empty string when the bubble or its text is absent, so a test fails on an expectation
// instead of a null pointer.
std::string BubbleText(const TutorialManage& overlay) {
    const ConversationTutorial* bubble = overlay.conversationTutorial.get();
    return bubble && bubble->txtTutorial ? bubble->txtTutorial->text() : std::string();
}

// Serves TEST_P and TEST_F alike. The TEST_F cases have no parameter and must not reach
// GetParam(), so MissGoal takes its row as an argument.
class RescueTutorial : public testsupport::LevelTest, public ::testing::WithParamInterface<RescueCase> {
protected:
    DataCurrency& currency() { return DataManager::GetInstance()->m_DataCurrency(); }

    // The level's goal missed: the level's own end starts the tutorial, or the second-chance
    // popup opens and starts it.
    void MissGoal(const RescueCase& c) {
        // Both branches below start from the same ended state. OnCheckInitBoostNM takes no
        // arguments, so the row's mode can reach it only through global state.
        GameSetting::Mode_Level = c.mode;
        GameSetting::DestroyAllCus();
        GameSetting::OnPauseGame();
        GameManage::Instance()->_endGame = true;
        // Only the second-chance row opens its popup here and attaches the tutorial component to
        // ObjectTut by hand.
        if (c.kind == TypeMoreTutorial::TutorialNSC) {
            UIGameplayManager::Instance()->onShowChance(4);
            UIGameplayManager::Instance()->ObjectTut->AddComponent<MoreTutorialBase>()->InitStep(c.kind);
        } else {
            GameManage::Instance()->OnCheckInitBoostNM();
        }
    }

    // A tap in a corner of the screen, away from every button of the offer.
    void TapBeside() {
        // Press and release fall in separate frames, so the game updates between them.
        driver->PointerDown(12, 12);
        Frame();
        driver->PointerUp(12, 12);
        Frame();
    }

    TargetTutorial* Mask() { return TutorialManage::Instance()->targetTutorial.get(); }
    // The order matters: the first test guards the null mask, and the last one makes
    // TapTargets().front() valid for the caller.
    bool HoleShown() { return Mask() && Mask()->AcceptsTap() && !Mask()->TapTargets().empty(); }
};

TEST_P(RescueTutorial, PointsAtTheOfferAndUsesTheOwnedBooster) {
    const RescueCase& c = GetParam();
    ASSERT_TRUE(StartLevel(1, 1, 2));
    GameSettingTutorial::SetTutorial(c.key, 0);
    // Two, so that using one leaves 1, which differs both from nothing used and from all used.
    currency().SetBoost(c.booster, 2);
    TutorialManage* overlay = TutorialManage::Instance();
    MissGoal(c);
    if (c.explainsFirst) {
        EXPECT_EQ(c.offer(), nullptr) << "the offer waits for the explanation";
        ASSERT_TRUE(RunUntil([&] { return overlay->BlockAcceptsTap(); }, 2));
        EXPECT_FALSE(overlay->StepTargetMissing()) << "the first pointer stands on the top bar";
        ASSERT_TRUE(driver->Tap(overlay->panelBlock.get()));
    }
    // Waits for the popup and a tappable hole together, because the steps below tap the hole's
    // first target.
    ASSERT_TRUE(RunUntil([&] { return c.offer() != nullptr && HoleShown(); }, 3));
    EXPECT_TRUE(overlay->isTutorial);
    EXPECT_FALSE(GameSettingTutorial::HasTutorial(c.key));
    RunFor(0.6);
    TapBeside();
    EXPECT_TRUE(overlay->isTutorial) << "a tap beside the button does nothing";
    EXPECT_EQ(currency().GetBoost(c.booster), 2);
    // Checked again after the stray tap, since front() needs a list that is not empty.
    ASSERT_TRUE(HoleShown());
    ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
    EXPECT_EQ(currency().GetBoost(c.booster), 1) << "one owned booster is used";
    EXPECT_TRUE(GameSettingTutorial::HasTutorial(c.key));
    EXPECT_FALSE(overlay->isTutorial);
    EXPECT_FALSE(overlay->BlockShown());
    EXPECT_EQ(UIGameplayManager::Instance()->ObjectTut->GetComponent<MoreTutorialBase>(), nullptr);
}

TEST_P(RescueTutorial, WithNoBoosterOwnedLeavesTheOfferToThePlayer) {
    const RescueCase& c = GetParam();
    ASSERT_TRUE(StartLevel(1, 1, 2));
    GameSettingTutorial::SetTutorial(c.key, 0);
    currency().SetBoost(c.booster, 0);
    TutorialManage* overlay = TutorialManage::Instance();
    MissGoal(c);
    if (c.explainsFirst) {
        ASSERT_TRUE(RunUntil([&] { return overlay->BlockAcceptsTap(); }, 2));
        ASSERT_TRUE(driver->Tap(overlay->panelBlock.get()));
    }
    // With nothing to use, no tap ends the tutorial; the recorded key is the sign that it is over,
    // so the wait polls the key.
    ASSERT_TRUE(RunUntil([&] { return GameSettingTutorial::HasTutorial(c.key); }, 3));
    EXPECT_NE(c.offer(), nullptr) << "the offer stays open";
    EXPECT_FALSE(overlay->isTutorial);
    EXPECT_FALSE(overlay->BlockShown());
}

// Each lambda casts its popup to the common RescuePopup base so that one function type fits all
// rows; a null pointer stays null through the cast. The row names become part of the test names
// and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Offers, RescueTutorial,
    ::testing::Values(
        RescueCase{"MoreTime", TypeMoreTutorial::TutorialNeedMoreTime, 1, "Tutorial_need_time", BOOST_TYPE::BOOST8, true,
                   [] { return static_cast<RescuePopup*>(NeedBuyTimes::intance()); }},
        RescueCase{"MoreCustomers", TypeMoreTutorial::TutorialNeedMoreCus, 0, "Tutorial_need_cus", BOOST_TYPE::BOOST7, true,
                   [] { return static_cast<RescuePopup*>(NeedBuyCus::intance()); }},
        RescueCase{"SecondChance", TypeMoreTutorial::TutorialNSC, 0, "Tutorial_need_sc", BOOST_TYPE::BOOST9, false,
                   [] { return static_cast<RescuePopup*>(UIChanceHandle::Instance()); }}),
    [](const ::testing::TestParamInfo<RescueCase>& info) { return std::string(info.param.name); });

// The more-customers bubble opens with the level's goal sentence, then the row's text.
TEST_F(RescueTutorial, MoreCustomersBubbleStartsWithTheGoal) {
    ASSERT_TRUE(StartLevel(1, 1, 2));
    GameSettingTutorial::SetTutorial("Tutorial_need_cus", 0);
    GameSetting::Type_Level = 2;
    GameSetting::GOAL = 30;
    TutorialManage* overlay = TutorialManage::Instance();
    // MissGoal reads only the kind and the mode, so the name and the offer can stay empty here.
    // Calling the empty offer would throw.
    MissGoal(RescueCase{"", TypeMoreTutorial::TutorialNeedMoreCus, 0, "Tutorial_need_cus", BOOST_TYPE::BOOST7, true, {}});
    ASSERT_TRUE(RunUntil([&] { return overlay->BlockAcceptsTap(); }, 2));
    const std::string text = BubbleText(*overlay);
    const std::string goal = engine::Localization::GetTranslation("Levscreen6");
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with the goal sentence.
    EXPECT_EQ(text.rfind(goal, 0), 0u) << text;
    // The search starts behind the sentence, so a 30 inside the translation itself would not
    // count.
    EXPECT_NE(text.find("30", goal.size()), std::string::npos) << text;
    // The 4 allows for the number: with a sentence of 20 characters, " 30" makes 23, which is not
    // above 24, so more text has to follow.
    EXPECT_GT(text.size(), goal.size() + 4) << "the row's own text follows";
}

// With the key recorded the timed level opens its offer at once.
TEST_F(RescueTutorial, RecordedKeyOpensTheOfferDirectly) {
    ASSERT_TRUE(StartLevel(1, 1, 2));
    GameSettingTutorial::SetTutorial("Tutorial_need_time", 1);
    MissGoal(RescueCase{"", TypeMoreTutorial::TutorialNeedMoreTime, 1, "Tutorial_need_time", BOOST_TYPE::BOOST8, true, {}});
    // A single frame instead of a polled wait: the offer must not be held back by an explanation
    // step.
    Frame();
    EXPECT_NE(NeedBuyTimes::intance(), nullptr);
    EXPECT_FALSE(TutorialManage::Instance()->isTutorial);
}

}  // namespace
