#pragma once
// Asks before the player leaves the current account: Yes logs out (back to a device account),
// No closes the question.
#include "core/ui/PopupBase.h"

class WarningLogout : public PopupBase {
public:
    void Awake() override;
    void ClickYes();
    void ClickNo();
};
