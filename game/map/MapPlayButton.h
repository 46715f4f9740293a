#pragma once
// The map's play button: opens the start screen of the next level of the player's progress in the
// world shown, as a tap on that level's button does. Its label names that level.
#include "engine/core/Component.h"

class MapPlayButton : public engine::Behaviour {
public:
    // The level a tap starts: the highest unlocked level of the current world, at least 1.
    static int CurrentLevel();
    // Opens that level's start screen (on a map without level buttons, starts the level); false
    // when nothing opened.
    bool Play();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowLevel();
    bool starting_ = false;
};
