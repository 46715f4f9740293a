#pragma once
// The bot's way through a tutorial that stands over the kitchen, without knowing the tutorial: the
// tutorial tier implements this and installs it at start-up (Required<TutorialTaps>).
namespace engine {
class HeadlessDriver;
}

struct TutorialTaps {
    virtual ~TutorialTaps() = default;
    // One decision while a tutorial shows: true when it tapped or waited a frame, false when no
    // tutorial stands in the way.
    virtual bool Step(engine::HeadlessDriver& driver) = 0;
    // A tutorial stands over a rescue offer.
    virtual bool OverRescueOffer() = 0;
};
