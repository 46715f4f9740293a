#pragma once
// Announces a full-screen advertisement and shows it through the advertisement wrapper when the
// player agrees; with none to show it opens the video error notice instead. It pays nothing.
#include "core/ui/PopupBase.h"

class RewardedInterstitialAds : public PopupBase {
public:
    // The placement the advertisement is shown and reported under.
    static constexpr const char* Location = "AdsRewardedInter";

    NamePopups GetNamePopup() override { return NamePopups::RewardedInterstitialAds; }

    engine::Handle<engine::GameObject> imgBlack;

    void Awake() override;
    void Hide() override;
    // The watch button: shows the advertisement, or the error notice when none is loaded.
    void WatchAds();

private:
    bool done_ = false;
};
