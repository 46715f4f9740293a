#pragma once
// Restaurant 3's stations: crab and lobster pans with their ingredients and two toppings each, the
// drink cups, the cream machine that fills its own plates and the cream's two toppings.
#include "level/kitchen/ItemClickBase.h"

class ItemClickRes3 : public ItemClickBase {
public:
    static constexpr int FirstCrabPan = 1, FirstLobsterPan = 4, CreamMachine = 13;

    void RestaurantAction() override;
    StationRule Rule() const override;

    void GetLobster();
    void GetSquid();
    void CheckPanLobster();
    void CheckPanSquid();
};
