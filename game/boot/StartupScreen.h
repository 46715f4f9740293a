#pragma once
// The start-up screen: the game's title and the settings button. The start-up chain hands the
// start over through it, so that a popup the player opened here holds the start until it closes.
#include <functional>

#include "engine/core/Component.h"
#include "engine/loop/Routine.h"

namespace engine {
class Text;
}

class StartupScreen : public engine::Behaviour {
public:
    static constexpr float TitleSeconds = 1.f;

    void Awake() override;
    // Runs `next` (the first-scene choice) once no popup opened here is showing; only the first call acts.
    void ContinueIntoGame(std::function<void()> next);
    bool handedOver() const { return handedOver_; }

private:
    engine::Routine HoldWhilePopupOpen(std::function<void()> next);
    bool PopupOpen() const;
    void OnSettingTapped();

    engine::Text* title_ = nullptr;
    bool handedOver_ = false;
    bool holding_ = false;
};
