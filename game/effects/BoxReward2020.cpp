/*
 * Runs a reward box from its appearance to the arrival of its rewards on the counters. Awake binds
 * the children, AddItems fills Clones, and GetPosItemGrip waits for those items, records their
 * places and hides them. ClickBox, by tap or timer, opens the box and dispatches an event that
 * brings the items out through AllStepSpawItem; Hide then sends them flying, and the arrivals lead
 * to IEHide, which closes the popup. The flags opened_, flying_ and closing_ let each stage happen
 * once, however many taps and routines ask for it.
 */
#include "effects/BoxReward2020.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/constants/GameSupportUI.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/Required.h"
#include "data/store/DataManager.h"
#include "data/stores/DataEventRacing.h"
#include "effects/AnimationController.h"
#include "effects/FeaturePopupState.h"
#include "effects/ItemRewardIAP2020.h"
#include "effects/RaceWinState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "effects/MapScreens.h"

REGISTER_COMPONENT(BoxReward2020);

namespace {

// Takes a pointer to the sound method so that the missing-manager test sits in one place; without
// a manager the call is silent.
void Play(void (AudioManage::*sound)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*sound)();
}

bool IsHeart(REWARD_TYPE type) { return type == REWARD_TYPE::HeartIntiny || type == REWARD_TYPE::Heart; }

void SetGroupAlpha(engine::GameObject* obj, float alpha) {
    if (!obj) return;
    if (auto* group = obj->GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
}

// The shown number of a counter label, or `fallback` when it does not read as one.
int Shown(const engine::Text* label, int fallback) {
    if (!label) return fallback;
    // std::stoi throws for text with no leading number, such as an empty label, and for a value
    // too large for int; both give the fallback.
    try {
        return std::stoi(label->text());
    } catch (...) {
        return fallback;
    }
}

int WorldCoins() { return GameConstan::GetCoin(false, GameSetting::IDWorldMap); }

}  // namespace

BoxReward2020* BoxReward2020::Instance() { return Current(); }

// Only paths and sprite names are stored here; Awake turns the paths into particle systems.
bool BoxReward2020::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"lstRewardSpr", "lstEffect", "LstPaper", "EffectSpawItem", "EffectSpawBox"}, error))
        return false;
    return engine::ReadProp(props, "lstRewardSpr", lstRewardSpr, error) &&
           engine::ReadProp(props, "lstEffect", effectPaths_, error) && engine::ReadProp(props, "LstPaper", paperPaths_, error) &&
           engine::ReadProp(props, "EffectSpawItem", spawItemPath_, error) &&
           engine::ReadProp(props, "EffectSpawBox", spawBoxPaths_, error);
}

namespace {

// An empty path, a missing child and a child without a particle system all give an empty handle,
// so users of these handles test them first.
engine::Handle<engine::ParticleSystem> Particles(engine::Transform* root, const std::string& path) {
    engine::Transform* at = path.empty() ? nullptr : root->Find(path);
    return engine::Handle<engine::ParticleSystem>(at ? at->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr);
}

// Adds one entry per path, empty ones included, so positions in the result match those in the
// list.
std::vector<engine::Handle<engine::ParticleSystem>> Particles(engine::Transform* root, const std::vector<std::string>& paths) {
    std::vector<engine::Handle<engine::ParticleSystem>> found;
    for (const std::string& path : paths) found.push_back(Particles(root, path));
    return found;
}

void PlayAll(const std::vector<engine::Handle<engine::ParticleSystem>>& effects) {
    for (const auto& effect : effects)
        if (effect) effect->Play();
}

}  // namespace

void BoxReward2020::RunEffectBox() {
    for (const auto& effect : lstEffect)
        if (effect) effect->gameObject()->SetActive(true);
    // Started in a second pass once the objects are active, because StopEffectLight switches them
    // off and an inactive particle system does not play.
    PlayAll(lstEffect);
}

void BoxReward2020::StopEffectLight() {
    for (const auto& effect : lstEffect)
        if (effect) effect->gameObject()->SetActive(false);
}

void BoxReward2020::RunEffectSpawItem() {
    if (EffectSpawItem) EffectSpawItem->Play();
}

