/*
 * Moves the bot past a tutorial overlay: while one shows, Step taps a target in the mask's hole or
 * the blocking panel, and otherwise lets one frame pass.
 */
#include "level/kitchen/AutoPlayerTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Time.h"
#include "tutorial/TargetTutorial.h"
#include "tutorial/TutorialManage.h"

bool AutoPlayerTutorial::Showing() {
    const TutorialManage* overlay = TutorialManage::Instance();
    if (!overlay || !overlay->gameObject()->activeInHierarchy()) return false;
    if (overlay->BlockShown()) return true;
    const TargetTutorial* mask = overlay->targetTutorial.get();
    return mask && !mask->TapTargets().empty();
}

bool AutoPlayerTutorial::Step(engine::HeadlessDriver& driver) {
    if (!Showing()) return false;
    TutorialManage* overlay = TutorialManage::Instance();
    TargetTutorial* mask = overlay->targetTutorial.get();
    // The hole first: with a callback there, the panel around it takes no action.
    if (mask && mask->AcceptsTap())
        for (engine::GameObject* hole : mask->TapTargets())
            if (driver.Tap(hole)) return true;
    // The panel is tapped only when the mask offers no targets.
    if (overlay->BlockAcceptsTap() && (!mask || mask->TapTargets().empty()) && driver.Tap(overlay->panelBlock.get())) return true;
    // Nothing takes a tap yet, so time has to move on; true therefore means an overlay was
    // showing, not that something was tapped.
    driver.Frame();
    return true;
}
