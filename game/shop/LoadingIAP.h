#pragma once
// A busy bar shown while the store answers: its child "LoadBar" fills over and over, and the bar
// hides itself after 7 seconds, whatever the store does.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

class LoadingIAP : public engine::Behaviour {
public:
    static constexpr float FillSeconds = 2.f;
    static constexpr float ShownSeconds = 7.f;

    float timeLeft = 0.f;
    float timeCount = 0.f;
    engine::Handle<engine::Image> LoadBar;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
