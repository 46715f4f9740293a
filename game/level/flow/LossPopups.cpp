#include "level/flow/LossPopups.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "level/flow/GameLost.h"
#include "level/flow/UIGameplayManager.h"

namespace {

engine::Transform* PopupLayer(UIGameplayManager& ui) {
    if (engine::Transform* own = ui.transform()->Find("Popups")) return own;
    if (engine::Transform* canvas = ui.transform()->parent())
        if (engine::Transform* layer = canvas->Find("Popups")) return layer;
    return ui.transform();
}

}  // namespace

engine::GameObject* LossPopups::Kept(UIGameplayManager& ui, const std::string& path) {
    engine::Transform* layer = PopupLayer(ui);
    const std::string name = path.substr(path.rfind('/') + 1);
    for (const auto& child : layer->gameObject()->children())
        if (child->name() == name && !child->IsDestroyed()) return child.get();
    engine::GameObject* built = engine::Prefabs::Instantiate(path, layer);
    if (!built) {
        engine::Log::Error("LossPopups: cannot build '" + path + "'; the level goes on without it");
        return nullptr;
    }
    built->SetName(name);
    return built;
}

GameLost* LossPopups::ShowGameLose() {
    UIGameplayManager* ui = UIGameplayManager::Instance();
    if (!ui) return nullptr;
    engine::GameObject* go = Kept(*ui, "UI/Gameplay/GameLose");
    if (!go) return nullptr;
    go->SetActive(true);
    return go->GetComponent<GameLost>();
}
