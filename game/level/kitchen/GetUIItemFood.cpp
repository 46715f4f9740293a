/*
 * Refreshes a UI picture each time its object is enabled, so it follows the item's current upgrade
 * level. Configure stores settings and child paths, Bind turns the paths into handles once, and
 * OnEnable then loads either a skeleton or a sprite according to _typeUI. GetName supplies the
 * sprite name, and for skeletons the animation name.
 */
#include "level/kitchen/GetUIItemFood.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "level/kitchen/KitchenArt.h"

REGISTER_COMPONENT(GetUIItemFood);

namespace {
std::string Lv(int item) { return std::to_string(KitchenArt::Level(item)); }
}  // namespace

// Limits an index to 1 to 3: 0 gives 1 and 5 gives 3.
int GetUIItemFood::IndexUpgrade(int index) { return std::clamp(index, 1, 3); }

// Joins prefix, level and suffix. With prefix "a", suffix "b", item level 2 and juice level 3 the
// name is "a23b"; an idJuice of 0 means no juice and gives "a2b", and isDontLoadIndex gives "ab".
std::string GetUIItemFood::GetName() const {
    if (isDontLoadIndex) return _preName + _lastName;
    if (idJuice != 0) return _preName + Lv(idItem) + Lv(idJuice) + _lastName;
    return _preName + Lv(idItem) + _lastName;
}

void GetUIItemFood::InitStartingAnim() { KitchenArt::Play(skeletonGraphic, GetName(), true); }

void GetUIItemFood::Bind() {
    if (bound_) return;
    bound_ = true;
    if (!imagePath_.empty()) imageConfig = Require<engine::Image>(imagePath_);
    if (!skeletonPath_.empty()) skeletonGraphic = Require<engine::SkeletonGraphic>(skeletonPath_);
}

void GetUIItemFood::OnEnable() {
    Bind();
    if (_typeUI == TYPEUI::SPINE && skeletonGraphic) {
        engine::SkeletonGraphic* skeleton = skeletonGraphic.get();
        skeleton->SetSkeletonData(KitchenArt::ResSkeleton(_nameSpine));
        // The new data is set before Initialize, and the skin and animation follow it, so both are
        // applied to the skeleton built from that data.
        skeleton->Initialize(true);
        if (!_nameSkin.empty()) skeleton->SetSkin(_nameSkin + Lv(idItem));
        InitStartingAnim();
        return;
    }
    if (_typeUI == TYPEUI::SPRITE && imageConfig) {
        engine::Image* image = imageConfig.get();
        if (GameSetting::IDRestaurant == 1) {
            image->SetSprite("Donut/Up" + Lv(idItem) + "/" + _lastName);
            // Resets the size before the scaling below, so enabling the object again does not
            // multiply scale into an already scaled size.
            image->SetNativeSize();
        } else {
            KitchenArt::SetResSprite(image, GetName(), true);
        }
        if (engine::RectTransform* rt = image->transform()->AsRect()) rt->SetSizeDelta(rt->sizeDelta() * scale);
    }
}

// Refuses unknown keys and stops at the first value that cannot be read. imageConfig and
// skeletonGraphic are kept as paths only; Bind looks them up at the first OnEnable, so changing a
// path after that has no effect.
bool GetUIItemFood::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"_typeUI", "idItem", "idJuice", "_preName", "_lastName", "_nameSpine", "_nameSkin",
                                        "imageConfig", "skeletonGraphic", "scale", "isDontLoadIndex", "isJuice"},
                                error))
        return false;
    if (props.contains("_typeUI")) {
        // Accepts the name or the number, so "SPINE" and 1 mean the same; other values fail with
        // an error.
        const auto& v = props["_typeUI"];
        if (v == "NONE" || v == 0) _typeUI = TYPEUI::NONE;
        else if (v == "SPINE" || v == 1) _typeUI = TYPEUI::SPINE;
        else if (v == "SPRITE" || v == 2) _typeUI = TYPEUI::SPRITE;
        else {
            error = "_typeUI must be NONE, SPINE or SPRITE";
            return false;
        }
    }
    return engine::ReadProp(props, "idItem", idItem, error) && engine::ReadProp(props, "idJuice", idJuice, error) &&
           engine::ReadProp(props, "_preName", _preName, error) &&
           engine::ReadProp(props, "_lastName", _lastName, error) &&
           engine::ReadProp(props, "_nameSpine", _nameSpine, error) &&
           engine::ReadProp(props, "_nameSkin", _nameSkin, error) &&
           engine::ReadProp(props, "imageConfig", imagePath_, error) &&
           engine::ReadProp(props, "skeletonGraphic", skeletonPath_, error) &&
           engine::ReadProp(props, "scale", scale, error) &&
           engine::ReadProp(props, "isDontLoadIndex", isDontLoadIndex, error) &&
           engine::ReadProp(props, "isJuice", isJuice, error);
}
