#pragma once
// The bot's way around the world map, as a player's finger goes: it taps the map's play button, the
// level the map proposes, Play on the level start screen, the gift boxes it can open and the close
// buttons of what covers the map; and it plays a campaign of levels one after the other.
#include <string>

namespace engine {
class HeadlessDriver;
}

struct AutoPlayerMap {
    // Taps the play button of the map that is shown; false when no map with a play button is up.
    static bool TapPlay(engine::HeadlessDriver& driver);
    // TapPlay, then Play on the start screen it opens, then runs frames until the level scene has
    // loaded or `timeoutSeconds` have passed.
    static bool EnterLevel(engine::HeadlessDriver& driver, double timeoutSeconds);
    // One tap of the way from the map into a level: Play on an open start screen, a popup's close
    // button, a gift box the keys open, or the proposed level's button; false when none was due.
    static bool Step(engine::HeadlessDriver& driver);
    // Steps until the level scene is loaded; false after `timeoutSeconds` of game time.
    static bool ReachLevel(engine::HeadlessDriver& driver, double timeoutSeconds);
    // Steps from the map until a level start screen is shown, without pressing its Play; false
    // after `timeoutSeconds` of game time.
    static bool OpenStartScreen(engine::HeadlessDriver& driver, double timeoutSeconds);
    // Plays `levels` levels from wherever the game stands, printing one result line per level and
    // a closing "campaign ..." line; 0 when every level was played to its end.
    static int Campaign(engine::HeadlessDriver& driver, int levels, bool acceptRescue);

    // Set when the run started on the wall clock (no --now): the headless clock then runs ahead of
    // the wall clock, and the time a heart comes is said on the wall clock.
    static inline bool onWallClock = false;
    // When the next heart comes (UTC, as the store writes times), or "?" without a heart timer.
    static std::string NextHeartAt();
};