void BoxReward2020::FireCannonPaper() { PlayAll(LstPaper); }

// Only index 1, the achievements popup, is handled; other values are ignored. ReShowOtherPopup is
// the counterpart and takes the same index.
void BoxReward2020::HideOtherPopup(int indexPopup) {
    if (indexPopup != 1) return;
    Required<MapScreens>::Get().HideMapPopup(NamePopups::UIAchievement);
    // Opened through the popup registry, the achievements popup is outside the map's own list.
    Required<FeaturePopupState>::Get().HideAchievements();
}

void BoxReward2020::ReShowOtherPopup(int indexPopup) {
    if (indexPopup != 1) return;
    if (UIController* ui = UIController::Instance()) ui->InitPopupUIAchievements();
}

// `time` is the delay before the scaling starts, not its length, which is fixed at 0.2 s.
void BoxReward2020::BackScaleDefaul(float time, engine::GameObject* item) {
    if (!item) return;
    engine::Tweens::Scale(item->transform(), engine::Vec3{1.f, 1.f, 0.f}, 0.2f)
        .SetEase(engine::Ease::OutQuad)
        .SetDelay(time)
        .SetTarget(item);
}

// The box skeleton's events name the effect they start, as the box's animation is drawn.
void BoxReward2020::ListenToBoxEvents() {
    // Event names other than the four below are ignored, and the handle makes an event raised
    // after the box is gone do nothing.
    engine::Handle<BoxReward2020> self(this);
    animBoxReward->animationState().Event.Add([self](engine::TrackEntry&, const engine::AnimationEvent& e) {
        BoxReward2020* box = self.get();
        if (!box) return;
        if (e.name == "RunEffectBox") box->RunEffectBox();
        else if (e.name == "StopEffectLight") box->StopEffectLight();
        else if (e.name == "RunEffectSpawItem") box->RunEffectSpawItem();
        else if (e.name == "FireCannonPaper") box->FireCannonPaper();
    });
}

void BoxReward2020::Awake() {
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
    // The code from here on uses the bound handles without testing them, so a failed lookup has to
    // stop the setup. OnEnable makes the same test for the same reason.
    if (bindingFailed()) return;
    // The template is kept inactive so that it does not show as a reward itself; CreateOneItems
    // switches each copy on.
    Prefab->SetActive(false);
    confetti->SetActive(false);
    lstEffect = Particles(transform(), effectPaths_);
    LstPaper = Particles(transform(), paperPaths_);
    EffectSpawBox = Particles(transform(), spawBoxPaths_);
    EffectSpawItem = Particles(transform(), spawItemPath_);
    ListenToBoxEvents();
    Play(&AudioManage::PlayIapSound);
    engine::Handle<BoxReward2020> self(this);
    tap->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    box->onClick.AddListener([self] {
        if (self) self->ClickBox();
    });
    // The box cannot be tapped while it is still appearing; PlayAnimBox enables the button
    // afterwards.
    box->interactable = false;
    EventDispatcher::Instance().AddListener<EventName::EventSpineBoxReward>(EVENT_HANDLER(AllStepSpawItem));
    // Remembers that the listener was added, since an Awake that returned early has none for
    // OnDestroy to remove.
    listening_ = true;
    CheckShowImgReward();
    I18nExtension::SetTextI18n(txtTapToContinue.get(), "TaptoContinue");
}

// The position of the current language in this list selects the banner in lstRewardSpr, so both
// must keep the same order: "Korean" is entry 4. An unlisted language uses entry 0, and a sprite
// list that is too short leaves the banner's own picture.
void BoxReward2020::CheckShowImgReward() {
    static const char* const languages[] = {"English", "German",  "Russian", "Japanese", "Korean",
                                            "Chinese", "Spanish", "French",  "Italian"};
    const std::string& current = engine::Localization::CurrentLanguage();
    size_t index = 0;
    for (size_t i = 0; i < std::size(languages); ++i)
        if (current == languages[i]) index = i;
    auto* banner = imgReward->GetComponent<engine::Image>();
    if (banner && index < lstRewardSpr.size()) banner->SetSprite(lstRewardSpr[index]);
    imgReward->SetActive(true);
    // The banner starts transparent; OnEnable fades it in.
    SetGroupAlpha(imgReward.get(), 0.f);
    if (engine::RectTransform* rect = imgReward->rectTransform()) {
        // The endless yoyo takes the banner 5 units up in 3 s and back in another 3 s. Its target
        // is the banner's object.
        const float y = rect->anchoredPosition().y;
        engine::Tweens::AnchorPosY(rect, y + 5.f, 3.f)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(imgReward.get());
    }
}

