#pragma once
// The bot's part in a tutorial: while the tutorial overlay blocks the screen it taps only what the
// overlay lets through (the highlighted hole, or the panel when a tap anywhere goes on) and
// otherwise waits for the step to move on by itself.
namespace engine {
class HeadlessDriver;
}

struct AutoPlayerTutorial {
    // One decision while a tutorial shows: true when it tapped or waited a frame, false when no
    // tutorial stands in the way and the caller plays on.
    static bool Step(engine::HeadlessDriver& driver);
    // Whether a tutorial step holds the screen now.
    static bool Showing();
    // Whether a tutorial stands over a rescue offer: even a bot that leaves the kitchen idle goes
    // through it, or the offer it answers never opens.
    static bool OverRescueOffer();
};
