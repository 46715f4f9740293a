#pragma once
// Places a dish's three main-food items for its food id, so the layers of a composed dish of the
// last restaurant sit where that dish's picture wants them.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class SetPosItemMainFood : public engine::Behaviour {
public:
    SetPosItemMainFood() { receivesFrameCalls_ = false; }

    std::vector<engine::Handle<engine::GameObject>> objFood;

    // Moves the items to the local positions of `idFood`; ids without a layout change nothing.
    void SetPos(int idFood);

    void Awake() override;
    // "objFood": the paths of the three items, in order.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::vector<std::string> paths_;
};
