#pragma once
// What the hint hand and the reward box ask of feature popups that live above them; the
// features install it at start-up.
struct FeaturePopupState {
    virtual ~FeaturePopupState() = default;
    // The daily bonus popup is on screen.
    virtual bool DailyBonusOpen() = 0;
    // Hides the achievements popup opened through the popup registry, when it is open.
    virtual void HideAchievements() = 0;
};
