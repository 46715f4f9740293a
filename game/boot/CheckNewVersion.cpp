/*
 * Shows the update prompt and carries out the player's choice. Awake binds the views and buttons,
 * each enabling resets the backdrop and scrolls the text, and ShowInfo then decides whether the
 * later button is offered. The start-up chain waits while the prompt is open, so ClickLater must
 * hand control back to DataController.
 */
#include "boot/CheckNewVersion.h"

#include <nlohmann/json.hpp>

#include "boot/DataController.h"
#include "core/constants/GameConstan.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(CheckNewVersion);

// A handle that is already set wins over its path, and an empty path leaves the handle none, which
// the other methods check for before use.
void CheckNewVersion::Awake() {
    if (!imgBlack && !blackPath_.empty()) imgBlack = engine::Handle<engine::GameObject>(RequireChild(blackPath_));
    if (!Title && !titlePath_.empty()) Title = engine::Handle<engine::Text>(Require<engine::Text>(titlePath_));
    if (!btnOK && !okPath_.empty()) btnOK = engine::Handle<engine::GameObject>(RequireChild(okPath_));
    if (!btnLater && !laterPath_.empty()) btnLater = engine::Handle<engine::GameObject>(RequireChild(laterPath_));
    if (!scrollContent && !scrollPath_.empty())
        scrollContent = engine::Handle<engine::ScrollRect>(Require<engine::ScrollRect>(scrollPath_));
    // With a failed binding no click listener is attached.
    if (bindingFailed()) return;
    if (engine::GameObject* ok = btnOK.get())
        if (auto* button = ok->GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClick(); });
    if (engine::GameObject* later = btnLater.get())
        if (auto* button = later->GetComponent<engine::Button>()) button->onClick.AddListener([this] { ClickLater(); });
}

void CheckNewVersion::OnEnable() {
    ShowMoreGame();
    StartRoutine(ScrollToEnd());
}

engine::Routine CheckNewVersion::ScrollToEnd() {
    // The position is set after the frame ends, so work done on the content during this frame
    // cannot move it again. Zero is the bottom of the scroll range.
    co_await engine::EndOfFrame();
    if (engine::ScrollRect* scroll = scrollContent.get()) scroll->SetVerticalNormalizedPosition(0.f);
}

void CheckNewVersion::ShowMoreGame() {
    engine::GameObject* black = imgBlack.get();
    if (!black) return;
    black->SetActive(true);
    GameSetting::setAlphaBlack(black, 0.f);
}

void CheckNewVersion::HideMoregame() { gameObject()->SetActive(false); }

void CheckNewVersion::ShowInfo(const std::string&, const std::string&, const std::string& button) {
    I18nExtension::SetTextI18n(Title.get(), "Update1");
    if (engine::GameObject* ok = btnOK.get()) ok->SetActive(true);
    // Only the exact text "YES" hides the button; "NO", "yes" or an empty string leaves it
    // visible.
    if (engine::GameObject* later = btnLater.get()) later->SetActive(button != "YES");
}

void CheckNewVersion::OnClick() {
    if (GameConstan::HasInternet()) {
        // The prompt stays open behind the store page, so a player who returns without updating
        // still has to choose.
        engine::UrlOpener::OpenURL(GameConstan::URL_UPDATE);
        return;
    }
    UIController* ui = UIController::Instance();
    engine::GameObject* warning = ui ? PopupRegistry::OpenTemplate("UINoInternetWarning", *ui) : nullptr;
    if (!warning) return;
    warning->transform()->SetLocalScale({1.f, 1.f, 1.f});
    warning->transform()->SetLocalPosition({0.f, 0.f, 0.f});
}

void CheckNewVersion::ClickLater() {
    if (AudioManage* audio = AudioManage::instance.get())
        if (engine::AudioSource* music = audio->Music.get()) music->Stop();
    HideMoregame();
    // Both branches end in the same StartGame, since doLoginAndLoadScene only forwards to it.
    // CheckUpdateVersionOnce returned without starting the game, so this call resumes the start.
    if (GameConstan::HasInternet()) DataController::doLoginAndLoadScene();
    else DataController::StartGame();
}

// Awake resolves these paths, so they must be read before it runs. Keys may be left out, but an
// unknown key or a value that is not a string fails the whole component with a message in `error`.
bool CheckNewVersion::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"imgBlack", "title", "btnOK", "btnLater", "scrollContent"}, error)) return false;
    const std::pair<const char*, std::string*> paths[] = {{"imgBlack", &blackPath_}, {"title", &titlePath_},
                                                          {"btnOK", &okPath_},       {"btnLater", &laterPath_},
                                                          {"scrollContent", &scrollPath_}};
    for (auto [key, out] : paths) {
        if (props.contains(key) && !engine::ReadString(props[key], *out)) {
            error = std::string(key) + " must be an object path";
            return false;
        }
    }
    return true;
}
