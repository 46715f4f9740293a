#pragma once
// Lights a win screen's stars one after the other: the first after 0.25 s, then one every 0.55 s,
// in the order of the template's list "starIcon".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ControlStar : public engine::Behaviour {
public:
    static inline engine::Handle<ControlStar> intance;

    int numberStar = 0;
    std::vector<engine::Handle<engine::GameObject>> starIcon;
    int i = 0;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void Start() override;

private:
    void LightNext();
};
