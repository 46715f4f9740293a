#include <utility>

#include "core/ui/PopupRegistry.h"

namespace {

constexpr std::pair<const char*, const char*> DecoratePopups[] = {
    {"PopupDecoInfo", "Prefabs/Deco"},
    {"MissionNew", "Prefabs/MissionNew"},
    {"SelectOptionController", "Prefabs/SelectOptionController"},
    {"CongratDecorate", "Prefabs/CongratDecorate"},
    {"ChooseDecorate", "Prefabs/ChooseDecorate"},
};

const bool registered = [] {
    for (auto [name, path] : DecoratePopups) PopupRegistry::Register(name, path);
    return true;
}();

}  // namespace
