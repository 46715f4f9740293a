#include "tutorial/AutoPlayerTutorial.h"

#include "core/util/Required.h"
#include "engine/core/GameObject.h"
#include "level/kitchen/TutorialTaps.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/TargetTutorial.h"
#include "tutorial/TutorialReplayPopup.h"
#include "tutorial/TutorialManage.h"

namespace {

// The replay explainer stands in place of a level's start screen until it is closed.
engine::GameObject* ReplayClose() {
    for (TutorialReplayPopup* popup : engine::FindObjectsOfType<TutorialReplayPopup>())
        if (engine::Transform* close = popup->transform()->Find("Main/BtnClose"); close && close->gameObject()->activeInHierarchy())
            return close->gameObject();
    return nullptr;
}

// The kitchen bot's way through a tutorial, installed before main.
class Taps final : public TutorialTaps {
public:
    bool Step(engine::HeadlessDriver& driver) override { return AutoPlayerTutorial::Step(driver); }
    bool OverRescueOffer() override { return AutoPlayerTutorial::OverRescueOffer(); }
};
Taps taps;
[[maybe_unused]] const bool installed = (Required<TutorialTaps>::Install(&taps), true);

}  // namespace

bool AutoPlayerTutorial::OverRescueOffer() {
    for (MoreTutorialBase* tutorial : engine::FindObjectsOfType<MoreTutorialBase>()) {
        if (!tutorial->running()) continue;
        switch (tutorial->type) {
            case TypeMoreTutorial::TutorialNeedMoreTime:
            case TypeMoreTutorial::TutorialNeedMoreCus:
            case TypeMoreTutorial::TutorialNSC: return true;
            default: break;
        }
    }
    return false;
}

bool AutoPlayerTutorial::Showing() {
    if (ReplayClose()) return true;
    const TutorialManage* overlay = TutorialManage::Instance();
    if (!overlay || !overlay->gameObject()->activeInHierarchy()) return false;
    if (overlay->BlockShown()) return true;
    const TargetTutorial* mask = overlay->targetTutorial.get();
    return mask && !mask->TapTargets().empty();
}

bool AutoPlayerTutorial::Step(engine::HeadlessDriver& driver) {
    if (!Showing()) return false;
    if (engine::GameObject* close = ReplayClose()) {
        // Its pop-in takes a moment; a tap before it has settled still closes it.
        if (!driver.Tap(close)) driver.Frame();
        return true;
    }
    TutorialManage* overlay = TutorialManage::Instance();
    if (!overlay) {
        driver.Frame();
        return true;
    }
    TargetTutorial* mask = overlay->targetTutorial.get();
    // The hole first: with a callback there, the panel around it takes no action.
    if (mask && mask->AcceptsTap())
        for (engine::GameObject* hole : mask->TapTargets())
            if (driver.Tap(hole)) return true;
    if (overlay->BlockAcceptsTap() && (!mask || mask->TapTargets().empty()) && driver.Tap(overlay->panelBlock.get())) return true;
    driver.Frame();
    return true;
}
