#pragma once
// Explains bonus levels; opened from the level start screen's bonus-level button, which hides the
// screen's content while it is up.
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

class TutBonusLevel : public PopupBase {
public:
    static inline engine::Handle<TutBonusLevel> Instance;

    NamePopups GetNamePopup() override { return NamePopups::PopupTutBonusLevel; }
    void Awake() override;
    void OnEnable() override;
    void ClickBtnClose();
};
