#pragma once
// The data-driven dish composer of the generic restaurants: a dish is the layers its table row
// lists, each drawn with the art of its ingredient's upgrade level.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "level/kitchen/ConfigFoodBase.h"

namespace engine {
class Image;
}
class SetPosItemMainFood;

// One layer of a dish: its image, art prefix, the item whose level completes the art name, and
// its size factor in the order bubble.
class ModelFood : public engine::Behaviour {
public:
    ModelFood() { receivesFrameCalls_ = false; }

    std::string name_;
    engine::Handle<engine::Image> Image;
    int indexUpgrade = 0;
    float scale = 1.f;

    void Awake() override;
    // "name", "indexUpgrade", "scale"; the image is the one on this object.
    bool Configure(const engine::Json& props, std::string& error) override;
};

class ConfigFood : public ConfigFoodBase {
public:
    bool isFoodBubble = false;
    std::vector<engine::Handle<ModelFood>> modelFoods;
    engine::Handle<SetPosItemMainFood> setPos;

    void Config() override;
    void ConfigItemFood(int index);
    int GetIndexUpgrade(int index) const;

    void Awake() override;
    void OnEnable() override;
    // "_idFood", "isFoodBubble", "modelFoods" (layer paths, in layer-index order), "setPos".
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void Bind();
    void DrawBubble();
    std::vector<std::string> layerPaths_;
    std::string setPosPath_;
    bool bound_ = false;
    bool drawnAtCreation_ = false;
};
