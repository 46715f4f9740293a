#pragma once
// Moves a group of kitchen objects to one of three layouts by the upgrade level of one kitchen
// item, each time it is enabled, so an upgraded station finds its parts in the right places.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class SetPosItemGamePlay : public engine::Behaviour {
public:
    SetPosItemGamePlay() { receivesFrameCalls_ = false; }

    std::vector<engine::Handle<engine::GameObject>> gameObjects;
    std::vector<engine::Vec3> posIndex1, posIndex2, posIndex3;
    int indexItem = 0;

    void SetPos1() { Place(posIndex1); }
    void SetPos2() { Place(posIndex2); }
    void SetPos3() { Place(posIndex3); }

    void Awake() override;
    void OnEnable() override;
    // "gameObjects" (paths), "posIndex1" to "posIndex3" (lists of [x, y(, z)]), "indexItem".
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void Place(const std::vector<engine::Vec3>& positions);
    std::vector<std::string> paths_;
};
