#pragma once
// The reward box of a won race leads on to the next race; the race installs this at start-up.
struct RaceWinState {
    virtual ~RaceWinState() = default;
    // True once after a race was won and its reward not yet closed; clears the mark.
    virtual bool TakeWin() = 0;
};
