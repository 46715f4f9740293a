#pragma once
// A tester's walk on the map by taps, for what the campaign bot leaves alone: buying a pack of the
// shop's gem page through the store, as a player would from the top bar's gem button, and claiming
// the season's free rewards from its map button. Prints one "road ..." line; QA builds only.
#include <string>

namespace engine {
class HeadlessDriver;
}

struct MapRoad {
    // `role` is "shop:TILE", TILE a pack of the gem page (Gem1, Gem2...), or "season". 0 when the
    // walk reached its end.
    static int Walk(engine::HeadlessDriver& driver, const std::string& role, double timeoutSeconds);
};
