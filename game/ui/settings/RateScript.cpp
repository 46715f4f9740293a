/*
 * Runs the buttons of a rating prompt. Configure gathers child paths and handler names, and Awake
 * binds them once. The choices end in Close, which hides the prompt and lets a level's manager
 * check the way back to the map; only an attempt to rate while offline leaves the prompt open.
 */
#include "ui/settings/RateScript.h"

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/ButtonHandlers.h"
#include "core/ui/UIController.h"
#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/services/UrlOpener.h"
#include "level/flow/UIGameplayManager.h"
#include "map/UIMapHandle.h"
#include "online/AIHelpServiceManager.h"

REGISTER_COMPONENT(RateScript);

namespace {

constexpr ButtonHandlerEntry<RateScript> Handlers[] = {
    {"Rate", &RateScript::Rate}, {"NoThanks", &RateScript::NoThanks}, {"HideRate", &RateScript::HideRate}};

}  // namespace

bool RateScript::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"imgBlack", "btnContactus", "onClick"}, error)) return false;
    if (!engine::ReadProp(props, "imgBlack", imgBlackPath_, error) ||
        !engine::ReadProp(props, "btnContactus", contactPath_, error))
        return false;
    // The handler map is optional; a template without it is still valid.
    if (auto it = props.find("onClick"); it != props.end())
        return ReadButtonHandlers(*it, "RateScript", Handlers, buttonPaths_, error);
    return true;
}

void RateScript::Awake() {
    if (bound_) return;
    bound_ = true;
    if (!imgBlackPath_.empty()) imgBlack = engine::Handle<engine::Image>(Require<engine::Image>(imgBlackPath_));
    if (!contactPath_.empty()) btnContactus = engine::Handle<engine::Button>(Require<engine::Button>(contactPath_));
    BindButtonHandlers(this, Handlers, buttonPaths_);
    // Capturing a handle lets a late click find nothing once the component is gone.
    engine::Handle<RateScript> self(this);
    if (btnContactus)
        contactListener_ = btnContactus->onClick.AddListener([self] {
            if (RateScript* rate = self.get()) rate->SendEmail();
        });
}

void RateScript::OnDestroy() {
    // Zero means no listener was added, so a prompt without a contact button skips the removal.
    if (btnContactus && contactListener_) btnContactus->onClick.RemoveListener(contactListener_);
    contactListener_ = 0;
}

void RateScript::OnEnable() { GameSetting::setAlphaBlack(imgBlack ? imgBlack->gameObject() : nullptr, 0.f); }

void RateScript::Rate() {
    // Returning before the mark is stored and before Close lets the player try again once online.
    if (!GameConstan::HasInternet()) {
        if (UIController* ui = UIController::Instance()) ui->InitUINoInternetEvent();
        return;
    }
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    engine::UrlOpener::OpenURL(GameConstan::URL_UPDATE);
    // This key outlives the prompt: the settings popup shows its own rate button only while the
    // key is absent.
    DataUtils::SetString("Rate", "OK");
    Close();
}

void RateScript::NoThanks() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    GameSetting::_showRate = 0;
    Close();
}

void RateScript::SendEmail() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    GameSetting::_showRate = 0;
    // The prompt is hidden and the level's manager notified before the support window or the
    // no-internet popup opens.
    Close();
    if (GameConstan::HasInternet()) {
        AIHelpServiceManager::ShowCustomRateMessage();
    } else if (UIMapHandle* map = UIMapHandle::Instance()) {
        map->OnInitUINoInternet(false);
    } else if (UIController* ui = UIController::Instance()) {
        // Outside a map the scene's controller opens the same popup.
        ui->InitNoInternetMap();
    }
}

void RateScript::HideRate() { Close(); }

void RateScript::Close() {
    gameObject()->SetActive(false);
    // Outside a level there is no gameplay manager, and closing just hides the prompt.
    if (UIGameplayManager* gameplay = UIGameplayManager::Instance()) gameplay->CheckBackMap();
}
