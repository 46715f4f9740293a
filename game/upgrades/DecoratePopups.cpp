#include <utility>

#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "upgrades/SelectOptionController.h"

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

// The picker as a tap on the first item of the first set opens it, with that item's looks.
const bool samples = PopupRegistry::RegisterSample("SelectOptionController", [](UIController& ui) {
    SelectOptionController::IDMission = 1;
    ui.InitSelectOptionController();
    if (SelectOptionController* picker = SelectOptionController::Instance()) picker->LoadAtlast(1, SelectOptionController::IDMission);
});

}  // namespace
