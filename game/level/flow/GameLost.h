#pragma once
// The replay popup after a loss: the lost level again with its goal, Play to try the same level and
// stage once more (no heart is taken here; the loss took it) and close back to the map. Kept for
// the level and re-activated.
#include <string>

#include "core/ui/PopupBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class GameLost : public PopupBase {
public:
    static GameLost* Instance() { return instance_.get(); }

    engine::Handle<engine::Button> btnPlay, btnClose;
    engine::Handle<engine::Text> txtLevel, txtGoal;
    // Set while a reward flies onto the popup: its buttons do nothing.
    bool is_block_click = false;

    // One heart back when none is left and the heart timer is 1800 s or more behind.
    void CheckHeart();
    void Replay();
    void BackMap();
    // Only deactivates: the popup is kept for the level.
    void Hide() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<GameLost> instance_;
};
