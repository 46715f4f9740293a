#pragma once
// The end of a level silences the kitchen: every clock hidden, every cooking sound stopped.
struct StopSoundClock {
    static void StopSound();
};
