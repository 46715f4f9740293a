#pragma once
// The small gem shop that offers the pack covering the gems a player lacks; so far it only keeps
// the amount it was asked to cover.
#include "engine/core/Component.h"

class ShopAI : public engine::Behaviour {
public:
    void CheckShowPack(int gems) { gemsNeeded = gems; }

    int gemsNeeded = 0;
};
