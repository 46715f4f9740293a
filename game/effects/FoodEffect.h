#pragma once
// A food picture that follows the scene path `pathName` for `time` seconds and then goes.
#include <string>

#include "engine/core/Component.h"

class FoodEffect : public engine::Behaviour {
public:
    FoodEffect() { receivesFrameCalls_ = false; }

    float time = 0.5f;
    std::string pathName;

    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;
};