void BoxReward2020::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    // Started before any item needs to exist: the routine waits for AddItems to fill Clones.
    StartRoutine(GetPosItemGrip());
    if (auto* group = imgReward->GetComponent<engine::CanvasGroup>())
        engine::Tweens::Fade(group, 1.f, 0.5f).SetEase(engine::Ease::Linear).SetDelay(0.2f).SetTarget(imgReward.get());
    Show();
}

void BoxReward2020::Show() {
    // The skeleton stays hidden until PlayAnimBox starts its "spawn" animation, so no earlier pose
    // is seen.
    animBoxReward->gameObject()->SetActive(false);
    PopupBase::Show();
    StartRoutine(PlayAnimBox());
}

engine::Routine BoxReward2020::PlayAnimBox() {
    btnTaptocontinue->SetActive(false);
    SetGroupAlpha(btnTaptocontinue.get(), 0.f);
    co_await engine::Wait(0.2f);
    co_await engine::EndOfFrame();
    animBoxReward->gameObject()->SetActive(true);
    animBoxReward->animationState().SetAnimation(0, "spawn", false);
    // Waits two thirds of the clip, so a 1.5 s "spawn" gives way to "idle-close" after 1 s.
    co_await engine::Wait(animBoxReward->AnimationDuration("spawn") / 1.5f);
    // The box may have been opened by the timer during the wait; going on would replace the "open"
    // animation with the closed one and make the button live again.
    if (opened_) co_return;
    animBoxReward->animationState().SetAnimation(0, "idle-close", true);
    // From here a tap can open the box, even with an automatic opening pending; ClickBox cancels
    // that wait.
    if (auto* box = btnBox->GetComponent<engine::Button>()) box->interactable = true;
}

// Makes one hidden cell under Parent and records it in Clones. Adding the first one is also what
// releases the wait in GetPosItemGrip.
void BoxReward2020::CreateOneItems(REWARD_TYPE type, int value, bool nativeSize) {
    if (!Prefab || !Parent) return;
    engine::GameObject* copy = engine::Instantiate(Prefab.get(), Parent->transform());
    auto* item = copy ? copy->GetComponent<ItemRewardIAP2020>() : nullptr;
    // A copy without the item component could not show its reward, so it is logged and destroyed
    // rather than left as an empty cell.
    if (!item) {
        engine::Log::Error("BoxReward2020: the item template has no ItemRewardIAP2020; reward " +
                           std::to_string(static_cast<int>(type)) + " is not shown");
        if (copy) engine::Destroy(copy);
        return;
    }
    // The cell finds its icon and amount as it wakes, so it is woken before they are set.
    SetGroupAlpha(copy, 0.f);
    copy->SetActive(true);
    // Scale 0 is the starting point for the pop-up tween in ShowItemReward.
    copy->transform()->SetLocalScale({0, 0, 0});
    item->SetIcon(type, nativeSize);
    item->SetValueReward(value);
    item->SetRangeLight();
    if (nativeSize && type == REWARD_TYPE::HeartIntiny && item->imgIcon)
        if (engine::RectTransform* rect = item->imgIcon->rectTransform()) rect->SetSize({80, 80});
    Clones.emplace_back(item);
    // Amounts add up over all cells, so coins of 50 and 20 leave 70 pending. A negative amount
    // counts as 0, as it would otherwise raise the counter in SetCountersBack.
    if (type == REWARD_TYPE::Coins) pendingCoins_ += std::max(0, value);
    if (type == REWARD_TYPE::Gems) pendingGems_ += std::max(0, value);
}

