#pragma once
// Restaurant 6's stations: bread and egg pans with their ingredients and toppings, the meat
// machine whose meat goes onto bread, the drink counter, and the cake machine with its counter
// and two creams. Bread plates are storage 0 to 2, egg plates 3 to 5, cake cups 6 to 8.
#include "level/kitchen/ItemClickResKinds.h"

class ItemClickRes6 : public ItemClickResKinds {
public:
    void RestaurantAction() override;
    StationRule Rule() const override;

    void CheckPanBread();
    void CheckPanEgg();
    void GetBread();
    void GetEgg();

    // Fixed places of restaurant 6's kitchen in the level's lists.
    static constexpr int MeatMachine = 3;
    static constexpr int FirstBreadPan = 8;
    static constexpr int FirstEggPan = 11;
    static constexpr int CakeMachine = 14;
    static constexpr int FirstBreadPlate = 0;
    static constexpr int FirstEggPlate = 3;
    static constexpr int FirstCakeCup = 6;

    // A cake is both a product of the cake machine and a full cake cup: serving it either way
    // must take it from both, or the same cake is paid twice.
    static void ClearCakeCup(int k);
    static void ClearCakeProduct(int k);

private:
    void MeatOntoBread();
    // Serves the first waiting cake a seated customer wants, as the dish its cup holds, and
    // takes it from both the machine and the cup.
    void CakeCounter();
    void Cream(int id);
};
