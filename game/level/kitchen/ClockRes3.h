#pragma once
// Restaurant 3's clocks: the crab and lobster pans, the cream machine that fills storage slots 6
// to 8, and the drink place that fills one cup.
#include "level/kitchen/ClockBase.h"

class ClockRes3 : public ClockBase {
public:
    void SetData() override;
    void Cooking() override;
    void CookingBurn() override;
    void GetFood() override;
};
