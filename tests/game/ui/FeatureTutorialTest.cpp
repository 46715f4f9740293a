// Feature tutorials: when one may start, and what happens when its place never shows.
#include <ostream>
#include <string>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIGameplayManager.h"
#include "support/LevelBot.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/TutorialManage.h"

namespace {

// What else is going on when the start is asked for: nothing, the overlay's own flag raised, or a
// feature tutorial already on the host object.
enum class Other { None, OverlayBusy, FeatureRunning };

// One row of the start rule. The unlock level is fixed at 9 by the test, so `reached` decides on
// which side of it the row falls, while `keyRecorded` and `other` each add one further reason to
// refuse.
struct StartCase {
    const char* name;
    TypeMoreTutorial kind;
    int reached;      // reached level of world 1
    bool keyRecorded;
    Other other;
    bool expected;
};

// Lets a failing row be reported by its name instead of as raw bytes, which is what gtest prints
// for a struct it cannot stream.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class FeatureStart : public testsupport::LevelTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(FeatureStart, FollowsUnlockKeyAndOneAtATime) {
    const StartCase& c = GetParam();
    ASSERT_TRUE(StartLevel(1, 1, 2));
    // Pinned here so that the rows do not depend on the loaded tables: reached levels 8, 9 and 12
    // lie below, on and above it.
    GameSetting::lvUnlockBoost_1 = 9;
    DataManager::GetInstance()->GetDataWorldmapManager(1).SetUnlockState(c.reached);
    if (c.keyRecorded) GameSettingTutorial::SetTutorial("TUTORIAL_BOOST_1", 1);
    TutorialManage* overlay = TutorialManage::Instance();
    ASSERT_NE(overlay, nullptr);
    engine::GameObject* host = UIGameplayManager::Instance()->ObjectTut.get();
    ASSERT_NE(host, nullptr);
    if (c.other == Other::OverlayBusy) overlay->isTutorial = true;
    // The running tutorial raises the overlay's flag as it shows a step. Clearing the flag
    // afterwards leaves the component on the host as the only sign of it, so this row cannot pass
    // merely because the overlay is busy, which the OverlayBusy row covers.
    if (c.other == Other::FeatureRunning) {
        host->AddComponent<MoreTutorialBase>()->InitStep(TypeMoreTutorial::TutorialHardLevel);
        overlay->isTutorial = false;  // between two of its steps
    }
    // Asked before the second component is added, so the answer depends on the row's setup alone.
    EXPECT_EQ(MoreTutorialBase::CanStart(c.kind), c.expected);

    // InitStep keeps to the same rule: a kind that may not start removes its component.
    auto* started = host->AddComponent<MoreTutorialBase>();
    started->InitStep(c.kind);
    EXPECT_EQ(started->running(), c.expected);
}

