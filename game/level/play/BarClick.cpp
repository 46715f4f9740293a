/*
 * Registers the seat component and accepts typeBar as its only property, rejecting any other key.
 */
#include "level/play/BarClick.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(BarClick);

bool BarClick::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"typeBar"}, error) && engine::ReadProp(props, "typeBar", typeBar, error);
}
