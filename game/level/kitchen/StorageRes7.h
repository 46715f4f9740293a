#pragma once
// Restaurant 7's waiting plate: meat and toast from their templates, sides through the composer.
#include "level/kitchen/StorageResTemplated.h"

class StorageRes7 : public StorageResTemplated {
public:
    void InitFoodStorage(int ID) override;
};
