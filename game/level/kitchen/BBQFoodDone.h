#pragma once
// A picture of grilled meat or shrimp that takes the done art of its kind when shown.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

class BBQFoodDone : public engine::Behaviour {
public:
    enum class FoodDone : int { Meat1 = 0, Meat2, Meat3, Meat4, Shirmp1, Shirmp2, Shirmp3 };

    BBQFoodDone() { receivesFrameCalls_ = false; }

    engine::Handle<engine::Image> ImgItem;
    FoodDone _foodInfo = FoodDone::Meat1;

    void OnEnable() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string imgPath_;
};

// A drink picture that shows the full glass when told.
class CreateSoda : public engine::Behaviour {
public:
    CreateSoda() { receivesFrameCalls_ = false; }

    engine::Handle<engine::Image> ImgProduct;
    bool isFull = false;

    void Awake() override;
    void InitSoda();
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string imgPath_;
};
