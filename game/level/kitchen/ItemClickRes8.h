#pragma once
// Restaurant 8's stations: the three pizza ovens, dough, sauce and four pizza toppings on the
// pizza slots (storage 0 to 2), the drink counter, the meat machine with two meat toppings on the
// meat plates (storage 3 to 5), and the cannoli machine with its counter.
#include "level/kitchen/ItemClickBase.h"

class StorageBase;

class ItemClickRes8 : public ItemClickBase {
public:
    // A second double-tap window, only for throwing away a finished pizza nobody took.
    bool onClickDone = false;
    float delayDone = 0.5f;
    float timeClickDone = 0.f;

    void RestaurantAction() override;
    StationRule Rule() const override;

    // Offers the oven's finished pizza to the seated customers; the helping hand calls it too.
    void ServerFood();
    // The dough step: a plain dough onto the first empty pizza slot in use.
    void GetBot();
    bool CheckStorageToShowHand(StorageBase* slot);
    bool CheckStorageToShowHandFullFalse(StorageBase* slot);
    void SetAutoHand();

    // The pizza topping table: pizza id -> the id topping station `topping` (1 to 4) makes of it.
    static int ToppedPizza(int id, int topping);

    static constexpr int DoughStation = 6;
    static constexpr int SauceStation = 7;
    static constexpr int FirstMeatPlate = 3;

private:
    void Oven();
    void TrashOven();
    void OvenServed();
    void Sauce();
    void PizzaTopping(int topping);
    void DrinkCounter();
    void CannoliCounter();
    void MeatTopping(const std::map<int, int>& table);
    int OvenFood() const;
    static int PizzaSlots();
};
