#pragma once
// Restaurant 7's stations: meat pans, red-cabbage pans whose cabbage goes onto meat, two meat
// toppings, the oven whose toast fills the toast plates, two toast toppings, the drink counter
// and the fruit machine. Meat plates are storage 0 to 2, toast plates 3 to 5.
#include "level/kitchen/ItemClickResKinds.h"

class ItemClickRes7 : public ItemClickResKinds {
public:
    void RestaurantAction() override;
    StationRule Rule() const override;

    void CheckPanMeat();
    void CheckPanRedCabbage();
    void GetMeat();
    void GetRedCabbage();

    // Fixed places of restaurant 7's kitchen in the level's lists.
    static constexpr int Oven = 1;
    static constexpr int FruitMachine = 7;
    static constexpr int FirstMeatPan = 9;
    static constexpr int FirstRedCabbagePan = 12;
    static constexpr int FirstMeatPlate = 0;
    static constexpr int FirstToastPlate = 3;
};
