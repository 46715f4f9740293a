#pragma once
// A speech bubble that grows in with its sound the first time and wobbles on every show.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class StatePopupAnimation : public engine::Behaviour {
public:
    StatePopupAnimation() { receivesFrameCalls_ = false; }

    engine::Handle<engine::GameObject> _cus;

    void OnEnable() override;
    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void AnimBupbleCV();
};
