#pragma once
// Restaurant 6's waiting plate: bread and egg from their templates, toppings through the composer,
// and the two cream cakes drawn as single pictures by their cake and topping levels.
#include "level/kitchen/StorageResTemplated.h"

class StorageRes6 : public StorageResTemplated {
public:
    void InitFoodStorage(int ID) override;
    // A served or trashed cake cup also gives up the cake machine's product it stands for.
    void ServerDone() override;
};
