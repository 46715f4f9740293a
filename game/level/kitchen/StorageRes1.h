#pragma once
// Restaurant 1's waiting plate: shows a plain or topped donut through its dish composer, and
// sends thrown-away donuts to the recycle bin.
#include "level/kitchen/StorageBase.h"

class StorageRes1 : public StorageBase {
public:
    void CheckRemoveFood(std::function<void()> callBack) override;
    void InitFoodStorage(int ID) override;
    void ServerDone() override;
};
