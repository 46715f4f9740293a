#pragma once
// The start-up screen: the game's title and the settings button; after the title has shown it
// hands the start over to the first-scene choice by itself.
#include "engine/core/Component.h"
#include "engine/loop/Routine.h"

namespace engine {
class Text;
}

class StartupScreen : public engine::Behaviour {
public:
    static constexpr float TitleSeconds = 1.f;

    void Awake() override;
    void Start() override;
    bool handedOver() const { return handedOver_; }

private:
    engine::Routine AfterTitle();
    bool PopupOpen() const;
    // The one place the start continues from.
    void ContinueIntoGame();
    void OnSettingTapped();

    engine::Text* title_ = nullptr;
    bool handedOver_ = false;
};
