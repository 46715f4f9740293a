#pragma once
// The position of every node of the customers' outdoor walk grid, built when the object starts.
// The first instance survives scene loads; a later copy removes itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Map : public engine::Behaviour {
public:
    static Map* Instance() { return instance_.get(); }

    std::vector<engine::Vec2> LstNodePostion;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<Map> instance_;
};
