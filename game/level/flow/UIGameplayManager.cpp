#include "level/flow/UIGameplayManager.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "level/flow/LevelResultScreen.h"
#include "level/flow/LossPopups.h"
#include "level/flow/UIChanceHandle.h"
#include "level/play/CustomerObject.h"

REGISTER_COMPONENT(UIGameplayManager);

bool UIGameplayManager::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"placeKitchen"}, error) &&
           engine::ReadProp(props, "placeKitchen", placeKitchen, error);
}

void UIGameplayManager::Awake() {
    if (gameObject()->HasList("lstCustomer"))
        for (const auto& go : gameObject()->List("lstCustomer"))
            if (go) lstCustomer.emplace_back(go->GetComponent<CustomerObject>());
    engine::Transform* p = transform()->Find("Parent");
    parent = engine::Handle<engine::Transform>(p ? p : transform());
    if (engine::Transform* tut = transform()->Find("ObjectTut"); tut && !ObjectTut)
        ObjectTut = engine::Handle<engine::GameObject>(tut->gameObject());
}

void UIGameplayManager::OnEnable() {
    SceneSingleton::OnEnable();
    if (placeKitchen && !kitchen) PlaceKitchen();
}

void UIGameplayManager::Update() {
    if (playClockRunning_) playSeconds_ += engine::Time::unscaledDeltaTime;
}

void UIGameplayManager::PlaceKitchen() {
    // Every restaurant's kitchen template sits under the same name; later restaurants will take
    // theirs from their content bundle once bundles can be opened in a level.
    const std::string path = "Prefab/Restaurant/Restaurant" + std::to_string(GameSetting::IDRestaurant);
    engine::GameObject* placed = engine::Prefabs::Instantiate(path, parent.get());
    if (!placed) {
        engine::Log::Error("UIGameplayManager: no kitchen template '" + path + "' for restaurant " +
                           std::to_string(GameSetting::IDRestaurant));
        return;
    }
    placed->SetActive(true);
    kitchen = engine::Handle<engine::GameObject>(placed);
}

void UIGameplayManager::ShowLockClick(bool isActive) {
    lockClick_ = isActive;
    if (engine::Transform* blocker = transform()->Find("LockClick")) blocker->gameObject()->SetActive(isActive);
}

void UIGameplayManager::onShowNMC() {
    lastPopup_ = "NeedBuyCus";
    ++popupsShown_;
    if (engine::GameObject* popup = LossPopups::Kept(*this, "UI/Gameplay/NeedBuyCus")) popup->SetActive(true);
}

void UIGameplayManager::onShowNMT() {
    lastPopup_ = "NeedBuyTime";
    ++popupsShown_;
    if (engine::GameObject* popup = LossPopups::Kept(*this, "UI/Gameplay/NeedBuyTime")) popup->SetActive(true);
}

void UIGameplayManager::onShowChance(int type) {
    lastPopup_ = "UIChance";
    ++popupsShown_;
    engine::GameObject* popup = LossPopups::Kept(*this, "UI/Gameplay/UIChance");
    UIChanceHandle* chance = popup ? popup->GetComponent<UIChanceHandle>() : nullptr;
    if (!chance) return;
    chance->OnSetContent(type);
    popup->SetActive(true);
}
void UIGameplayManager::onShowGamewin() {
    ShowPopup("GameWin", "LevelComplete", {{"COINS", std::to_string(GameSetting::Current_Coins)}});
}
void UIGameplayManager::onShowLevelFail() {
    lastPopup_ = "LevelFailed";
    ++popupsShown_;
    if (engine::GameObject* popup = LossPopups::Kept(*this, "Prefab/LevelFailed")) popup->SetActive(true);
}
void UIGameplayManager::onShowGamePause() { ShowPopup("GamePause", "Paused"); }
void UIGameplayManager::CheckBackMap() { engine::Log::Info("UIGameplayManager: CheckBackMap; there is no map scene yet"); }

void UIGameplayManager::ShowPopup(const std::string& name, const std::string& term, const I18nParams& params) {
    lastPopup_ = name;
    ++popupsShown_;
    if (!popup_) {
        engine::Transform* popupParent = transform()->Find("Popups");
        if (!engine::Prefabs::Exists("Prefabs/LevelResult")) return;
        popup_ = engine::Handle<engine::GameObject>(
            engine::Prefabs::Instantiate("Prefabs/LevelResult", popupParent ? popupParent : transform()));
        if (!popup_) return;
    }
    popup_->SetActive(true);
    if (auto* screen = popup_->GetComponent<LevelResultScreen>()) screen->Show(name, term, params);
}
