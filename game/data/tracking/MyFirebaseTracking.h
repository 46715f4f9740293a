#pragma once
// The resource analytics of the game: every earned or spent resource, with the player's place.
#include <string>
#include <string_view>

struct MyFirebaseTracking {
    // The level label of the events: the current world, the current restaurant in two digits, the
    // level in three and the tier, joined ("1010101" for world 1, restaurant 1, level 10, tier 1).
    static std::string GetLevelTracking(int level, int tier);

    // "earn_resource"; `level` is carried for the callers' sake, the event takes the tracked level.
    static void TrackEarnSource(std::string_view sourceType, std::string_view sourceId, std::string_view resource,
                                int value, int level);
    // "spent_resource", the source under "source".
    static void TrackSpentSource(std::string_view sourceType, std::string_view sourceId, std::string_view resource,
                                 int value, int level);
    // "CusServeDone": a customer of the running level paid and left; `tier` counts from 1.
    static void TrackCusServeDone(int index, int level, int tier);
    // "tutorial": a tutorial reached step `step`.
    static void TrackTutorial(int step, std::string_view stepName, int tutorialType);
};
