#pragma once
// A booster picture with a fixed count of two, placed in a screen's template; the template's
// `typeBoost` picks which of its six pictures shows.
#include <string>
#include <vector>

#include "core/events/EnumText.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

#define TYPE_BOOST_LIST(X) \
    X(NO_BURNT, 0) \
    X(X2_COINS, 1) \
    X(TIME_COOK, 2) \
    X(SPEED, 3) \
    X(DHC, 4) \
    X(COOK_FAST, 5) \
    X(NMT, 6) \
    X(NMC, 7) \
    X(ND2, 8)

enum class TYPE_BOOST : int { TYPE_BOOST_LIST(GRILLMOOR_ENUM_VALUE) };
GRILLMOOR_ENUM_TEXT_DECL(TYPE_BOOST)

class itemBoost : public engine::Behaviour {
public:
    TYPE_BOOST typeBoost = TYPE_BOOST::NO_BURNT;
    std::vector<std::string> boostImage;  // six sprites, in the order of `PictureIndex`
    engine::Handle<engine::Text> numberBoost;
    engine::Handle<engine::Image> boost;

    // The position in `boostImage` of a type's picture; -1 for the types that keep their template.
    static int PictureIndex(TYPE_BOOST type);

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void Start() override;
};
