#pragma once
// A served dish that flies to the level top bar's coin counter along the scene path `path`: hidden
// for a moment, it pops in, takes its flying picture, travels, bumps the counter and goes.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

class DishesEffect : public engine::Behaviour {
public:
    DishesEffect() { receivesFrameCalls_ = false; }

    std::string path;
    engine::Handle<engine::Image> dia;
    std::string spitedia;  // the picture `dia` takes before the flight

    void Awake() override;
    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void RunEffect();
    void OnComplete();
    std::string diaPath_;
};
