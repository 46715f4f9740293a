#pragma once
// The storage slot of the restaurants drawn from their content: the base dish comes from a named
// object template of the restaurant, and toppings redraw it through the dish's composer.
#include <string>

#include "level/kitchen/StorageBase.h"

class StorageRes : public StorageBase {
public:
    std::string nameFood;
    int idInit = 0;

    void InitFoodStorage(int ID) override;

    // The composer's value for food id `id`: n - 1 up to 12, n itself from 13, and 12 (no food)
    // for the bare dish 0.
    static int IdFoodValue(int id);

protected:
    bool ConfigureOwn(const engine::Json& props, std::string& error) override;
    std::vector<std::string_view> OwnKeys() const override { return {"nameFood", "idInit"}; }
};
