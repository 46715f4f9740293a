#pragma once
// The start-up scene's update prompt, opened when the game database announces a newer app version:
// the update button opens the store page, the later button (absent for a forced update) starts the game.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

class CheckNewVersion : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> imgBlack;
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::GameObject> btnOK, btnLater;
    engine::Handle<engine::ScrollRect> scrollContent;  // may be none

    // `title` and `content` are not shown; `button` "YES" marks a forced update.
    void ShowInfo(const std::string& title, const std::string& content, const std::string& button);
    void OnClick();
    void ClickLater();
    void ShowMoreGame();
    void HideMoregame();

    void Awake() override;
    void OnEnable() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    engine::Routine ScrollToEnd();
    std::string blackPath_, titlePath_, okPath_, laterPath_, scrollPath_;
};
