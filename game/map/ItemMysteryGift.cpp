/*
 * Takes one gift box from the tap to the payout. Claim uses the popup's free turn or shows an
 * advertisement, and both routes meet in StepFirstClaim; HideBox, Reward and FlyReward then
 * follow, each started by the one before. Two flags span the sequence:
 * GameSetting::checkClaimMysteryGift blocks claims on all boxes, and the popup's Rewarding marks a
 * claim in progress. EndClaim clears both, so a step that stops early must call it.
 */
#include "map/ItemMysteryGift.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/constants/GetSpriteBoost.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "effects/TextStyle.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/MiniTopbar.h"
#include "map/MysteryGift.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(ItemMysteryGift);

namespace {

AudioManage* Audio() { return AudioManage::instance.get(); }

// Relies on the order of REWARD_TYPE: whatever lies between SupperCook and MusicPlayer counts as a
// booster, including a value added there later. HelpingHand is tested by itself.
bool IsBooster(int type) {
    return (type >= static_cast<int>(REWARD_TYPE::SupperCook) && type <= static_cast<int>(REWARD_TYPE::MusicPlayer)) ||
           type == static_cast<int>(REWARD_TYPE::HelpingHand);
}

bool IsHeart(int type) {
    return type == static_cast<int>(REWARD_TYPE::HeartIntiny) || type == static_cast<int>(REWARD_TYPE::Heart);
}

constexpr const char* RewardDetail = "Reward_MisteryGift";

}  // namespace

// Must agree with the branches in Reward. A kind accepted here without a branch there would end in
// the warning and pay nothing.
bool ItemMysteryGift::CanGrant(int type) {
    switch (static_cast<REWARD_TYPE>(type)) {
        case REWARD_TYPE::HeartIntiny:
        case REWARD_TYPE::Heart:
        case REWARD_TYPE::Coins:
        case REWARD_TYPE::Gems:
        case REWARD_TYPE::Card: return true;
        default: return IsBooster(type);
    }
}

void ItemMysteryGift::Awake() {
    // A second run would add another click listener, and one click would then call Claim twice.
    if (bound_) return;
    bound_ = true;
    AnimBoxReward = Require<engine::SkeletonGraphic>("Box");
    ItemReward = RequireChild("ItemReward");
    imgRewardIcon = Require<engine::Image>("ItemReward/Icon");
    txtRewardNum = Require<engine::Text>("ItemReward/TxtNum");
    btnClaim = Require<engine::Button>("BtnClaim");
    txtClaim = Require<engine::Text>("BtnClaim/TxtClaim");
    imgVideo = RequireChild("BtnClaim/ImgVideo");
    if (bindingFailed()) return;
    engine::Handle<ItemMysteryGift> self(this);
    btnClaim->onClick.AddListener([self] {
        if (self) self->Claim();
    });
}

// Box shown.
void ItemMysteryGift::OnEnable() {
    if (bindingFailed()) return;
    // A box already opened keeps its opened look when the popup is enabled again; an unopened one
    // hides its reward and loops "wait" at three quarters of its speed.
    if (!Claimed) {
        ItemReward->SetActive(false);
        if (engine::TrackEntryPtr wait = AnimBoxReward->animationState().SetAnimation(0, "wait", true))
            wait->timeScale = 0.75f;
    }
    SetStatusClaim();
    UpdateUI();
}

bool ItemMysteryGift::Configure(const engine::Json& props, std::string& error) {
    std::vector<std::string> sprites;
    if (!engine::ReadProp(props, "lstSpriteBtn", sprites, error)) return false;
    // Without the property the two default sprites stay. When given, it must hold exactly two,
    // because UpdateUI picks entry 0 for claimable and entry 1 for received.
    if (props.contains("lstSpriteBtn")) {
        if (sprites.size() != 2) {
            error = "lstSpriteBtn needs two sprites: claimable and received";
            return false;
        }
        lstSpriteBtn[0] = sprites[0];
        lstSpriteBtn[1] = sprites[1];
    }
    return true;
}

