/*
 * Takes the bundle box from its first appearance to its closing. Awake binds the parts and
 * registers for the event that brings the items out, and OnEnable starts the wait for reward
 * clones and shows the popup. PlayAnimBox shows the chosen look and ends in ClickBox, which a tap
 * may reach sooner. ClickBox sets off the unbox animation, the item event and HideBox, which
 * reveals the continue button. The steps are tied together by timed waits, so changing one delay
 * shifts what the player sees overlap.
 */
#include "events/BoxRewardSSP.h"

#include "core/language/I18nExtension.h"
#include "core/ui/AudioManage.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "map/MiniTopbar.h"
#include "effects/ItemRewardIAP2020.h"

REGISTER_COMPONENT(BoxRewardSSP);

namespace {

void Play(void (AudioManage::*sound)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*sound)();
}

// Gives null both for an empty handle and for an object without a button, so OnDestroy can call it
// even when Awake did not bind everything.
engine::Button* ButtonOf(const engine::Handle<engine::GameObject>& obj) {
    return obj ? obj->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

// Looks other than 2 and 3 fall back to the first bundle, so 0 or 7 plays "bundle1-idle".
// UnboxAnimation falls back the same way, which keeps the two animations of one box matched.
const char* BoxRewardSSP::AppearAnimation(int look) {
    if (look == 2) return "bundle2";
    if (look == 3) return "bundle3";
    return "bundle1-idle";
}

const char* BoxRewardSSP::UnboxAnimation(int look) {
    if (look == 2) return "bundle2-unbox";
    if (look == 3) return "bundle3-unbox";
    return "bundle1-unbox";
}

bool BoxRewardSSP::Configure(const engine::Json& props, std::string& error) { return BoxReward2020::Configure(props, error); }

void BoxRewardSSP::Awake() {
    TakeInstance();
    animBoxReward = engine::Handle<engine::SkeletonGraphic>(Require<engine::SkeletonGraphic>("Box"));
    btnTaptocontinue = engine::Handle<engine::GameObject>(RequireChild("BtnTaptocontinue"));
    btnBox = engine::Handle<engine::GameObject>(RequireChild("BtnBox"));
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    imgReward = engine::Handle<engine::GameObject>(RequireChild("ImgReward"));
    imgTxtReward = engine::Handle<engine::GameObject>(RequireChild("ImgTxtReward"));
    viewport = engine::Handle<engine::GameObject>(RequireChild("Viewport"));
    Parent = engine::Handle<engine::GameObject>(RequireChild("Viewport/Parent"));
    Prefab = engine::Handle<engine::GameObject>(RequireChild("Prefab"));
    confetti = engine::Handle<engine::GameObject>(RequireChild("Confetti"));
    btnBackpackfake = engine::Handle<engine::GameObject>(RequireChild("BtnBackpackfake"));
    txtTapToContinue = engine::Handle<engine::Text>(Require<engine::Text>("BtnTaptocontinue/Text"));
    auto* tap = Require<engine::Button>("BtnTaptocontinue");
    auto* box = Require<engine::Button>("BtnBox");
    // Has to come before the first use of a bound part. Returning here also leaves listeningSSP_
    // false, so OnDestroy does not remove a listener that was not added.
    if (bindingFailed()) return;
    Prefab->SetActive(false);
    confetti->SetActive(false);
    animBoxReward->Initialize(false);
    engine::Handle<BoxRewardSSP> self(this);
    tap->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    box->onClick.AddListener([self] {
        if (self) self->ClickBox();
    });
    // Taps on the box are held back until PlayAnimBox has put the chosen look on screen.
    box->interactable = false;
    EventDispatcher::Instance().AddListener<EventName::EventSpineBoxReward>(EVENT_HANDLER(AllStepSpawItem));
    listeningSSP_ = true;
    CheckShowImgReward();
    I18nExtension::SetTextI18n(txtTapToContinue.get(), "TaptoContinue");
}

// The base box's steps of showing, without taking the shared box's place.
void BoxRewardSSP::OnEnable() {
    PopupBase::OnEnable();
    if (bindingFailed()) return;
    StartRoutine(GetPosItemGrip());
    if (auto* group = imgReward->GetComponent<engine::CanvasGroup>())
        engine::Tweens::Fade(group, 1.f, 0.5f).SetEase(engine::Ease::Linear).SetDelay(0.2f).SetTarget(imgReward.get());
    Show();
}

engine::Routine BoxRewardSSP::GetPosItemGrip() {
    const float giveUp = engine::Time::realtimeSinceStartup + EmptyBoxSeconds;
    co_await engine::WaitUntil([this, giveUp] {
        // Ends on the first clone or at the deadline, whichever comes first; the test below tells
        // the two apart.
        return !Clones.empty() || engine::Time::realtimeSinceStartup >= giveUp;
    });
    if (Clones.empty()) {
        // A box that would never fill would keep the player in front of it.
        engine::Log::Warning("BoxRewardSSP: no season rewards were given; the box closes");
        PopupBase::Hide();
        co_return;
    }
    co_await engine::Wait(0.2f);
    LstPosGripItems.clear();
    // The grid places are read before the clones are hidden, one for each live clone and in the
    // order of Clones.
    for (const auto& item : Clones) {
        if (!item) continue;
        LstPosGripItems.push_back(item->transform()->localPosition());
        item->gameObject()->SetActive(false);
    }
}

engine::Routine BoxRewardSSP::PlayAnimBox() {
    btnTaptocontinue->SetActive(false);
    if (auto* group = btnTaptocontinue->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0.f);
    co_await engine::Wait(0.2f);
    co_await engine::EndOfFrame();
    animBoxReward->gameObject()->SetActive(true);
    // idAnim is read here and again in ClickBox, so it must be set before the box appears and stay
    // the same until it opens.
    animBoxReward->animationState().SetAnimation(0, AppearAnimation(idAnim), false);
    if (engine::Transform* spawn = transform()->Find("EffectSpawBox")) spawn->gameObject()->SetActive(true);
    animBoxReward->timeScale = 1.f;
    // From here the player has 0.2 seconds to open the box by hand before the call below does it.
    if (auto* box = ButtonOf(btnBox)) box->interactable = true;
    co_await engine::Wait(0.2f);
    ClickBox();
}

void BoxRewardSSP::ClickBox() {
    // A tap and the automatic opening can both arrive. The flag is not cleared again, so one box
    // opens once and its rewards come out once.
    if (openedSSP_) return;
    openedSSP_ = true;
    Play(&AudioManage::PlayButtonNormalClick);
    Invoke("PlaySoundOpenBox", [] { Play(&AudioManage::PlayCollectCream); }, 0.7f);
    const char* unbox = UnboxAnimation(idAnim);
    animBoxReward->gameObject()->SetActive(true);
    animBoxReward->animationState().SetAnimation(0, unbox, false);
    // HideBox adds 0.2 seconds to the animation: at 2 seconds long, the continue button starts to
    // fade in at 2.2, after the items' event at 1.8. An animation shorter than 1.6 seconds would
    // bring the button first.
    StartRoutine(HideBox(animBoxReward->AnimationDuration(unbox)));
    Invoke("SpawnItems", [] { EventDispatcher::Instance().Dispatch<EventName::EventSpineBoxReward>(); }, 1.8f);
    if (auto* box = ButtonOf(btnBox)) box->interactable = false;
}

engine::Routine BoxRewardSSP::HideBox(float time) {
    co_await engine::Wait(time + 0.2f);
    btnTaptocontinue->SetActive(true);
    if (auto* group = btnTaptocontinue->GetComponent<engine::CanvasGroup>())
        engine::Tweens::Fade(group, 1.f, 0.3f).SetTarget(btnTaptocontinue.get());
}

engine::Routine BoxRewardSSP::IEHide(float time) {
    co_await engine::Wait(time);
    PopupBase::Hide();
}

void BoxRewardSSP::OnDestroy() {
    if (auto* tap = ButtonOf(btnTaptocontinue)) tap->onClick.RemoveAllListeners();
    if (auto* box = ButtonOf(btnBox)) box->onClick.RemoveAllListeners();
    if (listeningSSP_)
        EventDispatcher::Instance().RemoveListener<EventName::EventSpineBoxReward>(EVENT_HANDLER(AllStepSpawItem));
    listeningSSP_ = false;
    ClearLstClone();
    // Started on the top bar itself, so the StopAllRoutines below, which is for this box's
    // routines, does not cut it off.
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->StartRoutine(mini->SleepMiniTopBar(1.35f));
    StopAllRoutines();
    PopupBase::OnDestroy();
}
