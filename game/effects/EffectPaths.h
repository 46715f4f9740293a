#pragma once
// What the pick-up flights share: the named paths the scenes place (an object whose children are
// the points, in order) and the bump of the counter an item lands on.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

struct EffectPaths {
    // World positions of the points of the path named `name`; empty, with one log line naming
    // `who`, when the scene has no such path.
    static std::vector<engine::Vec3> Points(const std::string& name, const std::string& who);
    // The counter swells to 1.5 in 0.3 s and, half a second later, back to 1 in 0.3 s.
    static void Bump(engine::GameObject* counter);
    // The level top bar's coin icon bumps, when there is a level top bar.
    static void BumpTopBarCoins();
};
