#pragma once
// Shows restaurant 2's drink machines, as many as the drink machine's upgrade level, each playing
// the animation of the drink's level, each time it is enabled.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SkeletonGraphic;
}

class SetPosJuice : public engine::Behaviour {
public:
    SetPosJuice() { receivesFrameCalls_ = false; }

    std::vector<engine::Handle<engine::SkeletonGraphic>> lstSkeleton;

    void Awake() override;
    void OnEnable() override;
    // "lstSkeleton": paths of the machine views.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::vector<std::string> paths_;
};
