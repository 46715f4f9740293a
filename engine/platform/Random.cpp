/*
 * Draws game randomness from one process-wide 64-bit Mersenne Twister, so a sequence repeats only
 * when the same calls follow the same seed in the same order.
 */
#include "engine/platform/Random.h"

namespace engine {
namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seeds{device(), device(), device(), device()};
        return std::mt19937_64(seeds);
    }();
    return engine;
}

// Until Seed runs, this value is drawn apart from the generator's own seeds, so it does not replay
// the current sequence.
uint64_t& LastSeed() {
    static uint64_t seed = [] {
        std::random_device device;
        return (uint64_t(device()) << 32) ^ device();
    }();
    return seed;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    Engine().seed(seed);
    LastSeed() = seed;
}

uint64_t Random::SeedValue() { return LastSeed(); }

std::mt19937_64& Random::Generator() { return Engine(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Own mapping instead of uniform_int_distribution, whose output differs between standard
    // libraries; rejection keeps it unbiased.
    const uint64_t span = static_cast<uint64_t>(int64_t(maxExclusive) - int64_t(minInclusive));
    // The largest multiple of span that fits, so each remainder is equally likely. Range(3, 8) has
    // span 5, and a draw of 12 gives 12 % 5 = 2, hence 5.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do {
        draw = Engine()();
    } while (draw >= limit);
    return static_cast<int>(int64_t(minInclusive) + static_cast<int64_t>(draw % span));
}

float Random::Value() {
    constexpr uint64_t Steps = (uint64_t(1) << 24) - 1;  // 24 bits: every step is exact in a float
    return static_cast<float>(Engine()() >> 40) / static_cast<float>(Steps);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
