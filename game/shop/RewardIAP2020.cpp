/*
 * Runs the reward reveal as a chain of routines. CreateOneItems adds invisible cells;
 * GetPosItemGrip waits for them, records where the grid put them and lets IEkichban3 schedule
 * their pop-in. Once compShowitem is set and the text effect is done, the continue button appears,
 * and its tap sends the cells off through FlyItemReward. The first cell to arrive, or to leave on
 * an arc, starts IEHide, which tidies up the screens behind and closes the popup. flying_ and
 * closing_ make the tap and the close happen once.
 */
#include "shop/RewardIAP2020.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include <algorithm>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/util/Required.h"
#include "effects/AnimationController.h"
#include "effects/EffectController.h"
#include "effects/ItemRewardIAP2020.h"
#include "effects/TextAnimations.h"
#include "features/PiggyBankManage.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "map/ButtonMap.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"
#include "shop/FeaturePackController.h"
#include "shop/HelperPack.h"
#include "shop/IAPGreatDeal.h"
#include "shop/NoAdsController.h"
#include "shop/SeasonPassUnlock.h"
#include "shop/ShopAI.h"
#include "shop/ShopController.h"

REGISTER_COMPONENT(RewardIAP2020);

namespace {

void Play(void (AudioManage::*sound)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*sound)();
}

void FireworkSound(bool on) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayFireworkSound(on);
}

bool IsHeart(REWARD_TYPE type) { return type == REWARD_TYPE::HeartIntiny || type == REWARD_TYPE::Heart; }

// GetPosEnd uses the zero vector to say that there is nowhere to fly to. The squared length is
// compared, so 1e-10 means a length under 0.00001.
bool IsZero(const engine::Vec3& v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }

void SetGroupAlpha(engine::GameObject* obj, float alpha) {
    if (!obj) return;
    if (auto* group = obj->GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
}

// Positions of the map's counters: a top-bar icon that is on screen, or nothing.
engine::Vec3 Icon(const engine::Handle<engine::GameObject>& icon) {
    return icon && icon->activeInHierarchy() ? icon->transform()->position() : engine::Vec3{};
}

}  // namespace

void RewardIAP2020::Awake() {
    Prefab = engine::Handle<engine::GameObject>(RequireChild("Prefab"));
    Parent = engine::Handle<engine::GameObject>(RequireChild("Viewport/Parent"));
    btnTaptocontinue = engine::Handle<engine::GameObject>(RequireChild("BtnTaptocontinue"));
    txtPur = engine::Handle<engine::GameObject>(RequireChild("TxtPur"));
    btnBackpackfake = engine::Handle<engine::GameObject>(RequireChild("BtnBackpackfake"));
    gift_box_anim = engine::Handle<engine::SkeletonGraphic>(Require<engine::SkeletonGraphic>("GiftBox"));
    auto* tap = Require<engine::Button>("BtnTaptocontinue");
    if (bindingFailed()) return;
    if (gameObject()->HasList("lstPhaohoa")) lstPhaohoa = gameObject()->List("lstPhaohoa");
    TakeInstance();
    Prefab->SetActive(false);
    gift_box_anim->gameObject()->SetActive(false);
    engine::Handle<RewardIAP2020> self(this);
    tap->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    // The button starts both hidden and not interactable; IEDelayShowBtn undoes both, so no tap
    // can start the flight before the cells are scheduled.
    tap->interactable = false;
    btnTaptocontinue->SetActive(false);
    SetGroupAlpha(btnTaptocontinue.get(), 0.f);
    StartRoutine(Fireworks());
    StartRoutine(IEDelayShowBtn());
}

void RewardIAP2020::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    Play(&AudioManage::PlayIapSound);
    StartRoutine(GetPosItemGrip());
}

void RewardIAP2020::Show() { PopupBase::Show(); }

engine::Routine RewardIAP2020::Fireworks() {
    // The three frames give the caller time to call ShowBox after creating the popup. If it did,
    // is_showBox is set by now and the fireworks, their sound and the camera change are all
    // skipped.
    for (int i = 0; i < 3; ++i) co_await engine::NextFrame();
    if (is_showBox) co_return;
    Invoke("FireworkSoundOn", [] { FireworkSound(true); }, 0.75f);
    Invoke("FireworkSoundOff", [] { FireworkSound(false); }, 2.75f);
    EventDispatcher::Instance().Dispatch<EventName::ChangeSizeMainCamera>(static_cast<int>(GameSetting::MaxSizeCamera));
    // The emitters burst at full rate for the first second, then drop to 0.3 until Hide switches
    // them off.
    SetFireworkRate(1.f);
    for (auto& emitter : lstPhaohoa)
        if (emitter) emitter->SetActive(true);
    co_await engine::Wait(1.f);
    SetFireworkRate(0.3f);
}

