#pragma once
// A small gift box: it drops in, waits closed, opens on a tap, lets the confetti go and scales its
// rewards in. Its animation names come from the template; it stays still until Init and ShowBox.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class SkeletonGraphic;
class RectTransform;
}  // namespace engine

namespace Grillmoor::Base::Animation {

class GiftBoxBase : public engine::Behaviour {
public:
    GiftBoxBase() { receivesFrameCalls_ = false; }


    engine::Handle<engine::Button> btn_Box;
    engine::Handle<engine::Button> btn_Countinue;
    engine::Handle<engine::RectTransform> viewport;
    engine::Handle<engine::GameObject> Parent;
    engine::Handle<engine::SkeletonGraphic> animBoxReward;
    std::string spawn, idle_Close, idle_Open, open;
    engine::Handle<engine::GameObject> confetti;

    void Init();
    void ShowBox();
    void OpenBox();
    void EarnGift() {}

    void Awake() override;
    void OnDestroy() override;
    // Paths of "btn_Box", "btn_Countinue", "viewport", "Parent", "animBoxReward", "confetti"; the
    // four animation names "spawn", "idle_Close", "idle_Open", "open".
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void ActiveButtonGift();
    void Idle_Open();
    engine::Routine ShowReward();
    void StopListening();
    std::string boxPath_, continuePath_, viewportPath_, parentPath_, skeletonPath_, confettiPath_;
    int completeListener_ = 0;
    int boxClick_ = 0, continueClick_ = 0;
};

}  // namespace Grillmoor::Base::Animation
