#pragma once
// Restaurant 4's clocks: the burger and hot-dog pans and the potato fryer.
#include "level/kitchen/ClockBase.h"

class ClockRes4 : public ClockBase {
public:
    void SetData() override;
    void Cooking() override;
    void CookingBurn() override;
    void GetFood() override;
};