void ItemMysteryGift::SetOwner(MysteryGift* popup) { popup_ = engine::Handle<MysteryGift>(popup); }

void ItemMysteryGift::SetdataReward(int type, int value) {
    Type_Reward = type;
    Quantity = value;
    // The icon and label are empty until Awake has bound them, so they are tested here; the kind
    // and quantity are stored either way.
    if (imgRewardIcon)
        if (GetSpriteBoost* sprites = GetSpriteBoost::Instance()) imgRewardIcon->SetSprite(sprites->GetSprite(type));
    if (txtRewardNum) {
        // Unlimited hearts are counted in minutes, so 30 reads "30m", while 30 of any other kind
        // reads "x30".
        const bool minutes = type == static_cast<int>(REWARD_TYPE::HeartIntiny);
        txtRewardNum->SetText(minutes ? std::to_string(value) + "m" : "x" + std::to_string(value));
    }
}

void ItemMysteryGift::SetStatusClaim() {
    MysteryGift* popup = popup_.get();
    const bool freeClaim = popup && popup->FreeClaim;
    // The free turn belongs to the popup and not to a box, so while it lasts every box counts as
    // claimable; afterwards only unopened ones do.
    CanClaim = freeClaim || !Claimed;
}

void ItemMysteryGift::UpdateUI() {
    if (bindingFailed()) return;
    MysteryGift* popup = popup_.get();
    const bool freeClaim = popup && popup->FreeClaim;
    auto* look = btnClaim->gameObject()->GetComponent<engine::Image>();
    auto* style = txtClaim->gameObject()->GetComponent<TextStyle>();
    // While the free turn lasts the button is green without the icon. Once it is spent, an
    // unopened box is green with the icon and an opened one is grey.
    const bool received = !freeClaim && Claimed;
    if (look) look->SetSprite(lstSpriteBtn[received ? 1 : 0]);
    if (style) style->ChangeStyleText(received ? TYPE_TEXT::ButtonGrey : TYPE_TEXT::ButtonGreen);
    I18nExtension::SetTextI18n(txtClaim.get(), received ? "Giftbox_Received" : "Giftbox_Open");
    // The advertisement icon says what the next box costs.
    const bool asksForAd = !freeClaim && !Claimed;
    imgVideo->SetActive(asksForAd);
    if (engine::RectTransform* label = txtClaim->transform()->AsRect()) {
        // With the icon shown, the label moves 25 units left and narrows from 150 to 100 to leave
        // room for it.
        label->SetAnchoredPosition(asksForAd ? engine::Vec2{-25.f, 0.f} : engine::Vec2{0.f, 1.f});
        label->SetSize(asksForAd ? engine::Vec2{100.f, 55.f} : engine::Vec2{150.f, 55.f});
    }
}

void ItemMysteryGift::Claim() {
    // Tested before the click sound, so a tap during another box's claim is silent.
    if (GameSetting::checkClaimMysteryGift) return;
    if (AudioManage* audio = Audio()) audio->PlayButtonNormalClick();
    MysteryGift* popup = popup_.get();
    if (!popup) return;
    if (popup->FreeClaim) {
        popup->Rewarding = true;
        // Spent before StepFirstClaim, which calls the popup's UpdateStatusClaim, so the popup
        // already finds the free turn gone by then.
        popup->FreeClaim = false;
        GameSetting::checkClaimMysteryGift = true;
        StepFirstClaim();
    } else if (CanClaim && !Claimed) {
        popup->Rewarding = true;
        GameSetting::checkClaimMysteryGift = true;
        WatchAds();
    }
}