// Each refusing row differs from UnlockLevelReached in one thing, so a failure names the rule that
// broke. Level 9 meets the unlock level of 9 and 8 does not. KindWithoutUnlockLevel starts at
// level 1, which shows that the boost's threshold is not applied to other kinds.
INSTANTIATE_TEST_SUITE_P(Rules, FeatureStart, ::testing::Values(
    StartCase{"UnlockLevelReached", TypeMoreTutorial::TutorialBoot1, 9, false, Other::None, true},
    StartCase{"PastTheUnlockLevel", TypeMoreTutorial::TutorialBoot1, 12, false, Other::None, true},
    StartCase{"BeforeTheUnlockLevel", TypeMoreTutorial::TutorialBoot1, 8, false, Other::None, false},
    StartCase{"AlreadyDone", TypeMoreTutorial::TutorialBoot1, 9, true, Other::None, false},
    StartCase{"OverlayShowsAnotherStep", TypeMoreTutorial::TutorialBoot1, 9, false, Other::OverlayBusy, false},
    StartCase{"AnotherFeatureTutorialRuns", TypeMoreTutorial::TutorialBoot1, 9, false, Other::FeatureRunning, false},
    StartCase{"KindWithoutUnlockLevel", TypeMoreTutorial::TutorialTips, 1, false, Other::None, true},
    StartCase{"NoneNeverStarts", TypeMoreTutorial::NONE, 9, false, Other::None, false}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// Adds nothing to the level fixture; it only gives the timeout test a suite name of its own.
class FeatureTimeout : public testsupport::LevelTest {};

// The shop tutorial points at the map's shop button; in a level it never shows. The overlay must
// not block every tap for ever: the step gives up, records itself done and lifts the overlay.
TEST_F(FeatureTimeout, MissingTargetGivesUpAfterTheTimeout) {
    ASSERT_TRUE(StartLevel(1, 1, 2));
    TutorialManage* overlay = TutorialManage::Instance();
    engine::GameObject* host = UIGameplayManager::Instance()->ObjectTut.get();
    ASSERT_TRUE(overlay && host);
    host->AddComponent<MoreTutorialBase>()->InitStep(TypeMoreTutorial::TutorialShop);
    // The timeout is measured from the moment the overlay notices that the target is missing, so
    // the test waits for that before it counts.
    ASSERT_TRUE(RunUntil([&] { return overlay->StepTargetMissing(); }, 2));
    // Stops one second short of the limit. The 1.5 seconds run further down then end half a second
    // past it, so the two groups of checks stand on either side of the timeout.
    RunFor(TutorialManage::TargetTimeout - 1);
    EXPECT_TRUE(overlay->isTutorial);
    EXPECT_TRUE(overlay->BlockShown()) << "still waiting for the place";
    // Checked while the step still waits, so that the key found later must have been written by
    // giving up and not by starting.
    EXPECT_FALSE(GameSettingTutorial::HasTutorial("FREEBOOST_X2_COINS"));
    RunFor(1.5);
    EXPECT_FALSE(overlay->isTutorial);
    EXPECT_FALSE(overlay->BlockShown());
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("FREEBOOST_X2_COINS"));
    // The component has to go as well as the overlay, because one left on the host would count as
    // a running tutorial and refuse the next.
    EXPECT_EQ(host->GetComponent<MoreTutorialBase>(), nullptr);
    EXPECT_TRUE(Logged("never showed", engine::LogLevel::Warning));
}

// `serves` is the length of the chain, `recorded` says whether the tutorial was done before, and
// `starts` is the outcome expected once the delay has passed.
struct ComboCase {
    const char* name;
    int serves;
    bool recorded;
    bool starts;
};

void PrintTo(const ComboCase& c, std::ostream* os) { *os << c.name; }

class MaxComboStart : public testsupport::LevelTest, public ::testing::WithParamInterface<ComboCase> {};

// The first full chain of eight serves starts the max-combo tutorial half a second later, once.
TEST_P(MaxComboStart, StartsOnTheFirstFullChain) {
    const ComboCase& c = GetParam();
    ASSERT_TRUE(StartLevel(1, 1, 2));
    if (c.recorded) GameSettingTutorial::SetTutorial("TUTORIAL_MAX_COMBO", 1);
    TopBar* bar = TopBar::instance();
    engine::GameObject* host = UIGameplayManager::Instance()->ObjectTut.get();
    ASSERT_TRUE(bar && host);
    // Each call counts as one serve. No frame runs between them, so no game time passes in which
    // the chain could lapse.
    for (int i = 0; i < c.serves; ++i) bar->UpdateClockCombo(nullptr, {0, 0, 0});
    EXPECT_EQ(host->GetComponent<MoreTutorialBase>(), nullptr) << "it waits half a second";
    // A tenth of a second more than the delay, so the start does not hang on the exact frame.
    RunFor(0.6);
    MoreTutorialBase* tut = host->GetComponent<MoreTutorialBase>();
    // In the refused rows the host may carry no component at all, so a null pointer counts as not
    // started.
    EXPECT_EQ(tut != nullptr && tut->running(), c.starts);
    // Customers are held still exactly when the tutorial starts; a refused row must leave them
    // moving.
    EXPECT_EQ(TutorialManage::Instance()->DontMoveCus, c.starts);
}

// Eight serves fill the chain and seven fall one short. The last row fills it too, so only the
// recorded key can hold the tutorial back.
INSTANTIATE_TEST_SUITE_P(Chains, MaxComboStart, ::testing::Values(
    ComboCase{"FullChain", 8, false, true},
    ComboCase{"ShortChain", 7, false, false},
    ComboCase{"AlreadyDone", 8, true, false}),
    [](const ::testing::TestParamInfo<ComboCase>& info) { return std::string(info.param.name); });

}  // namespace
