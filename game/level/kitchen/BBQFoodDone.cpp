/*
 * Sets the pictures of two food displays: grilled meat or shrimp gets its done art when enabled,
 * and a soda glass is shown or hidden by InitSoda. Configure only stores image paths; the images
 * are looked up later, in OnEnable or Awake.
 */
#include "level/kitchen/BBQFoodDone.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "core/play/ManageSprite.h"

REGISTER_COMPONENT(BBQFoodDone);
REGISTER_COMPONENT(CreateSoda);

void BBQFoodDone::OnEnable() {
    // An image already set by code is kept.
    if (!ImgItem && !imgPath_.empty()) ImgItem = Require<engine::Image>(imgPath_);
    if (!ImgItem) return;
    const int kind = static_cast<int>(_foodInfo);
    // Kinds 0 to 3 use the meat list and 4 to 6 the shrimp list, so kind 5 gets the fourth shrimp
    // picture; above 6 the picture stays unchanged.
    const std::vector<std::string>* list = kind <= 3 ? &ManageSprite::LstSprBBQMeat : kind <= 6 ? &ManageSprite::LstSprBBQShirmp : nullptr;
    if (!list) return;
    // The done picture is the fourth of the list; a short list leaves the picture as it was.
    if (list->size() < 4) {
        engine::Log::WarningOnce("BBQFoodDone.ShortList", "Grill sprite list has fewer than four pictures; grilled food keeps its art");
        return;
    }
    ImgItem->SetSprite((*list)[3]);
}

bool BBQFoodDone::Configure(const engine::Json& props, std::string& error) {
    int kind = static_cast<int>(_foodInfo);
    if (!engine::CheckKnownKeys(props, {"ImgItem", "foodInfo"}, error) || !engine::ReadProp(props, "ImgItem", imgPath_, error) ||
        !engine::ReadProp(props, "foodInfo", kind, error))
        return false;
    _foodInfo = static_cast<FoodDone>(kind);
    return true;
}

void CreateSoda::Awake() {
    if (!imgPath_.empty()) ImgProduct = Require<engine::Image>(imgPath_);
}

// Awake does not call this, so it has to be called after isFull changes for the picture to follow.
void CreateSoda::InitSoda() {
    if (!ImgProduct) return;
    if (!isFull) {
        ImgProduct->gameObject()->SetActive(false);
        return;
    }
    ImgProduct->gameObject()->SetActive(true);
    // The sprite is set before SetNativeSize, which takes its size from it.
    ImgProduct->SetSprite("GamePlay/Room/Product/we");
    ImgProduct->SetNativeSize();
}

bool CreateSoda::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"ImgProduct", "isFull"}, error) && engine::ReadProp(props, "ImgProduct", imgPath_, error) &&
           engine::ReadProp(props, "isFull", isFull, error);
}
