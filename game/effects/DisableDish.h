#pragma once
// Shows or hides the plate part of a food picture: a dish laid on a slot's own plate brings none.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class DisableDish : public engine::Behaviour {
public:
    DisableDish() { receivesFrameCalls_ = false; }

    engine::Handle<engine::GameObject> ObjDish;

    void OnActiveDish(bool isActive);

    void Awake() override;
    // "ObjDish": the plate's path below this object.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void Bind();
    std::string dishPath_;
    bool bound_ = false;
};
