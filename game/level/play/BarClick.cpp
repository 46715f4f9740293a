#include "level/play/BarClick.h"

#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"

REGISTER_COMPONENT(BarClick);

bool BarClick::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"typeBar"}, error)) return false;
    if (auto it = props.find("typeBar"); it != props.end()) {
        if (!it->is_number_integer()) {
            error = "BarClick: typeBar must be an integer";
            return false;
        }
        typeBar = it->get<int>();
    }
    return true;
}
