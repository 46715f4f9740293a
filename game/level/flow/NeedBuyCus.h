#pragma once
// The more-customers rescue of a customer level: three more customers for a booster 7, the table's
// number for a free rescue by advertisement.
#include "level/flow/RescuePopup.h"

class NeedBuyCus : public RescuePopupOf<NeedBuyCus> {
public:
    // The popup while it is active.
    static NeedBuyCus* intance() { return Open(); }

protected:
    const Kind& kind() const override;
    void FillLabels() override;
    bool ApplyBoosterRescue() override;
    bool ApplyFreeRescue(int reward) override;
};
