#pragma once
// The gift box standing at a landmark: a key-gate box whose gate is fixed in the scene. It stays on
// the map until its gate has been passed; tapped with every key of its gate it plays the landmark's
// opening animation and then opens like a gate box (or hands over to the mystery gift).
#include <functional>
#include <string>

#include "core/events/SceneSingleton.h"
#include "engine/core/Object.h"
#include "map/ControllGiftUnlockMap.h"

namespace engine {
class SkeletonGraphic;
}

class GIftLandMark : public SceneSingleton<GIftLandMark, ControllGiftUnlockMap> {
public:
    // The landmark's opening animation, after which the box opens.
    static constexpr float OpenAnimationSeconds = 1.833f;

    GIftLandMark() { isLandMark = true; }
    static GIftLandMark* Instance() { return Current(); }
    static constexpr bool KeepWhileDisabled = true;

    engine::Handle<engine::SkeletonGraphic> animLandMark;

    void ClickButton() override;
    // Takes the reward lists and the next gate from the gate's reward-box row, when there is one.
    void LoadData();
    void AnimationLandMark(const std::string& name);
    engine::Routine DelayAnimationDone(std::function<void()> action);

    bool Configure(const engine::Json& props, std::string& error) override;

protected:
    void Awake() override;
    void OnEnable() override;
};
