/*
 * Checks the engine's random source for repeatable sequences, bounds, empty ranges and even
 * spread. The generator is static state behind Random, so the tests whose outcome depends on the
 * numbers drawn seed it first. With a fixed seed, even the statistical checks give the same result
 * on each run.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "engine/platform/Random.h"

using engine::Random;

namespace {

// Interleaves the three kinds of draw, so a kind that kept state outside the seed would spoil the
// comparison. A count of 200 gives 600 values.
std::vector<double> MixedDraws(int count) {
    std::vector<double> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(Random::Range(0, 1000));
        draws.push_back(Random::Range(-5.f, 5.f));
        draws.push_back(Random::Value());
    }
    return draws;
}

}  // namespace

TEST(RandomSeed, SameSeedRepeatsTheSequence) {
    Random::Seed(1234);
    auto first = MixedDraws(200);
    Random::Seed(1234);
    auto second = MixedDraws(200);
    EXPECT_EQ(first, second);
    Random::Seed(1235);
    EXPECT_NE(MixedDraws(200), first);
}

TEST(RandomSeed, GeneratorIsTheSameStream) {
    Random::Seed(77);
    uint64_t direct = Random::Generator()();
    Random::Seed(77);
    EXPECT_EQ(Random::Generator()(), direct);
}

TEST(RandomRange, IntegersStayInsideHalfOpenBounds) {
    Random::Seed(5);
    struct Bounds { int min, max; };
    // Bounds{0, 1} leaves 0 as the only legal value, and INT_MIN to INT_MAX spans 4294967295, more
    // than an int holds.
    for (Bounds b : {Bounds{0, 1}, Bounds{-3, 3}, Bounds{10, 13}, Bounds{INT_MIN, INT_MAX}, Bounds{INT_MAX - 2, INT_MAX}}) {
        bool sawMin = false, sawMaxMinusOne = false;
        for (int i = 0; i < 5000; ++i) {
            int value = Random::Range(b.min, b.max);
            ASSERT_GE(value, b.min);
            ASSERT_LT(value, b.max);
            sawMin |= value == b.min;
            sawMaxMinusOne |= value == b.max - 1;
        }
        // Widened to 64 bits because INT_MAX - INT_MIN overflows int. Only ranges of at most six
        // values are sure enough to hit both ends in 5000 draws.
        if (int64_t(b.max) - b.min <= 6) {
            EXPECT_TRUE(sawMin) << b.min;
            EXPECT_TRUE(sawMaxMinusOne) << b.max;
        }
    }
}

TEST(RandomRange, EmptyRangeGivesTheMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Reversed bounds count as empty too and give the first argument.
    EXPECT_EQ(Random::Range(7, 2), 7);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomRange, IntegersAreEvenlySpread) {
    Random::Seed(99);
    std::array<int, 6> counts{};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[Random::Range(0, 6)];
    for (int count : counts) {
        // The expected count is 60000 / 6 = 10000, so each face must land between 9500 and 10500.
        EXPECT_GT(count, draws / 6 * 0.95);
        EXPECT_LT(count, draws / 6 * 1.05);
    }
}

TEST(RandomRange, FloatsAndValueStayInsideClosedBounds) {
    Random::Seed(3);
    // Each starts at the opposite end of the range, so the draws pull it to the real extreme.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float r = Random::Range(-2.f, 3.f);
        ASSERT_GE(r, -2.f);
        ASSERT_LE(r, 3.f);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}
