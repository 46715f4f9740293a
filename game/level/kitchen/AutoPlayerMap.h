#pragma once
// The bot's way from the world map into a level: it finds the map's play button and taps it, as a
// player's finger would, then waits for the level scene.
namespace engine {
class HeadlessDriver;
}

struct AutoPlayerMap {
    // Taps the play button of the map that is shown; false when no map with a play button is up.
    static bool TapPlay(engine::HeadlessDriver& driver);
    // TapPlay, then runs frames until the level scene has loaded or `timeoutSeconds` have passed.
    static bool EnterLevel(engine::HeadlessDriver& driver, double timeoutSeconds);
};