// The counters on screen go back by what is still to land, so the landing counts them up.
void BoxReward2020::SetCountersBack() {
    // Relies on the rewards already being part of the player's totals: with 500 coins owned and
    // 120 pending the label shows 380. The result is held at 0 or above.
    MapScreens& maps = Required<MapScreens>::Get();
    MapScreens::TopbarLabels labels = maps.MiniTopbarLabels();
    // The mini top bar is preferred; the map's bar is changed only when the mini one is not
    // showing.
    if (!labels.showing) labels = maps.MapTopbarLabels();
    if (!labels.showing) return;
    if (labels.coins) labels.coins->SetText(std::to_string(std::max(0, WorldCoins() - pendingCoins_)));
    if (labels.gems) labels.gems->SetText(std::to_string(std::max(0, GameConstan::GetGem() - pendingGems_)));
}

engine::Routine BoxReward2020::GetPosItemGrip() {
    // Measured in real time, so the deadline passes even while game time stands still.
    const float giveUp = engine::Time::realtimeSinceStartup + EmptyBoxSeconds;
    co_await engine::WaitUntil([this, giveUp] {
        return !Clones.empty() || engine::Time::realtimeSinceStartup >= giveUp;
    });
    if (Clones.empty()) {
        // Nothing to show would leave the player before a box that never opens.
        engine::Log::Warning("BoxReward2020: no reward items were given; the box closes");
        // Set before hiding so that a later Hide or IEHide returns at once instead of closing the
        // popup a second time.
        closing_ = true;
        PopupBase::Hide();
        co_return;
    }
    // Items that arrive within this pause after the first one are still included in the counters
    // and the recorded places.
    co_await engine::WaitRealtime(0.2f);
    SetCountersBack();
    LstPosGripItems.clear();
    for (const auto& item : Clones) {
        if (!item) continue;
        LstPosGripItems.push_back(item->transform()->localPosition());
        // Hidden only after its position is stored; ShowItemReward puts it back there and shows
        // it.
        item->gameObject()->SetActive(false);
    }
}

void BoxReward2020::ClickBox() {
    // The tap and the timer both end up here, and the first one wins.
    if (opened_) return;
    opened_ = true;
    Play(&AudioManage::PlayButtonNormalClick);
    // A tap cancels a pending automatic opening. When the timer itself made this call, it has
    // already cleared the handle, so the running routine does not stop itself.
    if (cor_wait_auto_open) {
        StopRoutine(cor_wait_auto_open);
        cor_wait_auto_open = {};
    }
    if (auto* box = btnBox->GetComponent<engine::Button>()) box->interactable = false;
    Invoke("PlaySoundOpenBox", [] { Play(&AudioManage::PlayCollectCream); }, 0.7f);
    animBoxReward->gameObject()->SetActive(true);
    // When "open" has played once, the box passes into its looping open pose.
    if (engine::TrackEntryPtr open = animBoxReward->animationState().SetAnimation(0, "open", false)) {
        engine::Handle<BoxReward2020> self(this);
        open->Complete += [self](engine::TrackEntry&) {
            if (self && self->animBoxReward) self->animBoxReward->animationState().SetAnimation(0, "idle-open", true);
        };
    }
    // The handle is passed as a parameter, not captured: a coroutine keeps its parameters in its
    // own frame, while captures live in the temporary lambda, which is gone by the time the wait
    // ends. The other inline routines here do the same.
    StartRoutine([](engine::Handle<BoxReward2020> self) -> engine::Routine {
        co_await engine::Wait(0.5f);
        co_await engine::WaitRealtime(0.2f);
        if (!self) co_return;
        self->btnTaptocontinue->SetActive(true);
        if (auto* group = self->btnTaptocontinue->GetComponent<engine::CanvasGroup>())
            engine::Tweens::Fade(group, 1.f, 0.3f).SetTarget(self->btnTaptocontinue.get());
    }(engine::Handle<BoxReward2020>(this)));
    StartRoutine([](engine::Handle<BoxReward2020> self) -> engine::Routine {
        co_await engine::Wait(0.25f);
        if (!self) co_return;
        self->confetti->SetActive(true);
        // Reaches AllStepSpawItem through the listener added in Awake, which starts bringing out
        // the items 0.25 s after the opening.
        EventDispatcher::Instance().Dispatch<EventName::EventSpineBoxReward>();
    }(engine::Handle<BoxReward2020>(this)));
}

