#pragma once
// Restaurant 4's waiting plate: burgers drawn as one picture by bun level and filling, hot dogs
// built from their parts (bun, sausage, vegetables, sauce).
#include "level/kitchen/StorageBase.h"

class StorageRes4 : public StorageBase {
public:
    engine::Handle<engine::Image> BunHotDog, Vege, Sausage, Sauce, BunHogDog1, Vege2;

    void InitFoodStorage(int ID) override;

protected:
    bool ConfigureOwn(const engine::Json& props, std::string& error) override;
    std::vector<std::string_view> OwnKeys() const override {
        return {"BunHotDog", "Vege", "Sausage", "Sauce", "BunHogDog1", "Vege2"};
    }
    void BindOwn() override;

private:
    void Burger(const std::string& picture);
    void HotDog(std::initializer_list<engine::Image*> shown);
    std::string paths_[6];
};
