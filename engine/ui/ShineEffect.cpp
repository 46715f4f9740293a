#include "engine/ui/ShineEffect.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"

namespace engine {

REGISTER_COMPONENT(ShineEffect);

bool ShineEffect::Configure(const Json& props, std::string& error) {
    return CheckKnownKeys(props, {"location", "width", "softness", "brightness", "rotation", "highlight"}, error) &&
           ReadProp(props, "location", location, error) && ReadProp(props, "width", width, error) &&
           ReadProp(props, "softness", softness, error) && ReadProp(props, "brightness", brightness, error) &&
           ReadProp(props, "rotation", rotation, error) && ReadProp(props, "highlight", highlight, error);
}

std::unique_ptr<Component> ShineEffect::Clone() const {
    auto s = std::make_unique<ShineEffect>();
    CopyIdentityTo(*s);
    s->location = location;
    s->width = width;
    s->softness = softness;
    s->brightness = brightness;
    s->rotation = rotation;
    s->highlight = highlight;
    return s;
}

}  // namespace engine
