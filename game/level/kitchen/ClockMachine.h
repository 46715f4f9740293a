#pragma once
// A portion machine of the generic restaurants: works for the generic fourth cook time, then puts
// as many portions into its slots as its level allows and hides its clock.
#include "level/kitchen/ClockBase.h"

class ClockMachine : public ClockBase {
public:
    int IdMachine = 0;
    int IdFood = 0;

    void SetData() override;
    void Cooking() override;
    int GetIndexUpgrade(int idItem) const;

protected:
    bool ConfigureKind(const engine::Json& props, std::vector<std::string>& handled, std::string& error) override;
};
