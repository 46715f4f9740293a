#pragma once
// The win screen; so far only the season-pass points of the run that it shows.
struct GameWin {
    static inline int PointSSPWin = 0;
};
