/*
 * Shows one booster picture with the number 2. Configure reads the type and the sprite list from
 * the template, Awake binds the image and text, and Start turns the type into a sprite through
 * PictureIndex.
 */
#include "level/flow/itemBoost.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(itemBoost);
GRILLMOOR_ENUM_TEXT_DEF(TYPE_BOOST, TYPE_BOOST_LIST)

int itemBoost::PictureIndex(TYPE_BOOST type) {
    // The pictures are not in the order of the enumeration: cooking fast and the cooking timer swap.
    switch (type) {
        case TYPE_BOOST::NO_BURNT: return 0;
        case TYPE_BOOST::X2_COINS: return 1;
        case TYPE_BOOST::COOK_FAST: return 2;
        case TYPE_BOOST::SPEED: return 3;
        case TYPE_BOOST::DHC: return 4;
        case TYPE_BOOST::TIME_COOK: return 5;
        default: return -1;
    }
}

bool itemBoost::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"typeBoost", "boostImage"}, error)) return false;
    std::string type;
    if (!engine::ReadProp(props, "typeBoost", type, error)) return false;
    // An omitted type keeps the NO_BURNT default; only a non-empty unknown name is an error.
    if (!type.empty() && !EnumParse(type, typeBoost)) {
        error = "typeBoost: unknown booster type \"" + type + "\"";
        return false;
    }
    return engine::ReadProp(props, "boostImage", boostImage, error);
}

void itemBoost::Awake() {
    boost = engine::Handle<engine::Image>(Require<engine::Image>("."));
    numberBoost = engine::Handle<engine::Text>(Require<engine::Text>("Number"));
}

void itemBoost::Start() {
    const int index = PictureIndex(typeBoost);
    // NMT, NMC and ND2 map to -1 and leave both picture and number as the template has them.
    if (index < 0) return;
    // A list too short for the index keeps the template's sprite, yet the number is still set.
    if (boost && index < static_cast<int>(boostImage.size())) boost->SetSprite(boostImage[static_cast<size_t>(index)]);
    if (numberBoost) numberBoost->SetText("2");
}
