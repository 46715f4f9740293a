#pragma once
// The notice of the map's social button while teams are still locked: the level that opens them,
// and a button that closes it.
#include "core/ui/PopupBase.h"

class PopupUnlockSocial : public PopupBase {
public:
    NamePopups GetNamePopup() override { return NamePopups::PopupUnlockSocial; }
    void Close();

    void Awake() override;
    void OnEnable() override;
};
