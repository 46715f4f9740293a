#pragma once
// What every dish object carries to draw itself: the dish it shows and the three steps a composer
// overrides (store and draw, draw, hide). The restaurants' composers build on it.
#include "engine/core/Component.h"

class ConfigFoodBase : public engine::Behaviour {
public:
    ConfigFoodBase() { receivesFrameCalls_ = false; }

    int _idFood = 0;

    // Stores `id` and draws it.
    virtual void SetFood(int id) {
        _idFood = id;
        Config();
    }
    // Draws `_idFood`.
    virtual void Config() {}
    // Hides the dish's layers.
    virtual void ResetFood() {}
};
