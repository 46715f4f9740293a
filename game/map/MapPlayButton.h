#pragma once
// The map's play button: starts the next level of the player's progress in the world shown, until
// the map's own level buttons take over choosing levels. Its label names that level.
#include "engine/core/Component.h"

class MapPlayButton : public engine::Behaviour {
public:
    // The level a tap starts: the highest unlocked level of the current world, at least 1.
    static int CurrentLevel();
    // Starts that level; false (logged by the level start) when it cannot.
    bool Play();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowLevel();
    bool starting_ = false;
};
