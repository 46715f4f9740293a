#pragma once
// The achievement notice: its on-screen state, which the popups that give way to it read, and the
// map's notice flag that it clears when it goes.
// Stand-in: the levels it announces and its tap come with the achievements.
#include "engine/core/Component.h"

class achievementNotice : public engine::Behaviour {
public:
    // A notice is on screen.
    static inline bool Showing = false;
    // Which popup gave way to it: 1 the level start screen, 2 the find-key popup.
    static inline int count = 0;

    void OnEnable() override;
    void OnDisable() override;
};