// Returns false when no box exists, in which case nothing was added and the caller still has the
// rewards to show.
bool BoxReward2020::AddItems(const std::vector<std::pair<REWARD_TYPE, int>>& rewards, bool nativeCoinGemOnly) {
    BoxReward2020* box = Instance();
    if (!box) return false;
    // With `nativeCoinGemOnly` false all icons use their native size; with it true only coins and
    // gems do.
    for (const auto& [type, value] : rewards)
        box->CreateOneItems(type, value, !nativeCoinGemOnly || type == REWARD_TYPE::Coins || type == REWARD_TYPE::Gems);
    return true;
}

void BoxReward2020::SetAutoOpenGiftBox(float waitTime) {
    // Calling this again replaces the earlier wait, so only the latest delay counts.
    if (auto* box = btnBox->GetComponent<engine::Button>()) box->interactable = false;
    if (cor_wait_auto_open) StopRoutine(cor_wait_auto_open);
    cor_wait_auto_open = StartRoutine([](engine::Handle<BoxReward2020> self, float wait) -> engine::Routine {
        co_await engine::Wait(wait);
        if (!self) co_return;
        // Cleared before ClickBox, which would otherwise stop the routine it is being called from.
        self->cor_wait_auto_open = {};
        self->ClickBox();
    }(engine::Handle<BoxReward2020>(this), waitTime));
}

void BoxReward2020::AllStepSpawItem() { StartRoutine(ShowItemReward()); }

engine::Routine BoxReward2020::ShowItemReward() {
    // Shrinking the parent to nothing keeps the cells out of sight until the scaling below brings
    // them in together.
    Parent->transform()->SetLocalScale({0, 0, 0});
    co_await engine::Wait(0.075f);
    engine::Tweens::Scale(Parent->transform(), 1.f, 0.4f).SetTarget(Parent.get());
    if (engine::RectTransform* frame = viewport->rectTransform()) {
        // Ends tweens still running on the frame, so that two of them do not pull its position in
        // different directions.
        engine::Tweens::Kill(frame);
        engine::Tweens::AnchorPosY(frame, 50.f, 0.75f).SetTarget(frame);
    }
    const engine::Vec3 at = Prefab->transform()->localPosition();
    // Shared by the completion callbacks, which outlive this routine. With three items it goes 2,
    // 1, 0, and the third completion shrinks the box.
    auto left = std::make_shared<int>(static_cast<int>(Clones.size()));
    engine::Handle<BoxReward2020> self(this);
    for (size_t i = 0; i < Clones.size(); ++i) {
        ItemRewardIAP2020* item = Clones[i].get();
        if (!item) continue;
        engine::GameObject* obj = item->gameObject();
        // An item added after the positions were recorded has no entry and uses the template's
        // position.
        obj->transform()->SetLocalPosition(i < LstPosGripItems.size() ? LstPosGripItems[i] : at);
        SetGroupAlpha(obj, 1.f);
        obj->SetActive(true);
        engine::Tweens::Scale(obj->transform(), engine::Vec3{1, 1, 0}, 0.4f)
            .SetEase(engine::Ease::OutBack)
            .SetTarget(obj)
            .OnComplete([self, left] {
                // The decrement stands first in the condition so that it happens on each
                // completion, whatever the other tests give.
                if (--*left > 0 || !self || !self->animBoxReward) return;
                engine::Transform* box = self->animBoxReward->transform();
                engine::Tweens::Kill(box);
                engine::Tweens::Scale(box, 0.f, 0.5f).SetEase(engine::Ease::InBack).SetDelay(0.7f).SetTarget(box);
            });
    }
}

void BoxReward2020::Hide() {
    if (flying_ || closing_) return;
    // Further taps on the continue button would otherwise launch the same items again.
    flying_ = true;
    engine::Transform* box = animBoxReward->transform();
    // Removes the delayed shrink that ShowItemReward may have left waiting, before a faster one
    // takes its place.
    engine::Tweens::Kill(box);
    engine::Tweens::Scale(box, 0.f, 0.25f).SetEase(engine::Ease::InBack).SetTarget(box);
    if (Clones.empty()) {
        StartRoutine(IEHide(0.f));
        return;
    }
    StartRoutine(FlyItemReward());
}

