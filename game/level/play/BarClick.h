#pragma once
// One counter seat of a level (0 to 3 from left to right): the customer seated there and whether
// the seat is reserved. Customers lock, fill and free seats themselves.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CustomerObject;

class BarClick : public engine::Behaviour {
public:
    BarClick() { receivesFrameCalls_ = false; }

    engine::Handle<CustomerObject> ObjCustomerCurrent;
    bool IsLock = false;
    int typeBar = 0;

    bool Configure(const engine::Json& props, std::string& error) override;
};
