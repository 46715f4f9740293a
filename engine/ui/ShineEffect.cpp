/*
 * Reads the band's settings from JSON and copies them to clones; both write the fields directly
 * instead of through the SetDrawn setters, so Configure calls TouchDraw itself.
 */
#include "engine/ui/ShineEffect.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"

namespace engine {

REGISTER_COMPONENT(ShineEffect);

bool ShineEffect::Configure(const Json& props, std::string& error) {
    TouchDraw();  // the fields below are written directly
    // The chain stops at the first failure, so a false return can leave the earlier fields already
    // changed.
    return CheckKnownKeys(props, {"location", "width", "softness", "brightness", "rotation", "highlight"}, error) &&
           ReadProp(props, "location", location_, error) && ReadProp(props, "width", width_, error) &&
           ReadProp(props, "softness", softness_, error) && ReadProp(props, "brightness", brightness_, error) &&
           ReadProp(props, "rotation", rotation_, error) && ReadProp(props, "highlight", highlight_, error);
}

std::unique_ptr<Component> ShineEffect::Clone() const {
    auto s = std::make_unique<ShineEffect>();
    CopyIdentityTo(*s);
    // A setting not copied here falls back to its header default in the clone.
    s->location_ = location_;
    s->width_ = width_;
    s->softness_ = softness_;
    s->brightness_ = brightness_;
    s->rotation_ = rotation_;
    s->highlight_ = highlight_;
    return s;
}

}  // namespace engine
