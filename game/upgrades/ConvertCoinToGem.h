#pragma once
// The not-enough-coins popup that offers the missing coins for gems; so far it only keeps what it
// was opened with.
#include "engine/core/Component.h"

class ConvertCoinToGem : public engine::Behaviour {
public:
    // id 1: the confirm button pays an upgrade; id 3: a spin.
    void OnConvert(int totalCoin, int totalGem, int id);

    int coins = 0, gems = 0, idConvert = 0;
};
