// The tutorial's answers to the lower tiers, installed as the program starts.
#include "core/tutorial/TutorialGate.h"

#include "core/util/Required.h"
#include "engine/core/GameObject.h"
#include "level/kitchen/ClockBase.h"
#include "tutorial/AutoTutorial.h"
#include "tutorial/FeatureTutorialStarter.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/MoreTutorialDecorate.h"
#include "tutorial/TutorialManage.h"

namespace {

// The overlay is looked up on each call instead of being stored, since it belongs to the loaded
// scene. Without one, the overlay questions answer false and the overlay commands change nothing.
class Gate final : public TutorialGate {
public:
    bool StepShowing() const override {
        const TutorialManage* overlay = TutorialManage::Instance();
        return overlay && overlay->isTutorial;
    }
    bool BurnStepHolds() const override {
        const TutorialManage* overlay = TutorialManage::Instance();
        return overlay && overlay->TutorialBurn;
    }
    bool HoldsCustomers() const override {
        const TutorialManage* overlay = TutorialManage::Instance();
        return overlay && overlay->DontMoveCus;
    }
    void HoldCustomers() override {
        if (TutorialManage* overlay = TutorialManage::Instance()) overlay->DontMoveCus = true;
    }
    // Lowers the flag only: the pointers, bubble and block panel stay as they are. ClearStep takes
    // them down as well.
    void EndStep() override {
        if (TutorialManage* overlay = TutorialManage::Instance()) overlay->isTutorial = false;
    }
    void ClearStep() override {
        if (TutorialManage* overlay = TutorialManage::Instance()) {
            overlay->isTutorial = false;
            // OnClear does not touch isTutorial, which is why the flag is lowered separately
            // above.
            overlay->OnClear();
        }
    }
    void BlockInput() override {
        // With a null callback the shown panel takes taps and runs nothing, until another
        // SetBlockInput or OnClear changes it.
        if (TutorialManage* overlay = TutorialManage::Instance()) overlay->SetBlockInput(true, nullptr);
    }
    bool CanStart(TypeMoreTutorial kind) const override { return MoreTutorialBase::CanStart(kind); }
    // Does not ask CanStart itself, and needs a non-null host, to which each call adds a new
    // component.
    void Start(TypeMoreTutorial kind, engine::GameObject* host) override {
        host->AddComponent<MoreTutorialBase>()->InitStep(kind);
    }
    bool RunsOn(engine::GameObject* host) const override {
        // A host can carry several of these components, so finished ones are passed over and a
        // single running one is enough.
        for (MoreTutorialBase* running : host->GetComponents<MoreTutorialBase>())
            if (running->running()) return true;
        return false;
    }
    bool DecorateResumeDue() const override { return MoreTutorialDecorate::ResumeDue(); }
    void ResumeDecorate(engine::GameObject* host) override { MoreTutorialDecorate::Resume(host); }
    void CheckUpgradeTutorial() override { FeatureTutorialStarter::CheckShowTusUpgrade(); }
    bool HintShowing() const override {
        const AutoTutorial* hint = AutoTutorial::Instance();
        return hint && (hint->hand || hint->handError);
    }
    void DropHint(const engine::Object* at) override {
        AutoTutorial* hint = AutoTutorial::Instance();
        if (!hint) return;
        // A null argument drops whatever hint is up; otherwise the hint goes only if it belongs to
        // that object, so a clock cannot remove another clock's hint.
        if (at && static_cast<const engine::Object*>(hint->hintedClock.get()) != at) return;
        hint->destroyHand();
    }
};

// Must stay defined above the installed flag: globals in one file are initialized in order, and
// the installer takes this object's address.
Gate gate;
// Before main: every program that links the tutorial answers the lower tiers from its first frame.
[[maybe_unused]] const bool installed = (Required<TutorialGate>::Install(&gate), true);

}  // namespace
