#pragma once
// The food-fest popup; so far only whether one is live, so opening it again shows the live one.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class FoodFestController : public engine::Behaviour {
public:
    // The live one, shown or hidden; null once it is destroyed.
    static FoodFestController* Instance() { return instance_.get(); }

protected:
    void Awake() override { instance_ = engine::Handle<FoodFestController>(this); }

private:
    static inline engine::Handle<FoodFestController> instance_;
};
