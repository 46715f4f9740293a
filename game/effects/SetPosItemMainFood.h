#pragma once
// Places a dish's three main-food objects for its dish key: keys of one group share a layout.
#include <array>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class SetPosItemMainFood : public engine::Behaviour {
public:
    SetPosItemMainFood() { receivesFrameCalls_ = false; }

    std::vector<engine::Handle<engine::GameObject>> objFood;

    // Moves the main-food objects to the layout of `idFood`'s group; other keys leave them.
    void SetPos(int idFood);
    // The group a key belongs to (its first key), or -1 for a key without a layout.
    static int Group(int idFood);
    int lastGroup() const { return lastGroup_; }

    void Awake() override;
    // "objFood": three paths; "layouts": { "<group's first key>": [[x, y], [x, y], [x, y]] }.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::vector<std::string> paths_;
    std::map<int, std::array<engine::Vec3, 3>> layouts_;
    int lastGroup_ = -1;
};
