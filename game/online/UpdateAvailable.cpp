/*
 * Decides whether to offer a newer version, runs the prompt, and copies one progress display onto
 * another. The check goes from the server's reply through `ShouldPrompt` to the UI controller,
 * which opens the popup; either button then stores a key that keeps later checks from asking the
 * server. `UpdateProgress` is separate: its child paths come from `Configure`, `Awake` resolves
 * them, and `Update` copies the values each frame.
 */
#include "online/UpdateAvailable.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/services/UrlOpener.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "core/util/Required.h"
#include "effects/MapScreens.h"
#include "online/APIRequests.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"

REGISTER_COMPONENT(UpdateAvailable);
REGISTER_COMPONENT(UpdateProgress);

namespace {

// Every piece between the dots is a whole number.
bool WellFormed(std::string_view version) {
    size_t start = 0;
    while (true) {
        const size_t dot = version.find('.', start);
        // "1.20.3" is read as 1, 20 and 3. The last piece has no dot after it and runs to the end
        // of the text.
        const std::string_view piece = version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        int value = 0;
        auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // Three ways to fail: "1..2" has an empty piece, a number too large for an int sets the
        // error, and "2b" stops before the end of its piece.
        if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size()) return false;
        if (dot == std::string_view::npos) return true;
        // After a trailing dot, as in "1.", `start` equals the length. `substr` allows that and
        // gives an empty piece, which the next round rejects.
        start = dot + 1;
    }
}

}  // namespace

bool UpdateAvailable::ShouldPrompt(std::string_view status, std::string_view version, std::string_view appVersion) {
    std::string lower(status);
    // The character goes in as unsigned because `tolower` is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower != "yes" || version.empty()) return false;
    // Both versions are checked, so `compareString` is given only dotted whole numbers. An
    // unreadable version means no prompt, not a guess.
    if (!WellFormed(version) || !WellFormed(appVersion)) {
        engine::Log::Warning("Update check: version '" + std::string(version) + "' cannot be compared; no prompt");
        return false;
    }
    // The order of the arguments matters: the running version comes first and the published one
    // second.
    if (!GameConstan::compareString(appVersion, version)) return false;
    return !Required<MapScreens>::Get().MapPopupOpen("ThankUpdate");
}

void UpdateAvailable::CheckUpdateAvailable() {
    // The key means that the prompt was answered, so no request goes out; the flag at the end is
    // lowered in both cases.
    if (!DataUtils::HasKey("isUpdateAvailable")) {
        APIServerManager::SendPostAPI(
            APIUserGetUpdateAvailable(),
            [](const APIResultBase& result) {
                // The cast gives null for a result of another type, and the reply may come without
                // its data; both are passed over in silence.
                const auto* update = dynamic_cast<const APIUserUpdateResult*>(&result);
                if (update && update->datas) OnUpdateVersionReply(update->datas->status, update->datas->version);
            },
            [](long, const std::string&) {});
    }
    // The map's popup chain goes on without waiting for the answer.
    GameSetting::isCheckUpdateAvailable = false;
}

// Static because the reply arrives before any popup exists; this call is what opens it.
void UpdateAvailable::OnUpdateVersionReply(std::string_view status, std::string_view version) {
    if (!ShouldPrompt(status, version, engine::Application::version())) return;
    if (UIController* ui = UIController::Instance()) ui->InitUpdateAvailable();
}

void UpdateAvailable::Awake() {
    scroll = engine::Handle<engine::ScrollRect>(Require<engine::ScrollRect>("BG/Scroll"));
    btnUpdate = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnUpdate"));
    btnClose = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnClose"));
    engine::Handle<UpdateAvailable> self(this);
    if (btnUpdate) btnUpdate->onClick.AddListener([self] { if (self) self->onClickUpdate(); });
    if (btnClose) btnClose->onClick.AddListener([self] { if (self) self->onClose(); });
}

