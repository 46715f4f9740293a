#pragma once
// The food festival's point for a won level, kept in the common store, where the map's festival
// button reads it.
// Stand-in: the banner that counts the new point up comes with the festival's notice.
struct AddScoreFoodFest {
    // One point while the festival is open and running, until its last chest's points or that chest's claim.
    static void AddScore();
};
