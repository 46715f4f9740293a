/*
 * Adapts the RewardIAP2020 reveal it builds on, with its own opening and closing. Awake hides the
 * continue button and starts a routine that waits for compShowitem before fading it in. A tap then
 * reaches Hide, which sends the items flying instead of closing at once; IEHide is the delayed
 * step that really hides the popup.
 */
#include "events/RewardPopupSSP.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "effects/WelcomeBack.h"

REGISTER_COMPONENT(RewardPopupSSP);

bool RewardPopupSSP::Configure(const engine::Json& props, std::string& error) {
    // A key other than lstRewardSpr makes Configure fail, so a misspelt property is reported, not
    // ignored.
    if (!engine::CheckKnownKeys(props, {"lstRewardSpr"}, error)) return false;
    return engine::ReadProp(props, "lstRewardSpr", lstRewardSpr, error);
}

void RewardPopupSSP::Awake() {
    Prefab = engine::Handle<engine::GameObject>(RequireChild("Prefab"));
    Parent = engine::Handle<engine::GameObject>(RequireChild("Viewport/Parent"));
    btnTaptocontinue = engine::Handle<engine::GameObject>(RequireChild("BtnTaptocontinue"));
    txtPur = engine::Handle<engine::GameObject>(RequireChild("TxtPur"));
    btnBackpackfake = engine::Handle<engine::GameObject>(RequireChild("BtnBackpackfake"));
    gift_box_anim = engine::Handle<engine::SkeletonGraphic>(Require<engine::SkeletonGraphic>("GiftBox"));
    imgReward = engine::Handle<engine::Image>(Require<engine::Image>("ImgReward"));
    auto* tap = Require<engine::Button>("BtnTaptocontinue");
    if (bindingFailed()) return;
    // The instance is taken after the binding check, so a popup with missing children does not
    // become the current one.
    TakeInstance();
    Prefab->SetActive(false);
    gift_box_anim->gameObject()->SetActive(false);
    engine::Handle<RewardPopupSSP> self(this);
    tap->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    // The button is locked, inactive and transparent until the items are out; IEDelayShowBtn
    // undoes all three, so a change here needs its match there.
    tap->interactable = false;
    btnTaptocontinue->SetActive(false);
    if (auto* group = btnTaptocontinue->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0.f);
    StartRoutine(IEDelayShowBtn());
    CheckShowImgReward();
}

// The pack reveal's layout capture, without its sound and without taking the pack reveal's place.
void RewardPopupSSP::OnEnable() {
    PopupBase::OnEnable();
    if (bindingFailed()) return;
    StartRoutine(GetPosItemGrip());
}

engine::Routine RewardPopupSSP::IEDelayShowBtn() {
    // The button's tap is wired to Hide, so while compShowitem stays false the player has no
    // continue button to close with.
    co_await engine::WaitUntil([this] { return compShowitem; });
    btnTaptocontinue->SetActive(true);
    if (auto* tap = btnTaptocontinue->GetComponent<engine::Button>()) tap->interactable = true;
    if (auto* group = btnTaptocontinue->GetComponent<engine::CanvasGroup>())
        engine::Tweens::Fade(group, 1.f, 0.5f).SetTarget(btnTaptocontinue.get());
}

// The flag goes up before the routine starts, so repeated taps launch one flight. It is not
// lowered here, which makes the flight a one-time event for this popup.
void RewardPopupSSP::Hide() {
    if (flyingSSP_) return;
    flyingSSP_ = true;
    StartRoutine(FlyItemReward());
}

engine::Routine RewardPopupSSP::IEHide(float time) {
    co_await engine::Wait(time);
    // The base version is called on purpose: this class's own Hide returns early once flyingSSP_
    // is set, and the popup would stay open.
    PopupBase::Hide();
}

void RewardPopupSSP::DeleteItemsReward() {
    RewardIAP2020::DeleteItemsReward();
    if (RewardIAP2020::Instance()) current_.Reset();
}

void RewardPopupSSP::CheckShowImgReward() {
    // Without a live WelcomeBack the picture is left just as the layout has it.
    if (!WelcomeBack::instance() || !imgReward) return;
    // The order must match lstRewardSpr, because the position found here is the index used there:
    // Korean takes sprite 4. A language not listed, such as Thai, keeps index 0 and gets the
    // English sprite. If the list is too short for the index, the present sprite stays.
    static const char* const languages[] = {"English", "German",  "Russian", "Japanese", "Korean",
                                            "Chinese", "Spanish", "French",  "Italian"};
    const std::string& current = engine::Localization::CurrentLanguage();
    size_t index = 0;
    for (size_t i = 0; i < std::size(languages); ++i)
        if (current == languages[i]) index = i;
    imgReward->gameObject()->SetActive(true);
    if (index < lstRewardSpr.size()) {
        imgReward->SetSprite(lstRewardSpr[index]);
        imgReward->SetNativeSize();
    }
    // The picture is active but fully transparent at this point, so it stays unseen until its
    // group's alpha is raised.
    if (auto* group = imgReward->gameObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0.f);
}

void RewardPopupSSP::OnDestroy() {
    DeleteItemsReward();
    // btnTaptocontinue can be empty if Awake failed to bind it, hence the test before the
    // listeners are removed.
    if (auto* tap = btnTaptocontinue ? btnTaptocontinue->GetComponent<engine::Button>() : nullptr)
        tap->onClick.RemoveAllListeners();
    GiveUpInstance();
    PopupBase::OnDestroy();
}
