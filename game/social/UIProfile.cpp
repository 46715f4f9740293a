/*
 * Runs the profile popup from typing to saving. Awake binds the children and wires the avatar
 * buttons, OnEnable resets the name field and restarts the fade, and Start adds the remaining
 * listeners. Each edit is kept in lastText, from which UpdateUIBtn picks the look of the continue
 * button. ChangeProfile then gathers name and avatar and either hands them to SocialDataManager
 * or, offline, stores them locally and destroys the popup.
 */
#include "social/UIProfile.h"

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "effects/TextStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "map/UIMapHandle.h"
#include "social/SocialDataManager.h"

REGISTER_COMPONENT(UIProfile);

namespace {

void Click() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

std::string DefaultName() { return DataLoginUtils::DefaultFullName(DataLoginUtils::SyncUserId()); }

// Letters, not bytes: a name of accented or CJK letters counts each letter once.
int Letters(const std::string& text) {
    int count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "Zoé" takes 4 bytes but
    // counts as 3.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

// Both keys are optional, and an absent one keeps its default sprite. An unknown key or a value
// that is not a string fills error and returns false; validSprite may already have been stored
// when invalidSprite is refused.
bool UIProfile::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"validSprite", "invalidSprite"}, error)) return false;
    for (auto [key, field] : {std::pair{"validSprite", &spriteValid}, std::pair{"invalidSprite", &spriteInvalid}}) {
        if (!props.contains(key)) continue;
        if (!props[key].is_string()) {
            error = std::string("UIProfile: ") + key + " must be a sprite name";
            return false;
        }
        *field = props[key].get<std::string>();
    }
    return true;
}

void UIProfile::Awake() {
    imgBlack = engine::Handle<engine::Image>(Require<engine::Image>("ImgBlack"));
    inputName = engine::Handle<engine::InputField>(Require<engine::InputField>("BG/Name"));
    txtDefaultName = engine::Handle<engine::Text>(Require<engine::Text>("BG/Name/Placeholder"));
    btnContinue = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnContinue"));
    imgContinue = engine::Handle<engine::Image>(Require<engine::Image>("BG/BtnContinue"));
    txtContinue = engine::Handle<TextStyle>(Require<TextStyle>("BG/BtnContinue/Label"));
    btnConnectFB = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnSocial"));
    scroll = engine::Handle<engine::ScrollRect>(Require<engine::ScrollRect>("BG/Scroll"));
    // Avatars are numbered from 1 and the search ends at the first gap, so Avatar1, Avatar2 and
    // Avatar4 yield two.
    for (int k = 1;; ++k) {
        engine::Transform* avatar = transform()->Find("BG/Scroll/Viewport/Content/Avatar" + std::to_string(k));
        if (!avatar) break;
        engine::Transform* tick = avatar->Find("Tick");
        // An avatar without a tick still gets a null entry, or the ticks after it would no longer
        // match their ids.
        lstTick.emplace_back(tick ? tick->gameObject() : nullptr);
        if (auto* button = avatar->gameObject()->GetComponent<engine::Button>()) {
            engine::Handle<UIProfile> self(this);
            button->onClick.AddListener([self, k] { if (self) self->OnSelectAvatar(k); });
        }
    }
}

void UIProfile::OnEnable() {
    if (bindingFailed()) return;
    if (engine::Transform* main = transform()->Find("BG")) GameSetting::CheckScene(main->gameObject(), imgBlack->gameObject());
    // Starts from clear on every enable; otherwise a reopened popup would begin its fade at the
    // alpha it last had.
    imgBlack->SetColorAlpha(0.f);
    engine::Tweens::Fade(imgBlack.get(), 0.75f, 0.5f).SetTarget(gameObject());
    inputName->characterLimit = NameLimit;
    // The silent setter raises no change event, so lastText has to be emptied by hand before
    // UpdateUIBtn measures it.
    inputName->SetTextWithoutNotify("");
    lastText.clear();
    TakeInstance();
    txtDefaultName->SetText(DefaultName());
    inputName->ActivateInputField();
    UpdateUIBtn();
}

void UIProfile::Start() {
    if (bindingFailed()) return;
    engine::Tweens::VerticalNormalizedPos(scroll.get(), 1.f, 0.2f).SetUpdate(true).SetTarget(gameObject());
    engine::Handle<UIProfile> self(this);
    btnContinue->onClick.AddListener([self] { if (self) self->ChangeProfile(); });
    btnConnectFB->onClick.AddListener([self] { if (self) self->ConnectFB(); });
    inputName->onValueChanged.AddListener([self](const std::string& text) {
        if (!self) return;
        self->lastText = text;
        self->UpdateUIBtn();
    });
    btnConnectFB->gameObject()->SetActive(GameSetting::OpenLoginFb != 0);
}

// Both tweens were given this game object as their target, which lets one Kill end them. The
// bindings are tested one by one because some may be missing.
void UIProfile::OnDestroy() {
    CancelInvoke();
    engine::Tweens::Kill(gameObject());
    if (btnContinue) btnContinue->onClick.RemoveAllListeners();
    if (btnConnectFB) btnConnectFB->onClick.RemoveAllListeners();
    if (inputName) inputName->onValueChanged.RemoveAllListeners();
}

void UIProfile::OnSelectAvatar(int id) {
    Click();
    idAvatar = id;
    // Slot k belongs to avatar k + 1: id 3 lights slot 2 and clears the others.
    for (size_t k = 0; k < lstTick.size(); ++k)
        if (lstTick[k]) lstTick[k]->SetActive(static_cast<int>(k) + 1 == id);
}

void UIProfile::UpdateUIBtn() {
    if (bindingFailed()) return;
    const int length = Letters(lastText);
    // Both ends are inclusive: 2 letters are too few and 3 are enough.
    const bool valid = length >= NameMinimum && length <= NameLimit;
    txtContinue->ChangeStyleText(valid ? TYPE_TEXT::ButtonGreen : TYPE_TEXT::ButtonGrey);
    imgContinue->SetSprite(valid ? spriteValid : spriteInvalid);
    // Both pictures may be the same sprite; the grey look then comes from the tint.
    imgContinue->SetColor(valid ? engine::Color{1.f, 1.f, 1.f, 1.f} : engine::Color{0.6f, 0.6f, 0.6f, 1.f});
}

void UIProfile::ChangeProfile() {
    if (bindingFailed()) return;
    Click();
    // An empty field falls back to the placeholder, which OnEnable filled with the default name.
    fullname = inputName->text().empty() ? txtDefaultName->text() : inputName->text();
    avatarUrl.clear();
    // idAvatar stays 0 until an avatar is tapped, so continuing without a choice takes avatar 1.
    if (idAvatar < 1) idAvatar = 1;
    if (GameConstan::HasInternet()) {
        // The server's success closes the popup; a failure leaves it open as typed.
        SocialDataManager::ChangeProfile(idAvatar, fullname, avatarUrl);
        return;
    }
    // Offline there is no server reply to close the popup, so it is destroyed here once the values
    // are stored.
    if (DataManager* data = DataManager::GetInstance()) data->m_DataSocial().SetavatarId(idAvatar);
    DataUtils::SetString("fullName", fullname);
    engine::Destroy(gameObject());
}

void UIProfile::ConnectFB() {
    Click();
    // Without a connection the method stops before HideNavi, so the navigation is not hidden for a
    // sign-in that does not open.
    if (!GameConstan::HasInternet()) {
        if (UIController* ui = UIController::Instance()) ui->InitNoInternetMap();
        return;
    }
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    if (UIMapHandle* map = UIMapHandle::Instance()) map->ShowPopupFB();
}
