/*
 * Runs a popup that checks an email address, records the subscription choice locally and hands out
 * a one-time gem gift. Configure stores the template paths, Awake turns them into handles,
 * OnEnable plays the opening animation and Start connects the buttons and the input field. A valid
 * subscription leads to RewardDisplay if the gift is still open, and CloseReward then pays it and
 * destroys the popup. The other two ways out go through CloseThen, which shrinks the popup first.
 * The gift's state lives in the preferences, so it is shared by every copy of the popup.
 */
#include "effects/UIComingSoonHandle.h"

#include <regex>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/ui/AudioManage.h"
#include "data/store/GameData.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/services/UrlOpener.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "core/util/Required.h"
#include "effects/MapScreens.h"

REGISTER_COMPONENT(UIComingSoonHandle);

namespace {

// Takes the sound as a member pointer so that the check for a missing audio manager stands in one
// place; without one the click is silent.
void Play(void (AudioManage::*sound)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*sound)();
}

// Template keys, in the order of the popup's fields.
constexpr const char* Keys[] = {"imgBlack", "boxGroup",   "groupCoin",   "groupGem", "groupReward", "btnOK",
                                "box",      "inputField", "toggleAccept", "imgCheck", "btnSubcribe", "btnClose",
                                "btnClaim", "txtResult",  "giftOffer", "btnSignUp"};
// Indexes `paths_`, which has 16 entries. A new key needs a larger `paths_` and a matching entry
// in Awake's table.
constexpr size_t KeyCount = sizeof(Keys) / sizeof(Keys[0]);

void SetActive(const engine::Handle<engine::GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}

}  // namespace

bool UIComingSoonHandle::Configure(const engine::Json& props, std::string& error) {
    std::vector<std::string_view> known(std::begin(Keys), std::end(Keys));
    known.push_back("subscribeUrl");
    if (!engine::CheckKnownKeys(props, known, error)) return false;
    for (size_t i = 0; i < KeyCount; ++i)
        if (!engine::ReadProp(props, Keys[i], paths_[i], error)) return false;
    return engine::ReadProp(props, "subscribeUrl", subscribeUrl, error);
}

void UIComingSoonHandle::Awake() {
    // Same order as `Keys`. The two nulls keep places 7 and 8 for the input field and the toggle,
    // which are fetched below as components rather than as game objects.
    engine::Handle<engine::GameObject>* objects[] = {&imgBlack, &boxGroup, &groupCoin, &groupGem, &groupReward,
                                                     &btnOK,    &box,      nullptr,    nullptr,   &imgCheck,
                                                     &btnSubcribe, &btnClose, &btnClaim, &txtResult, &giftOffer, &btnSignUp};
    for (size_t i = 0; i < KeyCount; ++i) {
        if (paths_[i].empty()) continue;
        if (objects[i]) *objects[i] = engine::Handle<engine::GameObject>(RequireChild(paths_[i]));
    }
    if (!paths_[7].empty()) inputField = engine::Handle<engine::InputField>(Require<engine::InputField>(paths_[7]));
    if (!paths_[8].empty()) toggleAccept = engine::Handle<engine::Toggle>(Require<engine::Toggle>(paths_[8]));
}

// The popup grows from nothing to 1.02 in 0.5 s, then settles to 1 in 0.2 s while the backdrop
// starts fading in to 0.87. The scale and the backdrop's alpha are reset here, so enabling the
// popup again replays the opening from the start.
void UIComingSoonHandle::OnEnable() {
    SetActive(imgCheck, false);
    transform()->SetLocalPosition(engine::Vec3::Zero());
    transform()->SetLocalScale(engine::Vec3::Zero());
    auto* black = imgBlack ? imgBlack->GetComponent<engine::Image>() : nullptr;
    if (black) {
        imgBlack->SetActive(true);
        black->SetColorAlpha(0);
    }
    auto self = engine::Handle<UIComingSoonHandle>(this);
    engine::Tweens::Scale(transform(), 1.02f, 0.5f)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .SetTarget(gameObject())
        .OnComplete([self] {
            if (!self) return;
            engine::Tweens::Scale(self->transform(), 1.f, 0.2f).SetUpdate(true).SetTarget(self->gameObject());
            if (auto* dim = self->imgBlack ? self->imgBlack->GetComponent<engine::Image>() : nullptr)
                engine::Tweens::Fade(dim, 0.87f, 0.4f).SetUpdate(true).SetTarget(self->imgBlack.get());
        });
    SetActive(giftOffer, !GiftTaken());
}

