// The tests of a tier below the tutorial's run without it: this stand-in answers for it as a game
// with no tutorial step showing would, and fails any test that tries to start one.
#include <gtest/gtest.h>

#include "core/tutorial/TutorialGate.h"
#include "core/util/Required.h"
#include "level/kitchen/TutorialTaps.h"
#include "support/LevelBot.h"

namespace {

class NoTutorial final : public TutorialGate {
public:
    bool StepShowing() const override { return false; }
    bool BurnStepHolds() const override { return false; }
    bool HoldsCustomers() const override { return false; }
    void HoldCustomers() override {}
    void EndStep() override {}
    void ClearStep() override {}
    void BlockInput() override {}
    bool CanStart(TypeMoreTutorial) const override { return false; }
    void Start(TypeMoreTutorial kind, engine::GameObject*) override {
        ADD_FAILURE() << "a tutorial (" << static_cast<int>(kind) << ") started in a program without the tutorial";
    }
    bool RunsOn(engine::GameObject*) const override { return false; }
    bool DecorateResumeDue() const override { return false; }
    void ResumeDecorate(engine::GameObject*) override { ADD_FAILURE() << "the decoration tutorial resumed without the tutorial"; }
    void CheckUpgradeTutorial() override {}
    bool HintShowing() const override { return false; }
    void DropHint(const engine::Object*) override {}
};

class NoTutorialTaps final : public TutorialTaps {
public:
    bool Step(engine::HeadlessDriver&) override { return false; }
    bool OverRescueOffer() override { return false; }
};

NoTutorial gate;
NoTutorialTaps taps;
[[maybe_unused]] const bool installed =
    (Required<TutorialGate>::Install(&gate), Required<TutorialTaps>::Install(&taps), true);

}  // namespace

// No tutorial is linked, so no feature tutorial can start over a test.
void testsupport::MarkFeatureTutorialsDone() {}
