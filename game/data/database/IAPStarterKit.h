#pragma once
// The starter-kit offer; the game database switches it on or off.
struct IAPStarterKit {
    static inline int OpenStarterKit = 0;
};
