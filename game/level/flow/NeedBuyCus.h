#pragma once
// The more-customers rescue of a customer level: three more customers for a booster 7, the table's
// number for a free rescue by advertisement.
#include "level/flow/RescuePopup.h"

class NeedBuyCus : public RescuePopup {
public:
    // The popup while it is active.
    static NeedBuyCus* intance() { return intance_.get(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    const Kind& kind() const override;
    int Price() const override;
    bool& NeedFlag() const override;
    void FillLabels() override;
    bool ApplyBoosterRescue() override;
    bool ApplyFreeRescue(int reward) override;
    void LoseLevel() override;

private:
    static inline engine::Handle<NeedBuyCus> intance_;
};
