/*
 * Drives the policy popup: Awake wires the two buttons to clickButtonPolycy, OnEnable fades the
 * black backdrop in, and accepting stores the answer, hides the popup and starts the game. The
 * child paths and the url come from Configure, so it has to run before Awake reads them.
 */
#include "boot/PolycyControl.h"

#include <nlohmann/json.hpp>

#include "boot/DataController.h"
#include "core/constants/GameConstan.h"
#include "core/constants/GameSupportUI.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/UrlOpener.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(PolycyControl);

void PolycyControl::Awake() {
    if (url.empty()) url = GameConstan::URL_POLICY;
    if (!imgBlack && !blackPath_.empty()) imgBlack = engine::Handle<engine::GameObject>(RequireChild(blackPath_));
    engine::Button* accept = acceptPath_.empty() ? nullptr : Require<engine::Button>(acceptPath_);
    engine::Button* read = readPath_.empty() ? nullptr : Require<engine::Button>(readPath_);
    // When a required child was not found, neither button gets its listener.
    if (bindingFailed()) return;
    if (accept) accept->onClick.AddListener([this] { clickButtonPolycy(1); });
    if (read) read->onClick.AddListener([this] { clickButtonPolycy(0); });
}

void PolycyControl::OnEnable() {
    // The event is logged once per component, while the fade below runs again at every enabling.
    if (!shownOnce_) {
        shownOnce_ = true;
        ShowPopUp();
        engine::Analytics::LogEvent("terms_dialog_displayed", std::map<std::string, std::string>{{"terms_dialog_displayed", "1"}});
    }
    if (engine::GameObject* black = imgBlack.get())
        if (auto* image = black->GetComponent<engine::Image>()) {
            // Alpha goes back to 0 first, so a popup enabled again fades in from clear instead of
            // from where the last fade ended.
            image->SetColorAlpha(0.f);
            engine::Tweens::Fade(image, GameSupport::GameSupportUI::valueAlphaBlack, GameSupport::GameSupportUI::timeChangeAlphaBlack)
                .SetTarget(image);
        }
}

void PolycyControl::ShowPopUp() { gameObject()->SetActive(true); }
void PolycyControl::HidePopUp() { gameObject()->SetActive(false); }

void PolycyControl::clickButtonPolycy(int acept) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (acept == 1) {
        // The answer is stored before StartGame, so whatever that call sets off can already read
        // it.
        engine::Prefs::SetInt(AcceptedKey, 1);
        HidePopUp();
        DataController::StartGame();
    } else if (acept == 0) {
        engine::UrlOpener::OpenURL(url);
    }
}

bool PolycyControl::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"url", "imgBlack", "accept", "read"}, error)) return false;
    const std::pair<const char*, std::string*> values[] = {
        {"url", &url}, {"imgBlack", &blackPath_}, {"accept", &acceptPath_}, {"read", &readPath_}};
    for (auto [key, out] : values) {
        // An absent key keeps the field as it was, which is how an unset url reaches Awake empty
        // and gets the default. A key that is present but not a text fails the whole
        // configuration.
        if (props.contains(key) && !engine::ReadString(props[key], *out)) {
            error = std::string(key) + " must be a text";
            return false;
        }
    }
    return true;
}
