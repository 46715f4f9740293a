#pragma once
// The bot's hands in the kitchens of restaurants 5 to 11: from what a player sees (the orders
// still open, what each plate holds, which pans, cups and ovens are done) it picks at most one
// station or plate to tap. It knows each kitchen only by the places the level's station and
// storage lists give the station classes.
#include <functional>
#include <map>

namespace engine {
class GameObject;
}

struct AutoPlayerStations {
    using Tap = std::function<bool(engine::GameObject*)>;
    // `needed`: dish id -> dishes the seated customers still wait for. True when it tapped.
    static bool Step(int restaurant, const std::map<int, int>& needed, const Tap& tap);
    // Whether this bot knows the kitchen of `restaurant`.
    static bool Knows(int restaurant);
};
