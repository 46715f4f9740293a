#pragma once
// A station of the restaurants without station classes of their own, configured in the template:
// a machine to start, a main food whose pans it fills, or a tray serving a machine's portions or
// a drink machine's cups.
#include <string>
#include <vector>

#include "level/kitchen/ItemClickBase.h"

class ItemClickRes : public ItemClickBase {
public:
    std::vector<engine::Handle<ItemClickBase>> lstItemPanMainFood;
    int idItemCheckUpgrade = 0;
    int idFoodServe = 0;
    int typeJuice = 0;
    int idItemDrink = 0;
    std::string PreNameJuiceEmty;

    void RestaurantAction() override;
    StationRule Rule() const override;
    // Plays the main food's "active" animation once.
    void AnimationMainFood();
    // Starts the first free pan of the main food.
    void CheckPan();

protected:
    bool ConfigureOwn(const engine::Json& props, std::string& error) override;
    std::vector<std::string_view> OwnKeys() const override {
        return {"lstItemPanMainFood", "idItemCheckUpgrade", "idFoodServe", "typeJuice", "idItemDrink", "PreNameJuiceEmty"};
    }
    void BindOwn() override;

private:
    void StartMachine();
    void ServePortion(bool drink, int count);
    void ServeOwnCup(int count);
    std::vector<std::string> panPaths_;
};
