#pragma once
// The badge of the level start screen's time-to-upgrade hint: it drops in shortly after it shows,
// then nods every few seconds for as long as it stays up.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SkeletonGraphic;
}

class ItTimeUpgrade : public engine::Behaviour {
public:
    ItTimeUpgrade() { receivesFrameCalls_ = false; }

    engine::Handle<engine::SkeletonGraphic> ItTimeSkeleton;
    bool isInit = false;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(const char* animation);
    std::string skeletonPath_;
};
