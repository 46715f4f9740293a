#pragma once
// What one reward from outside the game (a mail gift, an event's prize) may give of each thing,
// and the saturating sums that keep every counter within its range whatever is added to it.
#include <climits>
#include <string_view>

namespace RewardBounds {

enum class Thing { UnlimitedHeartMinutes, Boosters, Hearts, Coins, Gems, Keys, Cards, TimedBoosterSeconds };

// Above anything a table of the game gives at once: 30 days of unlimited hearts or of a timed
// booster, a thousand boosters, keys or cards, ten million coins, a hundred thousand gems.
constexpr int MaxOne(Thing thing) {
    switch (thing) {
        case Thing::UnlimitedHeartMinutes: return 30 * 24 * 60;
        case Thing::TimedBoosterSeconds: return 30 * 24 * 3600;
        case Thing::Boosters: return 1000;
        case Thing::Hearts: return 100;
        case Thing::Coins: return 10000000;
        case Thing::Gems: return 100000;
        case Thing::Keys: return 1000;
        case Thing::Cards: return 1000;
    }
    return 0;
}

// The longest spell of unlimited hearts the store keeps, in minutes: a year.
constexpr int MaxUnlimitedHeartMinutes = 365 * 24 * 60;

// a + b, held within [low, high].
constexpr int Add(int a, int b, int low = 0, int high = INT_MAX) {
    const long long sum = static_cast<long long>(a) + b;
    return sum < low ? low : sum > high ? high : static_cast<int>(sum);
}

// True when `quantity` of `thing` is a reward the game takes; otherwise one log line naming
// `source` and false: a negative or zero amount, or one past what a table could give.
bool Accept(Thing thing, long long quantity, std::string_view source);

}  // namespace RewardBounds
