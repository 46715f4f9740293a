#pragma once
// Restaurant 2's clocks: the egg pan, the flour (pancake) pan and the yogurt machine with its
// cream dispensers.
#include "level/kitchen/ClockBase.h"

class ClockRes2 : public ClockBase {
public:
    std::vector<engine::Handle<engine::SkeletonGraphic>> animCream;

    void SetData() override;
    void Cooking() override;
    void CookingBurn() override;
    void GetFood() override;

    void Awake() override;

protected:
    bool ConfigureKind(const engine::Json& props, std::vector<std::string>& handled, std::string& error) override;

private:
    engine::Routine FlourRoutine();
    std::vector<std::string> creamPaths_;
};
