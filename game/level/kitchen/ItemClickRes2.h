#pragma once
// Restaurant 2's stations: egg and flour pans with their ingredients and two toppings each, the
// drink cups, the yogurt machine and its tray, and the recycle bin the trashed food goes to.
#include "level/kitchen/ItemClickBase.h"

class ItemClickRes2 : public ItemClickBase {
public:
    // Positions in the level's station list.
    static constexpr int FirstEggPan = 1, FirstFlourPan = 4, YogurtMachine = 13, RecycleBin = 14;

    void RestaurantAction() override;
    StationRule Rule() const override;

    void GetEgg();
    void GetFlour();
    void CheckPanEgg();
    void CheckPanFlour();
    // Returns the flour station's art to its idle animation 2.333 s after a tap.
    engine::Routine AnimIdle(int level);
};
