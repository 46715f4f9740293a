#pragma once
// What the shop asks of upgrade screens above it; the upgrades install it at start-up.
struct UpgradePopupState {
    virtual ~UpgradePopupState() = default;
    virtual bool ConvertCoinToGemOpen() = 0;
    virtual bool UpgradeOpen() = 0;
};
