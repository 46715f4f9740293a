/*
 * Screens reward amounts against the limits of MaxOne and words the refusal for the log.
 */
#include "core/constants/RewardBounds.h"

#include <string>

#include "engine/platform/Log.h"

namespace RewardBounds {

namespace {

const char* Name(Thing thing) {
    switch (thing) {
        case Thing::UnlimitedHeartMinutes: return "minutes of unlimited hearts";
        case Thing::TimedBoosterSeconds: return "seconds of a timed booster";
        case Thing::Boosters: return "boosters";
        case Thing::Hearts: return "hearts";
        case Thing::Coins: return "coins";
        case Thing::Gems: return "gems";
        case Thing::Keys: return "keys";
        case Thing::Cards: return "cards";
    }
    // Reached only by a value outside the enum; MaxOne gives 0 for it, so Accept refuses any
    // quantity.
    return "rewards";
}

}  // namespace

bool Accept(Thing thing, long long quantity, std::string_view source) {
    // Both ends are accepted: 1000 boosters pass, 1001 are refused as past the limit, and 0 is
    // logged as no reward.
    if (quantity >= 1 && quantity <= MaxOne(thing)) return true;
    engine::Log::Warning(std::string(source) + ": a reward of " + std::to_string(quantity) + " " + Name(thing) +
                         (quantity < 1 ? " is not a reward" : " is past what one reward gives (" + std::to_string(MaxOne(thing)) + ")") +
                         "; it is refused");
    return false;
}

}  // namespace RewardBounds