// A missing object, or one without a Button, is skipped, so a template may leave buttons out. The
// listener holds a handle, so a click arriving after the popup is destroyed does nothing. Each
// call adds another listener; binding the same button twice would run its action twice per click.
void UIComingSoonHandle::Bind(const engine::Handle<engine::GameObject>& button, void (UIComingSoonHandle::*action)()) {
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    if (!b) return;
    auto self = engine::Handle<UIComingSoonHandle>(this);
    b->onClick.AddListener([self, action] {
        if (self) (self.get()->*action)();
    });
}

void UIComingSoonHandle::Start() {
    Bind(btnSubcribe, &UIComingSoonHandle::OnClickSubscribe);
    Bind(btnClose, &UIComingSoonHandle::OnClickCloseButton);
    Bind(btnClaim, &UIComingSoonHandle::CloseReward);
    Bind(btnSignUp, &UIComingSoonHandle::OnClickSubscribeButton);
    if (engine::InputField* field = inputField.get()) {
        auto self = engine::Handle<UIComingSoonHandle>(this);
        field->onValueChanged.AddListener([self](const std::string& text) {
            if (self) self->OnInputFieldChanged(text);
        });
        field->onEndEdit.AddListener([self](const std::string& text) {
            if (self) self->onEndEdited(text);
        });
        const std::string known = GameData::userFacebookEmail();
        // Filled in without notifying, so the value listener does not run for it. The address is
        // still checked when the player subscribes.
        if (!known.empty()) field->SetTextWithoutNotify(known);
    }
}

bool UIComingSoonHandle::IsValidEmail(const std::string& text) {
    // Bounded before the pattern runs, so a pasted wall of text cannot stall the frame.
    if (text.size() > 254) return false;
    static const std::regex pattern(R"(^\s*[\w\-]+(\.\w+)*@(\w+\.)+\w{2,5}\s*$)");
    return std::regex_match(text, pattern);
}

bool UIComingSoonHandle::GiftTaken() { return engine::Prefs::GetInt(GiftTakenKey, 0) == 1; }

void UIComingSoonHandle::OnInputFieldChanged(const std::string& text) { (void)IsValidEmail(text); }

void UIComingSoonHandle::onEndEdited(const std::string& text) {
    const bool valid = IsValidEmail(text);
    // `imgCheck` marks an error, not a success: it shows when the address is refused. An empty
    // field counts as invalid too, so leaving it empty disables the subscribe button.
    SetActive(imgCheck, !valid);
    if (auto* b = btnSubcribe ? btnSubcribe->GetComponent<engine::Button>() : nullptr) b->interactable = valid;
}

void UIComingSoonHandle::OnClickSubscribe() {
    Play(&AudioManage::PlayButtonNormalClick);
    const std::string email = inputField ? inputField->text() : std::string();
    // Everything is checked again here, because the button's state follows only the address and
    // not the toggle. A popup without a toggle counts as not accepted.
    if (!toggleAccept || !toggleAccept->isOn() || email.empty() || !IsValidEmail(email)) {
        SetActive(imgCheck, true);
        return;
    }
    // Tested before anything is stored, so a try without a connection leaves the choice unset and
    // the player can press again.
    if (!GameConstan::HasInternet()) {
        Required<MapScreens>::Get().ShowNoInternet();
        return;
    }
    GameData::SetisSubscriber(true);
    if (auto* b = btnSubcribe ? btnSubcribe->GetComponent<engine::Button>() : nullptr) b->interactable = false;
    // Nothing is sent from here; the popup tells the player so and points at the sign-up page.
    SetActive(txtResult, true);
    engine::Log::Info("ComingSoon: the address stays on this device; no subscription was sent");
    if (!GiftTaken()) RewardDisplay();
}