void RewardIAP2020::SetFireworkRate(float rate) {
    for (auto& emitter : lstPhaohoa)
        if (auto* particles = emitter ? emitter->GetComponent<engine::ParticleSystem>() : nullptr) particles->emissionRate = rate;
}

void RewardIAP2020::CreateOneItems(REWARD_TYPE type, int value) {
    if (!Prefab || !Parent) return;
    const int code = static_cast<int>(type);
    // The code is range-checked as an int because a reward kind may come from a cast number that
    // names no enumerator.
    if (code < 0 || code > static_cast<int>(REWARD_TYPE::HelpingHand_Inf)) {
        engine::Log::Error("RewardIAP2020: reward kind " + std::to_string(code) + " is not a reward; it is not shown");
        return;
    }
    // IEkichban3 reads timeDelayitem with the cell's index, so Clones must never outgrow that
    // array. With 15 cells present, the next index would be 15, one past the end.
    if (Clones.size() >= std::size(timeDelayitem)) {
        engine::Log::Warning("RewardIAP2020: more than 15 rewards; reward " + std::to_string(static_cast<int>(type)) +
                             " is granted but not shown");
        return;
    }
    engine::GameObject* copy = engine::Instantiate(Prefab.get(), Parent->transform());
    auto* item = copy ? copy->GetComponent<ItemRewardIAP2020>() : nullptr;
    if (!item) {
        if (copy) engine::Destroy(copy);
        return;
    }
    // The cell is made active but fully transparent and at zero scale: the grid can give it a
    // place while the player sees nothing. RevealCell later animates both values to 1.
    SetGroupAlpha(copy, 0.f);
    copy->SetActive(true);
    item->SetIcon(type, false);
    item->SetValueReward(value);
    item->SetRangeLight();
    // The amount has its own zero scale because it pops in only after the cell itself has finished
    // growing.
    if (item->txtValue) {
        item->txtValue->gameObject()->SetActive(false);
        item->txtValue->transform()->SetLocalScale({0, 0, 0});
    }
    copy->transform()->SetLocalScale({0, 0, 0});
    Clones.emplace_back(item);
}

// Started on every enable, it sleeps until the first cell exists. The further 0.2 seconds let the
// caller add the remaining cells and the grid lay them out; a cell added after that is not
// scheduled in this pass.
engine::Routine RewardIAP2020::GetPosItemGrip() {
    co_await engine::WaitUntil([this] { return !Clones.empty(); });
    co_await engine::Wait(0.2f);
    LstPosGripItems.clear();
    for (const auto& item : Clones) {
        // A dead cell still gets an entry, so that LstPosGripItems and Clones keep matching
        // indexes.
        LstPosGripItems.push_back(item ? item->transform()->localPosition() : engine::Vec3{});
        if (item) item->gameObject()->SetActive(false);
    }
    // With the grid left on, cells switched on one at a time would be packed again at each step
    // and jump around. Switching it off freezes the recorded places.
    if (auto* grid = Parent->GetComponent<engine::GridLayoutGroup>()) grid->SetEnabled(false);
    IEkichban3();
}

void RewardIAP2020::IEkichban3() {
    engine::Handle<RewardIAP2020> self(this);
    // The delay goes by index: with seven cells, cell 6 waits 0.25 seconds and pops in together
    // with cell 1, while cell 4 comes last at 0.7.
    for (size_t i = 0; i < Clones.size(); ++i) {
        ItemRewardIAP2020* item = Clones[i].get();
        if (!item) continue;
        // The grid is off from here on: each cell keeps the place the grid gave it.
        if (i < LstPosGripItems.size()) item->transform()->SetLocalPosition(LstPosGripItems[i]);
        engine::Handle<ItemRewardIAP2020> cell(item);
        Invoke("ShowCell" + std::to_string(i), [self, cell] {
            if (self && cell) self->RevealCell(cell.get());
        }, timeDelayitem[i]);
    }
    // Set as soon as the pop-ins are scheduled, not when they have finished, so the continue
    // button may appear while cells are still popping in.
    compShowitem = true;
}

