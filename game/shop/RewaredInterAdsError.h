#pragma once
// The notice that no video can be shown now; its OK and close buttons both close it.
#include "core/ui/PopupBase.h"

class RewaredInterAdsError : public PopupBase {
public:
    NamePopups GetNamePopup() override { return NamePopups::RewaredInterAdsError; }

    engine::Handle<engine::GameObject> imgBlack;

    void Awake() override;
    void Hide() override;
};
