#pragma once
// The more-time rescue of a timed level: 30 more seconds for a booster 8, the table's seconds for a
// free rescue by advertisement.
#include "level/flow/RescuePopup.h"

class NeedBuyTimes : public RescuePopup {
public:
    static NeedBuyTimes* intance() { return intance_.get(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    const Kind& kind() const override;
    int Price() const override;
    bool& NeedFlag() const override;
    void FillLabels() override;
    void OnGemsShort(int gems) override;
    bool ApplyBoosterRescue() override;
    bool ApplyFreeRescue(int reward) override;
    void LoseLevel() override;

private:
    bool Resume(int seconds);
    static inline engine::Handle<NeedBuyTimes> intance_;
};
