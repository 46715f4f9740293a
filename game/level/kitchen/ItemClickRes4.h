#pragma once
// Restaurant 4's stations: burgers and hot dogs cooked in pans and served on plates that must be
// laid in their slots first (a missing plate calls the hint hand), their toppings, the drink cups
// and the potato fryer with its portions.
#include "level/kitchen/ItemClickBase.h"

class ItemClickRes4 : public ItemClickBase {
public:
    static constexpr int FirstBurgerPan = 0, FirstHotDogPan = 3, PotatoFryer = 12, BurgerPlateHint = 13,
                         HotDogPlateHint = 14;
    static constexpr int BurgerPlate = 0, HotDogPlate = -1;

    void RestaurantAction() override;
    StationRule Rule() const override;

    void GetBurger();
    void GetHotDog();
    void CheckPanBurger();
    void CheckPanHotDog();
};