void RewardIAP2020::RevealCell(ItemRewardIAP2020* cell) {
    engine::GameObject* obj = cell->gameObject();
    obj->SetActive(true);
    ++shown_;
    if (auto* group = obj->GetComponent<engine::CanvasGroup>())
        engine::Tweens::Fade(group, 1.f, 0.5f).SetEase(engine::Ease::Linear).SetTarget(obj);
    engine::Handle<ItemRewardIAP2020> handle(cell);
    // The cell overshoots to full size in 0.25 seconds, and only then does its amount grow. A
    // NoAds cell keeps its amount hidden. The handle is checked because the cell may be destroyed
    // before the tween ends.
    engine::Tweens::Scale(obj->transform(), engine::Vec3{1, 1, 1}, 0.25f)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(obj)
        .OnComplete([handle] {
            if (!handle || !handle->txtValue || handle->Type_ == REWARD_TYPE::NoAds) return;
            handle->txtValue->gameObject()->SetActive(true);
            engine::Tweens::Scale(handle->txtValue->transform(), 1.f, 0.25f).SetTarget(handle->txtValue.get());
        });
}

engine::Routine RewardIAP2020::IEDelayShowBtn() {
    // isCompleteText is a static flag of the text effect, not of this popup, so it is waited for
    // separately from the popup's own compShowitem.
    co_await engine::WaitUntil([] { return RollingTextFade::isCompleteText; });
    co_await engine::WaitUntil([this] { return compShowitem; });
    btnTaptocontinue->SetActive(true);
    if (auto* tap = btnTaptocontinue->GetComponent<engine::Button>()) tap->interactable = true;
    if (auto* group = btnTaptocontinue->GetComponent<engine::CanvasGroup>())
        engine::Tweens::Fade(group, 1.f, 0.5f).SetTarget(btnTaptocontinue.get());
}

// Must be called within the first three frames of the popup's life, since Fireworks tests
// is_showBox only once. The box plays "spawn", then "open", and the caller's action runs a third
// of the way into "open", when the box is hidden. If "spawn" takes 1.2 seconds and "open" 0.9,
// that is 1.2 + 0.3 = 1.5 seconds after the call.
void RewardIAP2020::ShowBox(std::function<void()> onDoneAction) {
    is_showBox = true;
    Play(&AudioManage::PlayCongrat);
    engine::SkeletonGraphic* box = gift_box_anim.get();
    const float d1 = box->AnimationDuration("spawn");
    const float d2 = box->AnimationDuration("open");
    box->gameObject()->SetActive(true);
    box->animationState().SetAnimation(0, "spawn", false);
    engine::Handle<engine::SkeletonGraphic> anim(box);
    Invoke("BoxOpen", [anim] {
        if (anim) anim->animationState().SetAnimation(0, "open", false);
    }, d1);
    Invoke("BoxDone", [anim, onDoneAction] {
        if (anim) anim->gameObject()->SetActive(false);
        if (onDoneAction) onDoneAction();
    }, d1 + d2 / 3.f);
}

void RewardIAP2020::Hide() {
    // A second tap, or a tap after the close has begun, is ignored; otherwise the cells would fly
    // and feed the counters twice.
    if (flying_ || closing_) return;
    flying_ = true;
    FireworkSound(false);
    EventDispatcher::Instance().Dispatch<EventName::ChangeSizeMainCamera>(static_cast<int>(GameSetting::MinSizeCamera));
    for (auto& emitter : lstPhaohoa)
        if (emitter) emitter->SetActive(false);
    StartRoutine(FlyItemReward());
}

// Coins sound for each cell, while every other kind shares one gem sound per reveal. Two coin
// cells and three gem cells give two coin clicks and one gem click. PlaySoundRun follows the same
// rule with its own flag.
void RewardIAP2020::PlaySoundClick(REWARD_TYPE type) {
    if (type == REWARD_TYPE::Coins) Play(&AudioManage::PlayClickCoin);
    else if (!soundClickGem_) {
        soundClickGem_ = true;
        Play(&AudioManage::PlayClickGem);
    }
}

void RewardIAP2020::PlaySoundRun(REWARD_TYPE type) {
    if (type == REWARD_TYPE::Coins) Play(&AudioManage::PlayRunCoin);
    else if (!soundRunGem_) {
        soundRunGem_ = true;
        Play(&AudioManage::PlayRunGem);
    }
}

