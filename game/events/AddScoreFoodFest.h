#pragma once
// The food festival's point for a won level, kept in the common store, where the map's festival
// button reads it.
struct AddScoreFoodFest {
    // One point while the festival is open and running, until its last chest's points or that
    // chest's claim; the festival's banner then counts it up.
    static void AddScore();
    // Seconds the festival had left at the last point rule; an unreadable end keeps the last value.
    static inline double timeSpanFF = 0;
};
