#pragma once
// Small components on effect templates that send their object along a path the scene places: a
// coin group flying off (`CoinEffects`), an object flying to a counter that then pulses
// (`DestroyObject`); the combo's coin label (`FlyEffectComobo`); and the kitchen lists of
// `ControlPan`.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class ClockBase;

class CoinEffects : public engine::Behaviour {
public:
    CoinEffects() { receivesFrameCalls_ = false; }
    // Flies along "movecoins" and, from a quarter second in, slides back to local x 0.
    void DestroyConis();
};

class DestroyObject : public engine::Behaviour {
public:
    DestroyObject() { receivesFrameCalls_ = false; }

    std::string path;
    engine::Handle<engine::GameObject> _target;
    int Coins = 0;

    void Initialize(engine::Transform* destination, engine::Transform* parent, engine::Vec3 localPosition,
                    engine::Vec3 localScale);
    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;
};

class FlyEffectComobo : public engine::Behaviour {
public:
    FlyEffectComobo() { receivesFrameCalls_ = false; }

    engine::Handle<engine::Image> imgCoin;
    engine::Handle<engine::Text> txtNumCombo;
    int numCombo = 0;

    void Awake() override;
    void Start() override;
    void SetUI();
    void FlyEffect();
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string imgCoinPath_, txtPath_;
};

class ControlPan : public engine::Behaviour {
public:
    ControlPan() { receivesFrameCalls_ = false; }
    std::vector<engine::Handle<ClockBase>> LstClock;
    std::vector<int> LstIDFoodPizza;
    std::vector<engine::Handle<engine::RectTransform>> LstProduct;
};
