/*
 * Connects the layer fields of a dish composer to objects in its template and draws the dish at
 * first activation. A composer registers its fields under keys, Configure reads a path for each
 * key, and Bind resolves the paths into those fields. OnEnable binds before it calls
 * DrawAtCreation, since the drawing steps silently skip a handle that is not set. The lists hold
 * raw pointers to the composer's fields, so the object must stay at its address.
 */
#include "level/kitchen/ConfigFoodImages.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "level/kitchen/KitchenArt.h"

void ConfigFoodImages::Awake() { Bind(); }

void ConfigFoodImages::Bind() {
    if (bound_) return;
    bound_ = true;
    for (const auto& [key, path] : paths_) {
        // Image and object keys are kept in separate lists, and each stored path is matched
        // against both.
        for (auto& [k, field] : images_)
            if (k == key && !path.empty()) *field = Require<engine::Image>(path);
        for (auto& [k, field] : objects_)
            if (k == key && !path.empty()) *field = engine::Handle<engine::GameObject>(RequireChild(path));
    }
}

void ConfigFoodImages::OnEnable() {
    Bind();
    // Later activations stop here, so hiding and showing the dish again does not repeat the
    // creation drawing.
    if (drawnAtCreation_) return;
    drawnAtCreation_ = true;
    DrawAtCreation();
}

void ConfigFoodImages::Draw(const engine::Handle<engine::Image>& image, const std::string& name, bool resize) {
    DrawPath(image, KitchenArt::ResSprite(name), resize);
}

void ConfigFoodImages::DrawPath(const engine::Handle<engine::Image>& image, const std::string& path, bool resize) {
    if (!image) return;
    image->SetSprite(path);
    // Must follow SetSprite, because the size is taken from the sprite just set.
    if (resize) image->SetNativeSize();
    image->gameObject()->SetActive(true);
}

void ConfigFoodImages::Show(const engine::Handle<engine::Image>& image, bool show) {
    if (image) image->gameObject()->SetActive(show);
}

void ConfigFoodImages::Show(const engine::Handle<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

bool ConfigFoodImages::Configure(const engine::Json& props, std::string& error) {
    // The views point into the registered key strings, so the lists must not change while known is
    // in use.
    std::vector<std::string_view> known = {"_idFood", "isFoodBubble"};
    for (const auto& [k, f] : images_) known.push_back(k);
    for (const auto& [k, f] : objects_) known.push_back(k);
    if (!engine::CheckKnownKeys(props, known, error)) return false;
    if (!engine::ReadProp(props, "_idFood", _idFood, error) || !engine::ReadProp(props, "isFoodBubble", isFoodBubble, error))
        return false;
    paths_.clear();
    auto readAll = [&](const auto& fields) {
        for (const auto& [key, field] : fields) {
            std::string path;
            if (!engine::ReadProp(props, key.c_str(), path, error)) return false;
            // An empty path is dropped, so Bind leaves that field untouched.
            if (!path.empty()) paths_.emplace_back(key, path);
        }
        return true;
    };
    return readAll(images_) && readAll(objects_);
}
