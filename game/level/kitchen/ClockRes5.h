#pragma once
// Restaurant 5's clocks: the duck and fish pans and the macaron machine.
#include "level/kitchen/ClockBase.h"

class ClockRes5 : public ClockBase {
public:
    void SetData() override;
    void Cooking() override;
    void CookingBurn() override;
    void GetFood() override;
};
