#pragma once
// The position of every node of the customers' outdoor walk grid, built when the object starts.
// The first instance survives scene loads; a later copy removes itself.
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Map : public SceneSingleton<Map> {
public:
    static Map* Instance() { return Current(); }
    // The persistent first one stays the instance while a later copy removes itself.
    static constexpr bool KeepFirst = true;

    std::vector<engine::Vec2> LstNodePostion;

    void Awake() override;
    void Start() override;
};
