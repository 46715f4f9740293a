#pragma once
// Restaurant 8's pizza slots and meat plates: a tap on an empty pizza slot lays a plain dough, a
// topped pizza goes into the first free oven, and a quick second tap throws a pizza away. A tap
// anywhere else in the kitchen cancels a pending first tap here.
#include <any>

#include "level/kitchen/StorageResTemplated.h"

class StorageRes8 : public StorageResTemplated {
public:
    void OnEnable() override;
    void OnDestroy() override;

    void InitFoodStorage(int ID) override;
    void OnClickServe() override;
    // The pizza slot's tap.
    void CookPizza();
    // Moves the slot's pizza into the first free oven in use.
    void CheckPanPizza();
    void ResetClick(engine::GameObject* sender);

private:
    bool listeningReset_ = false;
};
