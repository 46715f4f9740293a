#pragma once
// What the weekly gift tells screens above it once its reward is in; installed at start-up by
// the tier that owns them.
struct WeeklyGiftHooks {
    virtual ~WeeklyGiftHooks() = default;
    // The open shop re-reads its notice marks.
    virtual void CheckShopNotice() = 0;
    // The open upgrade info blurs what is behind it again.
    virtual void BlurUpgradeInfo() = 0;
};
