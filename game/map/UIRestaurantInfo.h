#pragma once
// The restaurant information and unlock popup; so far it only names the restaurant it was opened for.
#include "engine/core/Component.h"

class UIRestaurantInfo : public engine::Behaviour {
public:
    // Fills the popup for restaurant `id`.
    void OnSetData(int id);

    int idRestaurant = 0;
};
