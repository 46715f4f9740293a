#pragma once
// Every station of restaurant 1: the four donut pans, the dough, the four topping bins and the
// drink machine.
#include "level/kitchen/ItemClickBase.h"

class ItemClickDonut : public ItemClickBase {
public:
    void RestaurantAction() override;
    StationRule Rule() const override;

    // Starts the first free donut pan (two pans until the frying station is upgraded).
    void OpenPanDonut();
    // Moves this pan's done donut to the first empty waiting plate.
    void GetDonut();

    // The fixed places of restaurant 1's kitchen in the level's lists.
    static constexpr int DrinkMachine = 0;
    static constexpr int FirstPan = 1;
    static constexpr int RecycleBin = 10;
    static constexpr int FirstStorage = 0;

private:
    void ToppingTap(std::initializer_list<std::pair<int, int>> sourceToTarget);
    void ServeDrink();
};
