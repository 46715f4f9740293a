#pragma once
// Restaurant 5's stations: duck and fish pans and their ingredients, four side toppings, the
// drink counter and the macaron machine. Duck plates are storage 0 to 2, fish plates 3 to 5.
#include "level/kitchen/ItemClickResKinds.h"

class ItemClickRes5 : public ItemClickResKinds {
public:
    void RestaurantAction() override;
    StationRule Rule() const override;

    void CheckPanMeat();
    void CheckPanSteak();
    void GetMeat();
    void GetSteak();

    // Fixed places of restaurant 5's kitchen in the level's lists.
    static constexpr int MacaronMachine = 6;
    static constexpr int FirstDuckPan = 8;
    static constexpr int FirstFishPan = 11;
    static constexpr int FirstDuckPlate = 0;
    static constexpr int FirstFishPlate = 3;
};
