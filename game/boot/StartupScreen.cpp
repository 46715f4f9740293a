#include "boot/StartupScreen.h"

#include <string>

#include "GameInfo.h"
#include "core/language/I18nExtension.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(StartupScreen);

void StartupScreen::Awake() {
    title_ = Require<engine::Text>("Title");
    button_ = Require<engine::Button>("BtnStart");
    buttonLabel_ = Require<engine::Text>("BtnStart/Label");
    engine::Button* setting = Require<engine::Button>("BtnSetting");
    if (bindingFailed()) return;
    title_->SetText(GameTitle);
    button_->onClick.AddListener([this] { OnStartTapped(); });
    setting->onClick.AddListener([this] { OnSettingTapped(); });
}

void StartupScreen::OnSettingTapped() {
    if (UIController* ui = UIController::Instance()) ui->InitSetting();
}

void StartupScreen::OnStartTapped() {
    ++taps_;
    I18nExtension::SetTextI18n(buttonLabel_, taps_ == 1 ? "TappedOnce" : "TappedTimes", {{"COUNT", std::to_string(taps_)}});
}
