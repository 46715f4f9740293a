#pragma once
// The win banner: it drops from (x, yStart) to (x, yEnd) with the win sound, switches its star effect
// on shortly after, and places the animated character beside it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class EffectGameWin : public engine::Behaviour {
public:
    int x = 0, yStart = 0, yEnd = 0;
    engine::Handle<engine::GameObject> starFly;   // child "StarFly", optional
    engine::Handle<engine::GameObject> spineChar; // child "Character", optional

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void Start() override;
};
