#include "effects/SetPosItemMainFood.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(SetPosItemMainFood);

int SetPosItemMainFood::Group(int idFood) {
    static const std::vector<std::vector<int>> groups = {{2, 6, 10},   {3, 7, 11},   {4, 8, 12},   {5, 9, 13},
                                                         {14, 18, 22}, {15, 19, 23}, {16, 20, 24}, {17, 21, 25},
                                                         {28},         {29},         {30},         {37},
                                                         {38},         {39}};
    for (const auto& g : groups)
        for (int k : g)
            if (k == idFood) return g.front();
    return -1;
}

void SetPosItemMainFood::Awake() {
    for (const std::string& p : paths_) objFood.emplace_back(RequireChild(p));
}

void SetPosItemMainFood::SetPos(int idFood) {
    const int group = Group(idFood);
    if (group < 0) return;
    lastGroup_ = group;
    auto it = layouts_.find(group);
    if (it == layouts_.end()) return;
    for (size_t i = 0; i < objFood.size() && i < 3; ++i)
        if (objFood[i]) objFood[i]->transform()->SetLocalPosition(it->second[i]);
}

bool SetPosItemMainFood::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"objFood", "layouts"}, error) || !engine::ReadProp(props, "objFood", paths_, error))
        return false;
    if (!props.contains("layouts")) return true;
    if (!props["layouts"].is_object()) {
        error = "layouts must map a group's first key to three positions";
        return false;
    }
    for (const auto& [key, list] : props["layouts"].items()) {
        std::array<engine::Vec3, 3> spots{};
        if (!list.is_array() || list.size() != 3) {
            error = "layout " + key + " must hold three positions";
            return false;
        }
        for (size_t i = 0; i < 3; ++i)
            if (!engine::ReadVec3(list[i], spots[i])) {
                error = "layout " + key + " has a bad position";
                return false;
            }
        layouts_[std::atoi(key.c_str())] = spots;
    }
    return true;
}