// The mini top bar is preferred over the map's bar. Hearts without a usable bar fall through to
// the menu button and then to the fake backpack, as other rewards do, but coins and gems return
// zero instead. A bar that is showing but whose icon is inactive also gives zero, with no further
// fallback.
engine::Vec3 RewardIAP2020::GetPosEnd(REWARD_TYPE type) const {
    MiniTopbar* mini = MiniTopbar::Instance();
    TopBarMap* bar = TopBarMap::Instance();
    if (IsHeart(type)) {
        if (mini && mini->show && mini->showingHeart) return Icon(mini->imgHeart);
        if (bar && bar->Showing) return Icon(bar->imgHeart);
    } else if (type == REWARD_TYPE::Coins || type == REWARD_TYPE::Gems) {
        const bool coins = type == REWARD_TYPE::Coins;
        if (mini && mini->show) return Icon(coins ? mini->imgCoin : mini->imgGem);
        if (bar && bar->Showing) return Icon(coins ? bar->imgCoins : bar->imgGems);
        return {};
    }
    if (ButtonMap* buttons = ButtonMap::Instance(); buttons && buttons->btnMenu && buttons->btnMenu->activeInHierarchy())
        return buttons->btnMenu->transform()->position();
    return btnBackpackfake ? btnBackpackfake->transform()->position() : engine::Vec3{};
}

engine::Routine RewardIAP2020::FlyItemReward() {
    // The camera eases back to its small size first; without a controller listening it is there.
    const float giveUp = engine::Time::realtimeSinceStartup + 0.5f;
    // The half-second limit keeps the popup from waiting forever when nothing sets
    // isMinSizeCamera.
    co_await engine::WaitUntil([giveUp] { return GameSetting::isMinSizeCamera || engine::Time::realtimeSinceStartup >= giveUp; });
    if (txtPur) txtPur->SetActive(false);
    engine::Handle<RewardIAP2020> self(this);
    Invoke("HideButton", [self] {
        if (self && self->btnTaptocontinue) self->btnTaptocontinue->SetActive(false);
    }, 0.0875f);
    const size_t count = Clones.size();
    for (const auto& cell : Clones) {
        ItemRewardIAP2020* item = cell.get();
        if (!item) continue;
        const REWARD_TYPE type = item->Type_;
        PlaySoundClick(type);
        engine::GameObject* obj = item->gameObject();
        engine::Tweens::Scale(obj->transform(), 0.f, 0.35f).SetEase(engine::Ease::Linear).SetTarget(obj);
        const engine::Vec3 end = GetPosEnd(type);
        // Without a visible target there is no flight, but Arrived still has to run: it refreshes
        // the counters and starts the close.
        if (IsZero(end)) {
            Arrived(type);
            continue;
        }
        if (FlyOnArc(item, end)) continue;
        using Kind = AnimationController::GiftMoveType;
        // Coins and gems always use the double curve and hearts always the single one. Other kinds
        // depend on the number of cells: in a reveal of three they fly double, in a reveal of four
        // single.
        Kind kind = Kind::Bezier;
        if (type == REWARD_TYPE::Coins || type == REWARD_TYPE::Gems) kind = Kind::Multi_Bezier_Double;
        else if (count <= 3 && !IsHeart(type)) kind = Kind::Multi_Bezier_Double;
        const std::string sprite = item->imgIcon ? item->imgIcon->sprite() : ItemRewardIAP2020::IconSprite(type);
        engine::GameObject* sizeFrom = item->imgIcon ? item->imgIcon->gameObject() : obj;
        AnimationController::Move(sprite, GameSetting::GetSize(type, sizeFrom), GameSetting::GetColor(type),
                                  obj->transform()->position(), end, kind,
                                  [self, type] {
                                      if (self) self->Arrived(type);
                                  },
                                  item->value);
    }
}

// A frame or avatar reward flies its animated picture on an arc; a cell without one flies its icon.
bool RewardIAP2020::FlyOnArc(ItemRewardIAP2020* item, const engine::Vec3& end) {
    // Returns false when the kind has no animated picture, the picture is absent or there is no
    // EffectController; the caller then flies the icon instead.
    const REWARD_TYPE type = item->Type_;
    engine::SkeletonGraphic* picture = nullptr;
    if (type == REWARD_TYPE::Frame_pawlet) picture = item->Frame_Avar.get();
    else if (type == REWARD_TYPE::Avar_pawlet_1 || type == REWARD_TYPE::Avar_pawlet_2 || type == REWARD_TYPE::Avar_pawlet_3)
        picture = item->Avar_Anim.get();
    EffectController* effects = EffectController::Instance();
    if (!picture || !effects) return false;
    if (type == REWARD_TYPE::Frame_pawlet) item->OnActiveEffectFrame();
    else item->OnActiveEffectAvar();
    const engine::Vec3 from = picture->transform()->position();
    engine::Handle<RewardIAP2020> self(this);
    effects->MoveFood(picture->gameObject(), from.x, from.y, end.x, end.y, -3.f, 0.35f, [self, type] {
        if (self) self->PlaySoundRun(type);
    }, false);
    // The close is started at launch, because this path does not go through Arrived and no other
    // call is certain to follow when this is the only cell.
    StartClose(0.2f);
    return true;
}

