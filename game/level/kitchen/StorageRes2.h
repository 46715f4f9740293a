#pragma once
// Restaurant 2's waiting plate: egg and pancake dishes through its composer; thrown-away food goes
// to restaurant 2's recycle bin.
#include "level/kitchen/StorageBase.h"

class StorageRes2 : public StorageBase {
public:
    void CheckRemoveFood(std::function<void()> callBack) override;
    void InitFoodStorage(int ID) override;
    void ServerDone() override;
};
