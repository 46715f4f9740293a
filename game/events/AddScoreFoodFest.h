#pragma once
// The food festival's point for a won level. The festival's screens come with the festival itself;
// the point is kept in the common store, where the map's festival button reads it.
struct AddScoreFoodFest {
    // One point while the festival is open and running, until its last chest's points or that chest's claim.
    static void AddScore();
};
