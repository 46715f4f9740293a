#pragma once
// A restaurant's upgrade button on the map: its picture tells whether upgrades remain or every item
// of the restaurant is full; it looks again each time an upgrade screen closes.
#include <any>

#include "core/events/EventName.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class BtnUpgradeManage : public engine::Behaviour {
public:
    BtnUpgradeManage() { receivesFrameCalls_ = false; }

    // The restaurant; 0 takes the id of the restaurant building the button sits on.
    int IdRes = 0;
    engine::Handle<engine::GameObject> imgUpgrade, imgUpGradeMax;

    // Every item of restaurant `idRes`'s table is at level 3.
    static bool IsComplete(int idRes);
    void Refresh();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnObjectUpgradeMap();
    bool listening_ = false;
};
