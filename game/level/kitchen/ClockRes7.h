#pragma once
// Restaurant 7's clocks: the meat and red-cabbage pans, the oven that fills storage slots 3 to 5
// with toast, and the fruit machine with its portions.
#include "level/kitchen/ClockBase.h"

class ClockRes7 : public ClockBase {
public:
    void SetData() override;
    void Cooking() override;
    void CookingBurn() override;
    void GetFood() override;
};
