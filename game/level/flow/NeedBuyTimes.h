#pragma once
// The more-time rescue of a timed level: 30 more seconds for a booster 8, the table's seconds for a
// free rescue by advertisement.
#include "level/flow/RescuePopup.h"

class NeedBuyTimes : public RescuePopupOf<NeedBuyTimes> {
public:
    static NeedBuyTimes* intance() { return Open(); }

protected:
    const Kind& kind() const override;
    void FillLabels() override;
    void OnGemsShort(int gems) override;
    bool ApplyBoosterRescue() override;
    bool ApplyFreeRescue(int reward) override;

private:
    bool Resume(int seconds);
};
