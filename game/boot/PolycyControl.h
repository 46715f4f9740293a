#pragma once
// The first-run policy popup of the start-up scene: accepting records it and starts the game; the
// other button opens the policy page and leaves the popup open.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class PolycyControl : public engine::Behaviour {
public:
    static constexpr const char* AcceptedKey = "FirstInteraction";

    std::string url;
    engine::Handle<engine::GameObject> imgBlack;

    // 1 accepts, 0 opens the policy page; any other value only plays the sound.
    void clickButtonPolycy(int acept);
    void ShowPopUp();
    void HidePopUp();

    void Awake() override;
    void OnEnable() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string blackPath_, acceptPath_, readPath_;
    bool shownOnce_ = false;
};
