#pragma once
// The hand-written dish composers' shared frame: named layer images and objects bound from the
// template, the bubble flag, the drawing at first activation, and the layer steps (a sprite set,
// shown, optionally at its own size).
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "level/kitchen/ConfigFoodBase.h"

namespace engine {
class Image;
}

class ConfigFoodImages : public ConfigFoodBase {
public:
    bool isFoodBubble = false;

    void Awake() override;
    void OnEnable() override;
    // "_idFood", "isFoodBubble" and a path for each layer image and object the composer names.
    bool Configure(const engine::Json& props, std::string& error) override;

protected:
    void Image(const char* key, engine::Handle<engine::Image>* field) { images_.emplace_back(key, field); }
    void Object(const char* key, engine::Handle<engine::GameObject>* field) { objects_.emplace_back(key, field); }
    // Run once, the first time the dish object becomes active.
    virtual void DrawAtCreation() {}
    // The restaurant sprite `name` on `image`, shown; at its own size when `resize`.
    static void Draw(const engine::Handle<engine::Image>& image, const std::string& name, bool resize);
    // The same with a catalogue path instead of a restaurant sprite name.
    static void DrawPath(const engine::Handle<engine::Image>& image, const std::string& path, bool resize);
    static void Show(const engine::Handle<engine::Image>& image, bool show = true);
    static void Show(const engine::Handle<engine::GameObject>& object, bool show = true);
    static std::string Lv(int level) { return std::to_string(level); }

private:
    void Bind();
    std::vector<std::pair<std::string, engine::Handle<engine::Image>*>> images_;
    std::vector<std::pair<std::string, engine::Handle<engine::GameObject>*>> objects_;
    std::vector<std::pair<std::string, std::string>> paths_;
    bool bound_ = false;
    bool drawnAtCreation_ = false;
};
