#pragma once
// The popup helpers of the shared game state: tablet scaling of a popup and the fade-in of its
// dim backdrop.
#include "engine/core/GameObject.h"

struct GameSettingUi {
    // On a tablet-shaped screen: backdrop scale (1.2, 1.2, 0), content scale (0.85, 0.85, 0).
    static void CheckScene(engine::GameObject* content, engine::GameObject* backdrop);
    // The object's image goes to alpha 0, then fades to `alpha` (0.75 for 0) over 0.5 s of real time.
    static void setAlphaBlack(engine::GameObject* obj, float alpha);
};
