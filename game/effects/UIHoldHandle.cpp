/*
 * Measures how long a press lasts and moves the instruction bar out once it reaches HoldTime. A
 * release after that moves the bar in and records the first use in the preferences.
 */
#include "effects/UIHoldHandle.h"

#include "effects/UIInstructionHandle.h"
#include "engine/core/Registry.h"
#include "engine/loop/Time.h"
#include "engine/platform/Prefs.h"

REGISTER_COMPONENT(UIHoldHandle);

void UIHoldHandle::OnPointerDown(engine::PointerEventData&) {
    isHold = true;
    isCompleteEvent = false;
    // timeDelta is the clock value stored by the last Update, not a duration.
    timeHold = timeDelta;
}

void UIHoldHandle::Update() {
    if (!isCompleteEvent && isHold && timeDelta - timeHold >= HoldTime) {
        isHold = false;
        OnCheckEvent();
    }
    timeDelta = engine::Time::time;
}

void UIHoldHandle::OnCheckEvent() {
    if (UIInstructionHandle* panel = UIInstructionHandle::Instance.get()) panel->OnMoveOut();
    isCompleteEvent = true;
}

void UIHoldHandle::OnPointerUp(engine::PointerEventData&) {
    if (isCompleteEvent) {
        if (UIInstructionHandle* panel = UIInstructionHandle::Instance.get()) panel->OnMoveIn();
        if (!engine::Prefs::HasKey(UsedKey)) engine::Prefs::SetInt(UsedKey, 1);
    } else if (timeDelta - timeHold >= HoldTime) {
        OnCheckEvent();
    } else {
        // isHold stays true after a short tap, so this flag is what stops Update from firing
        // later.
        isCompleteEvent = true;
    }
}