// The steps are chained: the box grows for 2.5 s, then the sound plays and the gems appear, then
// the reward rises to y 69 while it swells to 1.3 and back. `btnOK` comes last, 0.4 s after the
// box is done. Nothing is paid here; that happens in CloseReward.
void UIComingSoonHandle::RewardDisplay() {
    SetActive(giftOffer, false);
    if (!boxGroup) return;
    boxGroup->SetActive(true);
    boxGroup->transform()->SetLocalScale(engine::Vec3::Zero());
    auto self = engine::Handle<UIComingSoonHandle>(this);
    engine::Tweens::Scale(boxGroup->transform(), 1.f, 2.5f).SetUpdate(true).SetTarget(boxGroup.get()).OnComplete([self] {
        if (!self) return;
        Play(&AudioManage::PlayCongrat);
        SetActive(self->groupGem, true);
        engine::GameObject* reward = self->groupReward.get();
        // Without a reward object there is no animation to wait for, so the button is shown at
        // once.
        if (!reward) {
            SetActive(self->btnOK, true);
            return;
        }
        engine::Tweens::LocalMoveY(reward->transform(), 69.f, 0.2f).SetUpdate(true).SetTarget(reward);
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::Scale(reward->transform(), engine::Vec3{1.3f, 1.3f, 1}, 0.2f))
            .Append(engine::Tweens::Scale(reward->transform(), engine::Vec3{1, 1, 1}, 0.2f))
            .AppendCallback([self] {
                if (self) SetActive(self->btnOK, true);
            })
            .SetUpdate(true)
            .SetTarget(reward);
    });
}

// Pays the gift if it is still open and removes the popup at once, without the shrink of
// CloseThen. With the gift already taken it only closes.
void UIComingSoonHandle::CloseReward() {
    Play(&AudioManage::PlayButtonNormalClick);
    SetActive(btnOK, false);
    SetActive(groupCoin, false);
    SetActive(groupGem, false);
    if (groupReward) {
        const engine::Vec3 at = groupReward->transform()->localPosition();
        groupReward->transform()->SetLocalPosition({at.x, -65.f, at.z});
    }
    // Another copy of the popup may have given the gift meanwhile; the flag is written before the
    // gems so the gift can never be given twice.
    if (!GiftTaken()) {
        engine::Prefs::SetInt(GiftTakenKey, 1);
        GameConstan::AddCoin("Comingsoon", TYPE_ECONOMY::EARN, "Reward", 0);
        GameConstan::AddGem("Comingsoon", TYPE_ECONOMY::EARN, "Reward", GiftGems);
        // The top bar is refreshed only while the map is open; elsewhere the gems are added
        // without the effect.
        if (Required<MapScreens>::Get().MapOpen()) Required<MapScreens>::Get().UpdateMapTopbarCoinsGemEffect();
    }
    engine::Destroy(gameObject());
}

void UIComingSoonHandle::CloseThen(std::function<void()> after) {
    // The shrink takes 0.1 s, in which a button can be pressed again. The flag drops that second
    // press, so `after` runs once and one tween destroys the popup.
    if (closing_) return;
    closing_ = true;
    SetActive(imgBlack, false);
    auto self = engine::Handle<UIComingSoonHandle>(this);
    engine::Tweens::Scale(transform(), 0.7f, 0.1f).SetUpdate(true).SetTarget(gameObject()).OnComplete([self, after] {
        // Runs before the popup is destroyed and does not depend on it still existing, so `after`
        // must not rely on the popup's members.
        if (after) after();
        if (self) engine::Destroy(self->gameObject());
    });
}

void UIComingSoonHandle::OnClickCloseButton() {
    Play(&AudioManage::PlayButtonClose);
    CloseThen(nullptr);
}

void UIComingSoonHandle::OnClickSubscribeButton() {
    Play(&AudioManage::PlayButtonNormalClick);
    // Copied so that the callback owns its address and does not reach back into the popup.
    const std::string url = subscribeUrl;
    CloseThen([url] { engine::UrlOpener::OpenURL(url); });
}
