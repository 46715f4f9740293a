#pragma once
// A speaking character: plays its talking animation once, then falls back to its idle loop.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class SkeletonGraphic;
}

class UICharacterHandle : public engine::Behaviour {
public:
    UICharacterHandle() { receivesFrameCalls_ = false; }

    engine::Handle<engine::SkeletonGraphic> animationCharacter;

    void Start() override;
    void OnDestroy() override;

private:
    void Complete(const std::string& animation);
    int listener_ = 0;
};