// Fades the backdrop pictures, then launches the items one frame apart. A canvas group is faded
// where there is one, otherwise the image itself.
engine::Routine BoxReward2020::FlyItemReward() {
    for (engine::GameObject* faded : {imgReward.get(), imgTxtReward.get(), imgBlack.get()}) {
        if (!faded) continue;
        if (auto* group = faded->GetComponent<engine::CanvasGroup>())
            engine::Tweens::Fade(group, 0.f, 0.175f).SetTarget(faded);
        else if (auto* image = faded->GetComponent<engine::Image>())
            engine::Tweens::Fade(image, 0.f, 0.175f).SetTarget(faded);
    }
    // The loop spans several frames, in which Clones may be emptied; iterating over a copy of the
    // handles stays valid, and a destroyed item tests as null.
    const std::vector<engine::Handle<ItemRewardIAP2020>> items = Clones;
    for (const auto& item : items) {
        if (item) FlyOne(item.get());
        co_await engine::NextFrame();
    }
}

// A zero vector means that there is no destination. Counted rewards hand it on unchanged, and
// FlyOne then skips their flight.
engine::Vec3 BoxReward2020::GetPosEnd(REWARD_TYPE type) const {
    const engine::Vec3 end = GameSetting::GetPosEnd(type);
    const bool counted = IsHeart(type) || type == REWARD_TYPE::Coins || type == REWARD_TYPE::Gems ||
                         type == REWARD_TYPE::Medal;
    const bool none = end.x == 0.f && end.y == 0.f && end.z == 0.f;
    // Rewards without a counter go into the backpack decoy when the map's menu button is away.
    if (none && !counted && btnBackpackfake) return btnBackpackfake->transform()->position();
    return end;
}

void BoxReward2020::FlyOne(ItemRewardIAP2020* item) {
    const REWARD_TYPE type = item->Type_;
    Play(type == REWARD_TYPE::Coins ? &AudioManage::PlayClickCoin : &AudioManage::PlayClickGem);
    engine::GameObject* obj = item->gameObject();
    engine::Tweens::Scale(obj->transform(), 0.f, 0.35f).SetEase(engine::Ease::Linear).SetTarget(obj);
    // Started once per item; switching off objects that are already off changes nothing.
    StartRoutine([](engine::Handle<BoxReward2020> self) -> engine::Routine {
        co_await engine::Wait(0.0875f);
        if (!self) co_return;
        // The confetti goes with the backdrop: alone over the map it reads as a stray picture.
        for (engine::GameObject* off : {self->imgReward.get(), self->imgBlack.get(), self->btnTaptocontinue.get(), self->confetti.get()})
            if (off) off->SetActive(false);
    }(engine::Handle<BoxReward2020>(this)));
    const engine::Vec3 target = GetPosEnd(type);
    // With nowhere to fly, the bars and boosters are refreshed at once and the closing is
    // scheduled, since no landing callback will come.
    if (target.x == 0.f && target.y == 0.f && target.z == 0.f) {
        Required<MapScreens>::Get().UpdateMiniTopbar(true, true, true, true);
        Required<MapScreens>::Get().UpdateMapTopbarCoinGem();
        EventDispatcher::Instance().Dispatch<EventName::UpdateQuatinyBoost>();
        ++landed_;
        StartRoutine(IEHide(0.6f));
        return;
    }
    // Coins and gems use the double path whatever the count. Other rewards use it only among fewer
    // than four items, and hearts keep the single curve: a booster among three flies double, among
    // four single.
    const bool few = Clones.size() < 4;
    using Kind = AnimationController::GiftMoveType;
    Kind kind = Kind::Bezier;
    if (type == REWARD_TYPE::Coins || type == REWARD_TYPE::Gems) kind = Kind::Multi_Bezier_Double;
    else if (few && !IsHeart(type)) kind = Kind::Multi_Bezier_Double;
    // An item without an icon still flies, with a sprite looked up by its type and its own object
    // as the size reference.
    const std::string sprite = item->imgIcon ? item->imgIcon->sprite() : ItemRewardIAP2020::IconSprite(type);
    engine::GameObject* sizeFrom = item->imgIcon ? item->imgIcon->gameObject() : obj;
    engine::Handle<BoxReward2020> self(this);
    // The flight can outlast the box, so the callback carries the type by value and still updates
    // the bars when the box is gone.
    AnimationController::Move(sprite, GameSetting::GetSize(type, sizeFrom), GameSetting::GetColor(type),
                              obj->transform()->position(), target, kind,
                              [self, type] {
                                  if (self) self->Landed(type);
                                  else LandedAfterClose(type);
                              },
                              item->value);
}

