#pragma once
// The mini-game bot: plays one pull-pin level by tapping its pins in the order the layout itself
// names, then prints one result line.
#include <string>

namespace engine {
class HeadlessDriver;
}

struct MiniGameAutoPlay {
    // Whether the mini-game's table has level `level`; reads the table, so it can be asked before
    // anything starts.
    static bool Exists(int level);
    static std::string MissingLine(int level);
    // Opens the player's stores and the database and loads the mini-game scene for `level`;
    // false when the table has no such level.
    static bool Start(int level);
    // Plays the started level to its end; 0 once it is won or lost, 1 when it never decides.
    static int PlayAndReport(engine::HeadlessDriver& driver, int level, double timeout);

    struct Outcome {
        bool laidOut = false, won = false, lost = false, backOnMap = false;
        int delivered = 0, lostItems = 0, taps = 0;
    };
    // Plays the level on screen as a player does (from the info popup's play button when that popup
    // is open), then claims its reward or leaves it, to the map.
    static Outcome PlayToTheMap(engine::HeadlessDriver& driver, double timeout);
};
