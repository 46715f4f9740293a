#pragma once
// The notice the mini-game's map button opens while the puzzles are still locked: the world-1
// level that opens them.
#include <string>

#include "core/ui/PopupBase.h"

namespace engine {
class GameObject;
}
class TextStyle;

class PopupUnlockMiniGame : public PopupBase {
public:
    engine::Handle<engine::GameObject> imgBlack;
    engine::Handle<TextStyle> txtConnent;

    // The notice's text for a list that opens at world-1 level `levelShow`.
    static std::string Content(int levelShow);

    void Awake() override;
    void OnEnable() override;
    // Its close control disables it; a closed notice goes for good.
    void OnDisable() override;

private:
    bool closing_ = false;
};
