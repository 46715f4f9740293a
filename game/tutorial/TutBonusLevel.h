#pragma once
// Explains bonus levels; opened from the level start screen's bonus-level button, which hides the
// screen's content while it is up.
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

class TutBonusLevel : public SceneSingleton<TutBonusLevel, PopupBase> {
public:
    static inline const engine::Handle<TutBonusLevel>& Instance = current_;  // the last one shown, until it goes
    static constexpr bool KeepWhileDisabled = true;

    NamePopups GetNamePopup() override { return NamePopups::PopupTutBonusLevel; }
    void Awake() override;
    void ClickBtnClose();
};
