#pragma once
// Spaces a horizontal row of reward cells by how many there are, so three to five wide cells
// overlap into the row's width.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class HorizontalLayoutGroup;
}

class AdjustItemRewardLayout : public engine::Behaviour {
public:
    AdjustItemRewardLayout() { receivesFrameCalls_ = false; }

    // The row: the layout group on this object or, failing that, the first one below it.
    engine::Handle<engine::HorizontalLayoutGroup> itemRewardAP2020Group;

    void AdjustLayout();
    static float SpacingFor(int cells);

    void Start() override { AdjustLayout(); }
};
