#pragma once
// The bot in the decoration area: it follows the decoration tutorial (the overlay's own taps are
// AutoPlayerTutorial's; here the picks the tutorial leaves to the player in the option popup), and
// once no tutorial holds the area it closes the mission list and goes back to the map.
namespace engine {
class HeadlessDriver;
}

struct AutoPlayerDecorate {
    // One decision in the decoration area: true when it tapped; false when it waits a frame.
    static bool Step(engine::HeadlessDriver& driver);
};
