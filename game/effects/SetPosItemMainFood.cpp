#include "effects/SetPosItemMainFood.h"

#include <array>
#include <initializer_list>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

REGISTER_COMPONENT(SetPosItemMainFood);

namespace {

using Spot = std::optional<engine::Vec3>;

struct Layout {
    std::initializer_list<int> ids;
    std::array<Spot, 3> spots;  // none: the item stays where it is
};

constexpr engine::Vec3 At(float x, float y) { return {x, y, 0}; }

const std::array<Layout, 14>& Layouts() {
    static const std::array<Layout, 14> layouts = {{
        {{2, 6, 10}, {At(-5, -5), At(0, -5), std::nullopt}},
        {{3, 7, 11}, {At(-5, -5), std::nullopt, At(25, 10)}},
        {{4, 8, 12}, {std::nullopt, At(0, -5), At(-30, 10)}},
        {{5, 9, 13}, {At(0, 0), At(0, 0), At(0, 0)}},
        {{14, 18, 22}, {At(-29, 40), At(-29, 70), std::nullopt}},
        {{15, 19, 23}, {At(-29, 40), std::nullopt, At(-29, 70)}},
        {{16, 20, 24}, {std::nullopt, At(-29, 38), At(-29, 70)}},
        {{17, 21, 25}, {At(-5, 35), At(-50, 35), At(-29, 70)}},
        {{28}, {At(20, -5), std::nullopt, std::nullopt}},
        {{29}, {std::nullopt, At(-30, -5), std::nullopt}},
        {{30}, {std::nullopt, std::nullopt, At(-5, 10)}},
        {{37}, {At(-29, 40), std::nullopt, std::nullopt}},
        {{38}, {std::nullopt, At(-29, 38), std::nullopt}},
        {{39}, {std::nullopt, std::nullopt, At(-29, 39)}},
    }};
    return layouts;
}

const Layout* LayoutOf(int idFood) {
    for (const Layout& layout : Layouts())
        for (int id : layout.ids)
            if (id == idFood) return &layout;
    return nullptr;
}

}  // namespace

void SetPosItemMainFood::Awake() {
    for (const std::string& p : paths_) objFood.emplace_back(RequireChild(p));
}

void SetPosItemMainFood::SetPos(int idFood) {
    const Layout* layout = LayoutOf(idFood);
    if (!layout) return;
    for (size_t i = 0; i < layout->spots.size(); ++i) {
        if (!layout->spots[i]) continue;
        engine::GameObject* item = i < objFood.size() ? objFood[i].get() : nullptr;
        if (!item) {
            // A dish template with fewer items than the layout places: the rest still move.
            engine::Log::WarningOnce("SetPosItemMainFood.missing." + TemplateOrigin(),
                                     "SetPosItemMainFood on " + TemplateOrigin() + ": food " + std::to_string(idFood) +
                                         " places item " + std::to_string(i) + ", which objFood lacks");
            continue;
        }
        item->transform()->SetLocalPosition(*layout->spots[i]);
    }
}

bool SetPosItemMainFood::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"objFood"}, error) && engine::ReadProp(props, "objFood", paths_, error);
}
