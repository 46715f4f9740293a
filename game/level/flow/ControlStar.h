#pragma once
// Lights a win screen's stars one after the other: the first after 0.25 s, then one every 0.55 s,
// in the order of the template's list "starIcon".
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ControlStar : public SceneSingleton<ControlStar> {
public:
    static inline const engine::Handle<ControlStar>& intance = current_;  // the last one awoken
    static constexpr bool KeepWhileDisabled = true;

    int numberStar = 0;
    std::vector<engine::Handle<engine::GameObject>> starIcon;
    int i = 0;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void Start() override;

private:
    void LightNext();
};
