#pragma once
// Restaurant 8's clocks: the pizza oven the station serves from, the item-3 machine that fills
// storage slots 3 to 5, and the cannoli machine with its portions.
#include "level/kitchen/ClockBase.h"

class ConfigFoodRes8;

class ClockRes8 : public ClockBase {
public:
    engine::Handle<engine::SkeletonGraphic> ObjPan;
    engine::Handle<ConfigFoodRes8> ConfigFood;

    void SetData() override;
    void Cooking() override;
    void CookingBurn() override;
    void GetFood() override;

    void Awake() override;

protected:
    bool ConfigureKind(const engine::Json& props, std::vector<std::string>& handled, std::string& error) override;

private:
    void PlayBoth(const std::string& name, float speed = 1.f);
    std::string panPath_, configFoodPath_;
};