// The first landing already starts the 0.6 s countdown to closing. Items still in the air then
// arrive through LandedAfterClose or find closing_ set in IEHide.
void BoxReward2020::Landed(REWARD_TYPE type) {
    ++landed_;
    LandedAfterClose(type);
    StartRoutine(IEHide(0.6f));
}

// An arrival plays its sound, counts the bars up and announces itself, whether the box is still
// there or not.
void BoxReward2020::LandedAfterClose(REWARD_TYPE type) {
    Play(type == REWARD_TYPE::Coins ? &AudioManage::PlayRunCoin : &AudioManage::PlayRunGem);
    MapScreens& maps = Required<MapScreens>::Get();
    // The mini bar is refreshed in any case, while the counting animation below needs the map's
    // bar to be up.
    maps.UpdateMiniTopbar(true, true, true, true);
    if (maps.MapTopbarUp()) {
        // Count from what the bar shows to what the player has.
        const MapScreens::TopbarLabels bar = maps.MapTopbarLabels();
        if (bar.coins)
            GameSupport::GameSupportUI::OnPlayCountEffect(Shown(bar.coins, WorldCoins()), WorldCoins(), 0.5f,
                                                          bar.coins, "", "", nullptr);
        if (bar.gems)
            GameSupport::GameSupportUI::OnPlayCountEffect(Shown(bar.gems, GameConstan::GetGem()),
                                                          GameConstan::GetGem(), 0.5f, bar.gems, "", "",
                                                          nullptr);
        maps.UpdateMapTopbarCoinsGemEffect();
    }
    if (IsHeart(type)) EventDispatcher::Instance().Dispatch<EventName::PlusHeart>();
    if (type == REWARD_TYPE::Coins) EventDispatcher::Instance().Dispatch<EventName::AnimCoinTopbar>();
    if (type == REWARD_TYPE::Gems) EventDispatcher::Instance().Dispatch<EventName::AnimGemTopbar>();
    EventDispatcher::Instance().Dispatch<EventName::UpdateQuatinyBoost>();
}

engine::Routine BoxReward2020::IEHide(float time) {
    if (time > 0.f) co_await engine::Wait(time);
    // Tested after the wait because several of these routines can be pending at once; the first to
    // wake closes the box and the rest stop here.
    if (closing_) co_return;
    closing_ = true;
    Required<MapScreens>::Get().HideMiniTopbar(true);
    // A won race's reward leads on to the next race.
    if (Required<RaceWinState>::Get().TakeWin()) {
        DataManager* data = DataManager::GetInstance();
        // A rank of 3 or better opens the racing popup; with rank 4 the box just closes.
        if (UIController* ui = UIController::Instance(); ui && data && data->m_DataEventRacing().rank() <= 3)
            ui->InitPopupEventRacingInfo();
    }
    PopupBase::Hide();
}

void BoxReward2020::ClearLstClone() {
    // Destroys the cells that still exist, then drops the handles, so calling it on an empty list
    // is harmless.
    for (auto& item : Clones)
        if (item) engine::Destroy(item->gameObject());
    Clones.clear();
}

void BoxReward2020::OnDestroy() {
    // This flag is shared beyond the box, so it is reset even when Awake stopped early.
    GameSetting::isTapUnlock = false;
    if (listening_)
        EventDispatcher::Instance().RemoveListener<EventName::EventSpineBoxReward>(EVENT_HANDLER(AllStepSpawItem));
    listening_ = false;
    ClearLstClone();
    // The base teardown comes last, after the listener and the cells are gone.
    SceneSingleton::OnDestroy();
}
