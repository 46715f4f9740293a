#pragma once
// Which effect spots of the kitchen celebrate each freshly upgraded item, restaurant by restaurant:
// the first level of a restaurant after an upgrade shows its effects once and lowers its flag.
#include <vector>

namespace engine {
class GameObject;
}

struct UpgradeEffects {
    // Plays one effect spot: it shows for a moment and hides itself again.
    static void Show(engine::GameObject* spot);
    // The effect indices of `restaurant`'s raised flags, in the table's order; the flags are lowered.
    static std::vector<int> Take(int restaurant);
};
