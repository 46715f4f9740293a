#pragma once
// A second host for the mini-game: a scene that carries it builds the template of the player's
// current mini-game level under its parent and can add the level's win panel.
#include <string>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

class MiniGameController : public SceneSingleton<MiniGameController> {
public:
    static inline const engine::Handle<MiniGameController>& Instance = current_;

    std::string parent = ".";        // where the level's template goes
    std::string canvasScaler = ".";  // where the win panel goes
    float scaleRes = 1.f;
    engine::Handle<engine::GameObject> level, objWin;

    // Adds the win panel once.
    void initPopupWin();
    void QuitGameplay();

    bool Configure(const engine::Json& props, std::string& error) override;
    void OnEnable() override;
    void OnDisable() override;
};
