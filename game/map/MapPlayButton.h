#pragma once
// The map's play button: taps the button of the next level of the player's progress in the world
// shown, so that level's start screen opens with its booster choice. Its label names that level.
#include "engine/core/Component.h"

class MapPlayButton : public engine::Behaviour {
public:
    // The level a tap starts: the highest unlocked level of the current world, at least 1.
    static int CurrentLevel();
    // Taps that level's button; true when its start screen shows. On a map without level buttons
    // the level starts at once (false, logged by the level start, when it cannot).
    bool Play();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowLevel();
    bool starting_ = false;
};