void ItemMysteryGift::WatchAds() {
    if (AudioManage* audio = Audio()) audio->PlayButtonNormalClick();
    if (!GameConstan::HasInternet()) {
        if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
        // Claim has already set both flags, so leaving without this call would keep further taps
        // ignored.
        EndClaim();
        return;
    }
    MaxController* ads = MaxController::Instance();
    if (!ads) {
        EndClaim();
        return;
    }
    engine::Handle<ItemMysteryGift> self(this);
    ads->ShowRewardedVideo(
        [self](bool earned) {
            // The popup may have closed while the advertisement ran; the lock must not outlive it.
            if (!self) {
                // EndClaim needs a live box, so the shared flag is cleared directly.
                GameSetting::checkClaimMysteryGift = false;
                return;
            }
            // Claimed is still false here, so an advertisement that earned nothing leaves the box
            // open to another try.
            if (!earned) {
                self->EndClaim();
                return;
            }
            GameSetting::SetLevelStartEndGroup(GameSetting::Num_LevelsTmp);
            self->StartRoutine(self->AfterAdvertisement());
        },
        "Mystery Gift", "AdsMysteryGift");
}

engine::Routine ItemMysteryGift::AfterAdvertisement() {
    co_await engine::NextFrame();
    GameSetting::SetLevelStartEndGroup(GameSetting::Num_LevelsTmp);
    StepFirstClaim();
    engine::Log::Info("MysteryGift: rewarded advertisement AdsMysteryGift completed");
}

void ItemMysteryGift::StepFirstClaim() {
    // Even a refusal goes through EndClaim, because both flags were set before this step.
    if (Claimed || bindingFailed()) {
        EndClaim();
        return;
    }
    // Set before the popup updates its status, so that the update already counts this box as
    // opened.
    Claimed = true;
    if (MysteryGift* popup = popup_.get()) popup->UpdateStatusClaim();
    if (AudioManage* audio = Audio()) audio->PlayCollectCream();
    AnimBoxReward->animationState().SetAnimation(0, "open", false);
    // The wait comes from the animation itself, so a longer "open" delays the reveal without a
    // constant to adjust.
    StartRoutine(HideBox(AnimBoxReward->AnimationDuration("open")));
}

engine::Routine ItemMysteryGift::HideBox(float time) {
    co_await engine::Wait(time);
    engine::Handle<ItemMysteryGift> self(this);
    // The reward is shown and paid in the completion callback, so nothing is credited before the
    // box has faded out.
    engine::Tweens::Fade(AnimBoxReward.get(), 0.f, 0.2f)
        .SetUpdate(true)
        .SetTarget(gameObject())
        .OnComplete([self] {
            if (!self) return;
            self->ItemReward->SetActive(true);
            self->Reward();
        });
}

