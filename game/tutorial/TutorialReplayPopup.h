#pragma once
// Shown once, the first time the player taps a level won with one or two stars: replaying earns
// more stars and rewards. Closing it opens the tapped level's start screen.
#include <array>
#include <string>

#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class TutorialReplayPopup : public PopupBase {
public:
    static inline int levelReShow = 0;
    int Priority = 1;
    std::array<std::string, 3> lstReward{"Tutorial/reward_star", "Tutorial/reward_coin", "Tutorial/reward_key"};
    engine::Handle<engine::Image> BoxReward;
    engine::Handle<engine::Text> txtTut;
    // The reward now shown, 0 to 2; -1 between cycles.
    int shownReward = -1;

    NamePopups GetNamePopup() override { return NamePopups::TutorialReplayPopup; }
    int GetPriority() override { return Priority; }
    void Awake() override;
    void Start() override;
    void Show() override;
    void Hide() override;
    void RunAnimation();

private:
    engine::Routine AnimStar(float timeDelay);
};
