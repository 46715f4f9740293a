#include "boot/StartupScreen.h"

#include "GameInfo.h"
#include "boot/CheckNewVersion.h"
#include "boot/PolycyControl.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(StartupScreen);

void StartupScreen::Awake() {
    title_ = Require<engine::Text>("Title");
    engine::Button* setting = Require<engine::Button>("BtnSetting");
    // The player's stores outlive every scene, so they are opened here, before anything reads them.
    if (!DataManager::GetInstance()) {
        engine::GameObject* holder = engine::GameObject::Create("DataManager");
        holder->AddComponent<DataManager>();
    }
    if (bindingFailed()) return;
    title_->SetText(GameTitle);
    setting->onClick.AddListener([this] { OnSettingTapped(); });
}

// A player who opened a popup here (the settings) is not taken away from it; once the last one
// has closed the title shows again for a moment, which also bridges one popup handing over to the next.
engine::Routine StartupScreen::HoldWhilePopupOpen(std::function<void()> next) {
    while (PopupOpen()) {
        co_await engine::WaitUntil([this] { return !PopupOpen(); });
        co_await engine::Wait(TitleSeconds);
    }
    handedOver_ = true;
    GameSetting::IDWorldMap = engine::Prefs::GetInt("WorldMap", 1);
    next();
}

bool StartupScreen::PopupOpen() const {
    // The start-up prompts start the game themselves once answered.
    if (engine::FindObjectOfType<PolycyControl>() || engine::FindObjectOfType<CheckNewVersion>()) return true;
    UIController* ui = UIController::Instance();
    engine::Transform* popups = ui ? ui->_parent.get() : nullptr;
    if (!popups) return false;
    for (int i = 0; i < popups->childCount(); ++i)
        if (popups->GetChild(i)->gameObject()->activeSelf()) return true;
    return false;
}

void StartupScreen::OnSettingTapped() {
    if (UIController* ui = UIController::Instance()) ui->InitSetting();
}

void StartupScreen::ContinueIntoGame(std::function<void()> next) {
    if (handedOver_ || holding_) return;
    holding_ = true;
    StartRoutine(HoldWhilePopupOpen(std::move(next)));
}
