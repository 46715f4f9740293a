#pragma once
// A map marker for content still to come: shown once the current world has 90 keys, it drifts
// between its points and a tap opens the coming-soon popup.
#include <any>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/events/EventDispatcher.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
}

class AnimComingSoon : public engine::Behaviour {
public:
    AnimComingSoon() { receivesFrameCalls_ = false; }

    static constexpr int KeysToShow = 90;

    engine::Vec3 StartPos{};
    std::vector<engine::Vec3> posrandom;
    float timeFly = 15;
    engine::Vec3 poswhenOff{};
    engine::Handle<engine::Button> btnCom;

    void ClickbtnCom();
    void ChangeActive();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // "StartPos": [x, y(, z)]; "posrandom": a list of them; "timeFly"; "btnCom": the button's path.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void ApplyVisibility();
    void Anim();
    static bool Same(engine::Vec3 a, engine::Vec3 b) { return engine::Vec3::Distance(a, b) < 0.00001f; }
    std::string buttonPath_;
    int clickListener_ = 0;
};