// Glides the list from wherever it stands to position 1. `scrollPos` holds the moving value: the
// setter writes it and the getter reads it back.
void UpdateAvailable::Start() {
    if (!scroll) return;
    scrollPos = scroll->verticalNormalizedPosition();
    engine::Handle<UpdateAvailable> self(this);
    // The popup can close while the tween runs. The getter then reports the end value, and the
    // setter returns without touching anything.
    engine::Tweens::To([self] { return self ? self->scrollPos : 1.f; },
                       [self](float v) {
                           if (!self) return;
                           self->scrollPos = v;
                           if (self->scroll) self->scroll->SetVerticalNormalizedPosition(v);
                       },
                       1.f, 1.f, this)
        .SetUpdate(true);
}

void UpdateAvailable::OnDestroy() {
    if (btnUpdate) btnUpdate->onClick.RemoveAllListeners();
    if (btnClose) btnClose->onClick.RemoveAllListeners();
    SceneSingleton::OnDestroy();
}

void UpdateAvailable::onClickUpdate() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    // Offline, the method leaves before the key is stored, so the prompt does not count as
    // answered and the button can be tried again.
    if (!GameConstan::HasInternet()) {
        if (UIController* ui = UIController::Instance()) ui->InitUINoInternetEvent();
        return;
    }
    DataUtils::SetString("isUpdateAvailable", "ok");
    engine::UrlOpener::OpenURL(GameConstan::URL_UPDATE);
}

void UpdateAvailable::onClose() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    // Closing counts as an answer too: the key makes `CheckUpdateAvailable` skip its request.
    DataUtils::SetString("isUpdateAvailable", "ok");
    Hide();
}

bool UpdateProgress::Configure(const engine::Json& props, std::string& error) {
    // The order is a contract with `Awake`, which reads `paths_` by the same positions:
    // "txtTexprogress" is entry 2 here and `paths_[2]` there. Moving a name here means changing
    // the index there.
    static const char* const keys[] = { "imgProgress", "imgProgress1", "txtTexprogress", "txtTexprogress1", "progressBar" };
    if (!engine::CheckKnownKeys(props, { keys[0], keys[1], keys[2], keys[3], keys[4] }, error)) return false;
    for (int i = 0; i < 5; ++i) {
        // An absent key is allowed and leaves its path empty, while an unknown key or a value that
        // is not text fails the whole configuration with a message in `error`.
        if (!props.contains(keys[i])) continue;
        if (!props[keys[i]].is_string()) {
            error = std::string(keys[i]) + " must be the path of a child";
            return false;
        }
        paths_[i] = props[keys[i]].get<std::string>();
    }
    return true;
}

void UpdateProgress::Awake() {
    // An empty path gives a null handle without a lookup, so `Require` runs only for children that
    // were configured. `Configure` therefore has to come before `Awake`.
    auto image = [&](const std::string& path) { return engine::Handle<engine::Image>(path.empty() ? nullptr : Require<engine::Image>(path)); };
    auto text = [&](const std::string& path) { return engine::Handle<engine::Text>(path.empty() ? nullptr : Require<engine::Text>(path)); };
    imgProgress = image(paths_[0]);
    imgProgress1 = image(paths_[1]);
    txtTexprogress = text(paths_[2]);
    txtTexprogress1 = text(paths_[3]);
    if (!paths_[4].empty()) progressBar = engine::Handle<engine::ProgressBar>(Require<engine::ProgressBar>(paths_[4]));
}

// Puts the copying side back to zero, so a reopened display does not start from its last value.
// The source widgets are left alone.
void UpdateProgress::OnEnable() {
    if (imgProgress) imgProgress->SetFillAmount(0.f);
    if (progressBar) progressBar->AnimateTo(0.f, 0.f);
    if (txtTexprogress) txtTexprogress->SetText("0%");
    SceneSingleton::OnEnable();
}

// The members ending in 1 are the source and the others the copy. A source fill of 0.4 sets the
// image and the bar to 0.4 in the same frame, since the bar's zero duration leaves no animation.
// The text is copied separately, so either half works without the other.
void UpdateProgress::Update() {
    if (imgProgress1) {
        if (imgProgress) imgProgress->SetFillAmount(imgProgress1->fillAmount());
        if (progressBar) progressBar->AnimateTo(imgProgress1->fillAmount(), 0.f);
    }
    if (txtTexprogress && txtTexprogress1) txtTexprogress->SetText(txtTexprogress1->text());
}