// Quantity means minutes, pieces or currency depending on the kind. Payment comes before the
// flight, so the credit does not depend on the icon reaching the top bar.
void ItemMysteryGift::Reward() {
    const auto kind = static_cast<REWARD_TYPE>(Type_Reward);
    DataManager* data = DataManager::GetInstance();
    if (kind == REWARD_TYPE::HeartIntiny) {
        GameConstan::AddInfinityHeart(Quantity);
    } else if (kind == REWARD_TYPE::Heart) {
        GameConstan::AddHeart(Quantity);
    } else if (IsBooster(Type_Reward)) {
        // Booster values sit one below their reward values, so reward value 5 becomes booster
        // value 4. HelpingHand lies outside that run and is mapped by hand.
        const BOOST_TYPE booster =
            kind == REWARD_TYPE::HelpingHand ? BOOST_TYPE::BOOST26 : static_cast<BOOST_TYPE>(Type_Reward - 1);
        if (data) data->GetDataCurrency().AddBooster(booster, Quantity, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
    } else if (kind == REWARD_TYPE::Coins) {
        GameConstan::AddCoin(RewardDetail, TYPE_ECONOMY::EARN, RewardDetail, Quantity);
    } else if (kind == REWARD_TYPE::Gems) {
        GameConstan::AddGem(RewardDetail, TYPE_ECONOMY::EARN, RewardDetail, Quantity);
    } else if (kind == REWARD_TYPE::Card) {
        // The total is read and written back: 3 cards held and 2 won store 5.
        if (data) data->GetDataCurrency().SetTotalCard(data->GetDataCurrency().TotalCard() + Quantity);
    } else {
        // Nothing is paid, but FlyReward still runs and ends the claim.
        engine::Log::Warning("MysteryGift: reward kind " + std::to_string(Type_Reward) + " cannot be granted");
    }
    StartRoutine(FlyReward());
}

// Only hearts, coins and gems have a place to fly to. The mini top bar is preferred when it is
// showing, then the main one; with neither, or for boosters and cards, the result is null and
// FlyReward ends the claim without a flight.
engine::GameObject* ItemMysteryGift::GetPosEnd(int type) const {
    const bool heart = IsHeart(type);
    const bool coin = type == static_cast<int>(REWARD_TYPE::Coins);
    const bool gem = type == static_cast<int>(REWARD_TYPE::Gems);
    if (!heart && !coin && !gem) return nullptr;
    MiniTopbar* mini = MiniTopbar::Instance();
    if (mini && mini->show) return (heart ? mini->imgHeart : coin ? mini->imgCoin : mini->imgGem).get();
    TopBarMap* bar = TopBarMap::Instance();
    if (bar && bar->Showing) return (heart ? bar->imgHeart : coin ? bar->imgCoins : bar->imgGems).get();
    return nullptr;
}

engine::Routine ItemMysteryGift::FlyReward() {
    co_await engine::Wait(0.3f);
    engine::GameObject* target = GetPosEnd(Type_Reward);
    if (!target) {
        EndClaim();
        co_return;
    }
    // A copy flies while the original stays in the box to show what was won.
    engine::GameObject* copy = engine::Instantiate(ItemReward.get(), ItemReward->transform()->parent());
    copy->transform()->SetPosition(ItemReward->transform()->position());
    engine::Handle<engine::GameObject> flying(copy);
    engine::Handle<ItemMysteryGift> self(this);
    // Copied into the callback so that landing does not have to read the box, which may be gone by
    // then.
    const int type = Type_Reward;
    engine::Tweens::Move(copy->transform(), target->transform()->position(), 0.5f)
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(copy)
        .OnComplete([self, flying, type] {
            if (flying) flying->transform()->SetLocalScale({0.f, 0.f, 1.f});
            // The landed copy is shrunk to nothing at once and destroyed here later. Counted from
            // payment, the 0.3 s wait and 0.5 s flight free the shared lock at 0.8 s, and this
            // delay clears Rewarding at 1.3 s.
            engine::Tweens::DelayedCall(0.5f, [self, flying] {
                if (flying) engine::Destroy(flying.get());
                if (self) self->EndClaim();
            });
            if (!self) return;
            self->PlaySoundRun(type);
            if (MiniTopbar* mini = MiniTopbar::Instance()) mini->UpdateTopbar(true, true, false, true);
            if (TopBarMap* bar = TopBarMap::Instance()) bar->UpdateCoinsGemEffect();
            auto& bus = EventDispatcher::Instance();
            if (IsHeart(type)) bus.Dispatch<EventName::PlusHeart>();
            else if (type == static_cast<int>(REWARD_TYPE::Coins)) bus.Dispatch<EventName::AnimCoinTopbar>();
            else if (type == static_cast<int>(REWARD_TYPE::Gems)) bus.Dispatch<EventName::AnimGemTopbar>();
            // The next box may be claimed once the icon has landed; the close waits a little longer.
            GameSetting::checkClaimMysteryGift = false;
        });
}

void ItemMysteryGift::PlaySoundRun(int type) const {
    AudioManage* audio = Audio();
    if (!audio) return;
    // Coins have their own sound; hearts and gems share the other one.
    if (type == static_cast<int>(REWARD_TYPE::Coins)) audio->PlayRunCoin();
    else audio->PlayRunGem();
}

void ItemMysteryGift::EndClaim() {
    // The popup may be gone already; the shared flag is cleared regardless.
    if (MysteryGift* popup = popup_.get()) popup->Rewarding = false;
    GameSetting::checkClaimMysteryGift = false;
}
