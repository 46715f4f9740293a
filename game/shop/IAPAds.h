#pragma once
// The watch-a-video-for-gems popup: it says what it offers and closes on its button.
// Stand-in: the video and its reward belong to the timed offers.
#include <string>

#include "core/ui/PopupBase.h"

class IAPAds : public PopupBase {
public:
    NamePopups GetNamePopup() override { return NamePopups::PopupIAPAds; }

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;

private:
    std::string btnClosePath_;
};
