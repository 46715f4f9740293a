#pragma once
// Restaurant 6's clocks: the bread and egg pans (voiced by the second and first groups, the other
// way round from the other restaurants), the cake machine and the meat cutter.
#include "level/kitchen/ClockBase.h"

class ClockRes6 : public ClockBase {
public:
    void SetData() override;
    void Cooking() override;
    void CookingBurn() override;
    void GetFood() override;

private:
    engine::SkeletonGraphic* CutterSkeleton() const;
};