// Runs once for each cell that reaches its counter or has none to reach. The top bars are
// refreshed for every kind, while the heart, coin and gem events go out only for their own kind.
void RewardIAP2020::Arrived(REWARD_TYPE type) {
    PlaySoundRun(type);
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->UpdateTopbar(true, true, true, true);
    if (TopBarMap* bar = TopBarMap::Instance()) bar->UpdateCoinsGemEffect();
    if (IsHeart(type)) EventDispatcher::Instance().Dispatch<EventName::PlusHeart>();
    if (type == REWARD_TYPE::Coins) EventDispatcher::Instance().Dispatch<EventName::AnimCoinTopbar>();
    if (type == REWARD_TYPE::Gems) EventDispatcher::Instance().Dispatch<EventName::AnimGemTopbar>();
    EventDispatcher::Instance().Dispatch<EventName::UpdateQuatinyBoost>();
    StartClose(0.5f);
}

void RewardIAP2020::StartClose(float time) {
    // The first caller decides the delay. If an arc cell has asked for 0.2 seconds, a coin cell
    // that arrives later with 0.5 changes nothing.
    if (closing_) return;
    closing_ = true;
    StartRoutine(IEHide(time));
}

engine::Routine RewardIAP2020::IEHide(float time) {
    co_await engine::Wait(time);
    // The mini top bar stays up while ShopController or ShopAI exists, and is hidden only when
    // neither is there.
    if (MiniTopbar* mini = MiniTopbar::Instance(); mini && !ShopController::Instance() && !ShopAI::Instance()) {
        mini->onHide(true);
        EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    }
    CheckBackMap();
    CheckBuySSP();
    // The caller's action runs before PopupBase::Hide, so the reveal still exists while it
    // executes.
    if (onHideDoneActon) onHideDoneActon();
    PopupBase::Hide();
}

void RewardIAP2020::CheckBackMap() {
    // Each name is followed by a space, the last one too, which is why the text compared below
    // ends in a space. Only the steps CheckShowWelcomePack and buyIAPSales, in that order and with
    // no others, lead back to the map.
    for (const std::string& step : UserinteractBuyIAPGamePlay) strUserinteract += step + " ";
    if (PiggyBankManage* piggy = PiggyBankManage::Instance()) piggy->HideObject();
    // A feature pack of its own closes behind its reveal; inside the shop it moves on to its next pack.
    if (FeaturePackController* pack = FeaturePackController::instance()) {
        // A pack that stands alone is closed, and with the shop open it is reloaded instead. An
        // attached pack without the shop is left as it is.
        if (!ShopController::Instance() && !pack->is_attach) pack->Close();
        else if (ShopController::Instance()) {
            EventDispatcher::Instance().Dispatch<EventName::ReloadFeaturePack>();
            engine::Log::Info("Feature pack reloaded in the shop after a purchase");
        }
    }
    if (NoAdsController* noAds = NoAdsController::instance()) noAds->ClosePopup();
    // The helper pack's panel hid when its pack was granted; its backdrop would stay over the map.
    if (HelperPack* helper = HelperPack::instance(); helper && helper->BG && !helper->BG->activeSelf()) helper->Close();
    if (GameSetting::STATUSGAME == STATUSGAME::SceneGamePlay && strUserinteract == "CheckShowWelcomePack buyIAPSales ") {
        if (MiniTopbar* mini = MiniTopbar::Instance(); mini && mini->show) mini->onHide(true);
        Required<LevelGate>::Get().BackToMap();
    }
}

void RewardIAP2020::CheckBuySSP() {
    // The season screen plays its premium unlock over its rows; without the pass there is nothing to unlock.
    Required<SeasonPassUnlock>::Get().PlayPurchase();
}

void RewardIAP2020::DeleteItemsReward() {
    for (auto& item : Clones)
        if (item) engine::Destroy(item->gameObject());
    Clones.clear();
}

void RewardIAP2020::OnDestroy() {
    DeleteItemsReward();
    // The list is static and outlives the popup; names left in it would be joined into the next
    // reveal's strUserinteract and spoil the comparison there.
    UserinteractBuyIAPGamePlay.clear();
    EventDispatcher::Instance().Dispatch<EventName::DisableNoAdsIcon>();
    if (IAPGreatDeal* deal = IAPGreatDeal::instance(); deal && !deal->is_attach)
        EventDispatcher::Instance().Dispatch<EventName::ReloadGreatDeal>();
    SceneSingleton::OnDestroy();
}
