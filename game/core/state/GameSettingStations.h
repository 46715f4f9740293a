#pragma once
// The upgrade level (1 to 3) of every kitchen item, by the names the stations, clocks and dish images
// use: one per item of restaurants 1 to 7 and eighteen for the current restaurant. A read gives
// what the restaurant's upgrade store holds now (the store's side keeps the answers until an
// upgrade record changes). Writes here change nothing.

// One item's live upgrade level; restaurant 0 means the current GameSetting::IDRestaurant.
class StationUpgradeLevel {
public:
    constexpr StationUpgradeLevel(int restaurant, int item) : restaurant_(restaurant), item_(item) {}
    StationUpgradeLevel(const StationUpgradeLevel&) = delete;
    StationUpgradeLevel& operator=(const StationUpgradeLevel&) = delete;

    // 1 for an item never upgraded (or before the player data exists), at most 3.
    int get() const;
    void set(int) const {}
    operator int() const { return get(); }
    const StationUpgradeLevel& operator=(int) const { return *this; }

    int restaurant() const { return restaurant_; }
    int item() const { return item_; }

private:
    int restaurant_;
    int item_;
};

struct GameSettingStations {
    // Restaurant 1.
    static inline const StationUpgradeLevel DonutMachine_Juice_Up{1, 1}, Pan_Donut_Up{1, 2}, DonutJuice_Up{1, 3}, Donut_Up{1, 4},
        Socola_Up{1, 5}, Hat1_Up{1, 6}, Kemdau_Up{1, 7}, Hat2_Up{1, 8}, Res1_Storage_Up{1, 9};
    // Restaurant 2.
    static inline const StationUpgradeLevel Res2_Machine_Juice_Up{2, 1}, Pan_Egg_Up{2, 2}, Pan_Flour_Up{2, 3},
        Res2_MachineYogurt_Up{2, 4}, Res2_Juice_Up{2, 5}, Res2_Egg_Up{2, 6}, Res2_Bread_Up{2, 7}, Res2_Meat_Up{2, 8},
        Res2_Flour_Up{2, 9}, Res2_Sauce_Up{2, 10}, Res2_Fruit_Up{2, 11}, Res2_Yogurt_Up{2, 12}, Res2_Storage1_Up{2, 13},
        Res2_Storage2_Up{2, 14};
    // Restaurant 3.
    static inline const StationUpgradeLevel Res3_MachineJuice_Up{3, 1}, Pan_Crab_Up{3, 2}, Pan_Lobster_Up{3, 3},
        Pan_Cream_Up{3, 4}, Crab_Up{3, 5}, Crab_Vege_Up{3, 6}, Crab_Sauce_Up{3, 7}, Lobster_Up{3, 8}, Lobster_Lemon_Up{3, 9},
        Lobster_Sauce_Up{3, 10}, Cream_Up{3, 11}, Cream_Socola_Up{3, 12}, Cream_Cherry_Up{3, 13}, Res3_Juice_Up{3, 14},
        Res3_Storage1_Up{3, 15}, Res3_Storage2_Up{3, 16};
    // Restaurant 4.
    static inline const StationUpgradeLevel Res4_JuiceMachine_Up{4, 1}, Res4_BurgerPan_Up{4, 2}, Res4_HotdogPan_Up{4, 3},
        Res4_PotoFryer_Up{4, 4}, Res4_Juice_Up{4, 5}, Res4_BunBurrger_Up{4, 6}, Res4_Meat_Up{4, 7}, Res4_Tomato_Up{4, 8},
        Res4_VegetableB_Up{4, 9}, Res4_BunHot_Up{4, 10}, Res4_HotDog_Up{4, 11}, Res4_VegetableH_Up{4, 12},
        Res4_Ketchup_Up{4, 13}, Res4_Potato_Up{4, 14}, Res4_PlateBurger_Up{4, 15}, Res4_PlateHotdog_Up{4, 16};
    // Restaurant 5.
    static inline const StationUpgradeLevel Res5_JuiceMachine_Up{5, 1}, Res5_FishPan_Up{5, 2}, Res5_DuckPan_Up{5, 3},
        Res5_MacaronMachine_Up{5, 4}, Res5_PlateDuck_Up{5, 5}, Res5_PlateFish_Up{5, 6}, Res5_Juice_Up{5, 7},
        Res5_Duck_Up{5, 8}, Res5_Potatoes_Up{5, 9}, Res5_Bean_Up{5, 10}, Res5_Fish_Up{5, 11}, Res5_Avocado_Up{5, 12},
        Res5_Caviar_Up{5, 13}, Res5_Macaron_Up{5, 14};
    // Restaurant 6.
    static inline const StationUpgradeLevel Res6_JuiceMachine_Up{6, 1}, Res6_BreadPan_Up{6, 2}, Res6_EggPan_Up{6, 3},
        Res6_CakeMachine_Up{6, 4}, Res6_FoodCook_Up{6, 5}, Res6_PlateBread_Up{6, 6}, Res6_PlateEgg_Up{6, 7},
        Res6_Juice_Up{6, 8}, Res6_Egg_Up{6, 9}, Res6_Olive_Up{6, 10}, Res6_Tomato_Up{6, 11}, Res6_Bread_Up{6, 12},
        Res6_Cheese_Up{6, 13}, Res6_Meat_Up{6, 14}, Res6_Cake_Up{6, 15}, Res6_kemdau_Up{6, 16}, Res6_Socola_Up{6, 17};
    // Restaurant 7.
    static inline const StationUpgradeLevel Res7_JuiceMachine_Up{7, 1}, Res7_MeatPan_Up{7, 2}, Res7_RedCabbagePan_Up{7, 3},
        Res7_FruitMachine_Up{7, 4}, Res7_Owen_Up{7, 5}, Res7_PlateMeat_Up{7, 6}, Res7_PlateToas_Up{7, 7},
        Res7_Juice_Up{7, 8}, Res7_Meat_Up{7, 9}, Res7_RedCabbage_Up{7, 10}, Res7_Broccoli_Up{7, 11},
        Res7_Dumplings_Up{7, 12}, Res7_Fruits_Up{7, 13}, Res7_Bread_Up{7, 14}, Res7_Sausage_Up{7, 15},
        Res7_Cheese_Up{7, 16};
    // The current restaurant, for restaurant 8 and later.
    static inline const StationUpgradeLevel Res_Item1_Up{0, 1}, Res_Item2_Up{0, 2}, Res_Item3_Up{0, 3}, Res_Item4_Up{0, 4},
        Res_Item5_Up{0, 5}, Res_Item6_Up{0, 6}, Res_Item7_Up{0, 7}, Res_Item8_Up{0, 8}, Res_Item9_Up{0, 9},
        Res_Item10_Up{0, 10}, Res_Item11_Up{0, 11}, Res_Item12_Up{0, 12}, Res_Item13_Up{0, 13}, Res_Item14_Up{0, 14},
        Res_Item15_Up{0, 15}, Res_Item16_Up{0, 16}, Res_Item17_Up{0, 17}, Res_Item18_Up{0, 18};
};
