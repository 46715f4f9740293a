#pragma once
// The level scene's user-interface manager: it places the running restaurant's kitchen, holds the
// customer pool and the tutorial holder, blocks input, and opens the level-flow popups (for now a
// stand-in result screen that names the offer or the result, with a button that goes on).
#include <string>
#include <vector>

#include "core/language/KeyValueObj.h"
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class CustomerObject;

class UIGameplayManager : public SceneSingleton<UIGameplayManager> {
public:
    // The manager of the loaded level scene; null outside it.
    static UIGameplayManager* Instance() { return Current(); }

    engine::Handle<engine::GameObject> ObjectTut;
    // The customer pool (list "lstCustomer" of the template).
    std::vector<engine::Handle<CustomerObject>> lstCustomer;
    // Where the kitchen and the served-dish flights are placed (child "Parent", else this object).
    engine::Handle<engine::Transform> parent;
    // The placed kitchen.
    engine::Handle<engine::GameObject> kitchen;
    // Places "Prefab/Restaurant/Restaurant" + id when the template asks for it.
    bool placeKitchen = false;

    void ShowLockClick(bool isActive);
    bool lockClickShown() const { return lockClick_; }

    // The level-flow popups. Each is shown by name in the stand-in screen "Prefabs/LevelResult".
    void onShowNMC();
    void onShowNMT();
    void onShowChance(int type);
    void onShowGamewin();
    void onShowLevelFail();
    // The pause popup ("UI/Gameplay/GamePause"), built anew whenever none is alive.
    void onShowGamePause();
    // The quit warning ("UI/Gameplay/WarningPause"), built once and kept.
    void onShowWarningPause();
    engine::Handle<engine::GameObject> uiGamePause, warningPause;
    // Leaves the level for the map; there is no map scene yet, so the level stays.
    void CheckBackMap();
    // The last popup asked for: "NeedBuyCus", "NeedBuyTime", "UIChance", "GameWin", "LevelFailed".
    const std::string& lastPopup() const { return lastPopup_; }
    int popupsShown() const { return popupsShown_; }

    // The real-time play clock of the level, for the level-end report.
    void StopCountTimePlay() { playClockRunning_ = false; }
    void CountTimePlayLevel() {
        playSeconds_ = 0.f;
        playClockRunning_ = true;
    }
    float playSeconds() const { return playSeconds_; }

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowPopup(const std::string& name, const std::string& term, const I18nParams& params = {});
    void PlaceKitchen();
    engine::Transform* PopupParent();

    engine::Handle<engine::GameObject> popup_;
    std::string lastPopup_;
    int popupsShown_ = 0;
    bool lockClick_ = false;
    bool playClockRunning_ = false;
    float playSeconds_ = 0.f;
};
