#pragma once
// The one random generator of the whole game; seeding it makes a headless run reproducible.
// Main thread only. Until seeded it starts from std::random_device.
#include <cstdint>
#include <random>

namespace engine {

struct Random {
    static void Seed(uint64_t seed);
    // The last seed given, or one drawn from std::random_device until then; effects that must not
    // take draws from the game's sequence seed their own generators from it.
    static uint64_t SeedValue();
    // [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends reachable.
    static float Range(float min, float max);
    // [0, 1], both ends reachable.
    static float Value();
    static std::mt19937_64& Generator();
};

}  // namespace engine
