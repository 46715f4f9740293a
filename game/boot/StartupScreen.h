#pragma once
// The start-up screen while the boot sequence is being built: the game's title, a start button
// that answers each tap, so a player can see the window is alive, and the settings button.
#include "engine/core/Component.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

class StartupScreen : public engine::Behaviour {
public:
    void Awake() override;
    int taps() const { return taps_; }

private:
    void OnStartTapped();
    void OnSettingTapped();

    engine::Text* title_ = nullptr;
    engine::Text* buttonLabel_ = nullptr;
    engine::Button* button_ = nullptr;
    int taps_ = 0;
};
