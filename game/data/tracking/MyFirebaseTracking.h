#pragma once
// The resource analytics of the game: every earned or spent resource, with the player's place.
#include <string_view>

struct MyFirebaseTracking {
    // "earn_resource"; `level` is carried for the callers' sake, the event takes the tracked level.
    static void TrackEarnSource(std::string_view sourceType, std::string_view sourceId, std::string_view resource,
                                int value, int level);
    // "spent_resource", the source under "source".
    static void TrackSpentSource(std::string_view sourceType, std::string_view sourceId, std::string_view resource,
                                 int value, int level);
    // "CusServeDone": a customer of the running level paid and left; `tier` counts from 1.
    static void TrackCusServeDone(int index, int level, int tier);
};
