#pragma once
// Restaurant 5's waiting plate: duck and fish from their templates, sides through the composer.
#include "level/kitchen/StorageResTemplated.h"

class StorageRes5 : public StorageResTemplated {
public:
    void InitFoodStorage(int ID) override;
};
