#pragma once
// The testers' tool that sets the mini-game's progress to a typed level.
#include "core/ui/PopupBase.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

class TestUnlockMiniGame : public PopupBase {
public:
    engine::Handle<engine::GameObject> BG, imgBlack;
    engine::Handle<engine::InputField> txtLevel;
    int level = 0;

    // Stores the typed level as the newest mini-game level; text that is not a number changes nothing.
    void UnlockLvMiniGame();
    void OnHide();

    void Awake() override;
};
