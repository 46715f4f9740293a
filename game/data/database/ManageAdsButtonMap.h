#pragma once
// The map's advertisement balloon; the game database switches it on or off.
struct ManageAdsButtonMap {
    static inline int OpenAdsButton = 0;
};
