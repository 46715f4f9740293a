#pragma once
// The keep-playing reminder when only the food festival is at stake: giving up now steps the
// festival score back to the last target reached.
#include "level/flow/DontGiveUp.h"

class DontGiveUpFF : public DontGiveUp {
public:
    void OnEnable() override;
};
