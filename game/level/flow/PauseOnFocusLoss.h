#pragma once
// Opens the pause popup when the game window loses focus during a running level, so a level never
// runs on unwatched behind another window.
#include "engine/core/Component.h"

class PauseOnFocusLoss : public engine::Behaviour {
public:
    void OnApplicationFocus(bool focused) override;
};
