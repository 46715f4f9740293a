/*
 * Offers a coin or gem amount drawn by tier, pays it once and lets it fly to the top bar. OnEnable
 * counts the video and SetReward picks the amount; from there either Close or the timed AutoClaim
 * pays through ClaimReward, or Continue asks for another video. The doubling passes between two
 * popups through the "RewardVideoRandom" key: Continue stores the amount, AfterDoubleVideo opens a
 * new popup, and that one finds the key and shows twice the value. Click_claim_auto is shared by
 * these ways out and lets a single one of them pay.
 */
#include "shop/PopupWatchVideo.h"

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataUtils.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/ManageAdsButtonMap.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(PopupWatchVideo);

namespace {
constexpr const char* DoubleKey = "RewardVideoRandom";
constexpr const char* LockKey = "WatchAds1";

// Does nothing for a null object or one without a Button. Earlier listeners are dropped, so a
// button carries one action.
void Bind(engine::GameObject* object, std::function<void()> action) {
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}
}  // namespace

// No table fills the tiers; until a setting does, they are the map videos' own amounts (table
// "RewardWatchVideo"), the smaller ones the likelier, so the popup never offers nothing.
void PopupWatchVideo::SupplyTiers() {
    // One positive rate is enough to count as configured, and then the amounts are left as they
    // are too. This also makes repeated calls harmless.
    if (GameSetting::raterewardAds1 + GameSetting::raterewardAds2 + GameSetting::raterewardAds3 + GameSetting::raterewardAds4 > 0)
        return;
    // The rates add up to 100 to match the draw from 0 to 99 in SetReward, so each is a plain
    // percentage.
    GameSetting::raterewardAds1 = 40, GameSetting::raterewardAds2 = 30, GameSetting::raterewardAds3 = 20, GameSetting::raterewardAds4 = 10;
    GameSetting::rewardAdsCoin1 = 50, GameSetting::rewardAdsCoin2 = 70, GameSetting::rewardAdsCoin3 = 90, GameSetting::rewardAdsCoin4 = 110;
    GameSetting::rewardAdsGem1 = 1, GameSetting::rewardAdsGem2 = 2, GameSetting::rewardAdsGem3 = 2, GameSetting::rewardAdsGem4 = 3;
}

// Each rate widens the range of draws already covered. With 40, 30, 20 and 10, draws 0 to 39 give
// tier 1, 40 to 69 tier 2, 70 to 89 tier 3 and 90 to 99 tier 4. The fourth rate is not read: tier
// 4 takes whatever the first three leave.
int PopupWatchVideo::TierFor(int draw) {
    int sum = GameSetting::raterewardAds1;
    if (draw < sum) return 1;
    sum += GameSetting::raterewardAds2;
    if (draw < sum) return 2;
    sum += GameSetting::raterewardAds3;
    if (draw < sum) return 3;
    return 4;
}

void PopupWatchVideo::Awake() {
    TakeInstance();
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    bg = engine::Handle<engine::GameObject>(RequireChild("BG"));
    txtRewardNum = Require<engine::Text>("BG/Reward/Amount");
    imgReward = Require<engine::Image>("BG/Reward/Icon");
    btnDoubleReward = engine::Handle<engine::GameObject>(RequireChild("BG/BtnDouble"));
    btnClaim = engine::Handle<engine::GameObject>(RequireChild("BG/BtnClaim"));
    if (bindingFailed()) return;
    engine::Handle<PopupWatchVideo> self(this);
    Bind(btnClaim.get(), [self] {
        if (self) self->Close();
    });
    Bind(btnDoubleReward.get(), [self] {
        if (self) self->Continue();
    });
}

void PopupWatchVideo::OnEnable() {
    if (bindingFailed()) return;
    TakeInstance();
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    AnimShowPopup(bg.get());
    // A popup that is enabled again must be claimable again, so the flag and both buttons return
    // to their starting state before SetReward decides about the double button.
    Click_claim_auto = false;
    btnClaim->SetActive(true);
    btnDoubleReward->SetActive(true);
    // Only an opening marked by this flag adds to the count. Continue sets the flag for the video
    // it asks for, and Close clears it.
    if (GameSetting::isWatchAdsMap) {
        GameSetting::WatchAds.set(GameSetting::WatchAds.get() + 1);
        if (UIMapHandle* map = UIMapHandle::Instance()) map->ShowNumAds();
    }
    if (GameSetting::WatchAds.get() < GameSetting::MaxWatchAds) {
        EventDispatcher::Instance().Dispatch<EventName::ClickAdsButton>();
    } else {
        if (ManageAdsButtonMap* balloons = ManageAdsButtonMap::Instance()) balloons->ClearlstCloneAdsBtn();
        // The limit is reached, so no further video can be offered and only the claim remains.
        btnDoubleReward->SetActive(false);
    }
    SetReward();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayCongrat();
    // SetReward reads the key without deleting it, so it still marks a doubled offer here.
    if (DataUtils::HasKey(DoubleKey)) StartRoutine(AutoClaim());
    MyFirebaseTracking::TrackShowPopup("RewardWatchAds", STATE_POPUP::OPEN);
}

void PopupWatchVideo::OnDestroy() {
    GiveUpInstance();
}

void PopupWatchVideo::SetReward() {
    // A stored 70 is shown as 140. The double button goes away, so an amount is doubled once at
    // most. The key stays until ClaimReward, and a popup opened again before the claim shows the
    // same offer.
    if (DataUtils::HasKey(DoubleKey)) {
        btnDoubleReward->SetActive(false);
        Value_reward_video = DataUtils::GetInt(DoubleKey, 0) * 2;
        imgReward->SetSprite(GameSetting::typeRewardAds == 1 ? sprGem5 : sprCoin);
    } else {
        SupplyTiers();
        // Tiers run from 1 to 4 and the arrays from 0, hence the `tier - 1` below. With the
        // supplied values a draw of 75 is tier 3 and gives 90 coins or 2 gems.
        const int tier = TierFor(engine::Random::Range(0, 100));
        const int coins[] = {GameSetting::rewardAdsCoin1, GameSetting::rewardAdsCoin2, GameSetting::rewardAdsCoin3,
                             GameSetting::rewardAdsCoin4};
        const int gems[] = {GameSetting::rewardAdsGem1, GameSetting::rewardAdsGem2, GameSetting::rewardAdsGem3,
                            GameSetting::rewardAdsGem4};
        const std::string gemSprite = tier == 1 ? sprGem2 : tier == 2 ? sprGem3 : sprGem5;
        const bool paysGems = GameSetting::typeRewardAds == 1;
        Value_reward_video = paysGems ? gems[tier - 1] : coins[tier - 1];
        imgReward->SetSprite(paysGems ? gemSprite : sprCoin);
    }
    txtRewardNum->SetText(std::to_string(Value_reward_video));
}

engine::Routine PopupWatchVideo::AutoClaim() {
    co_await engine::Wait(AutoClaimSeconds);
    // The buttons go first, so no press can come in while the offer is being taken.
    btnClaim->SetActive(false);
    btnDoubleReward->SetActive(false);
    // Set when the player has already claimed or a new popup has taken over; paying here would
    // then be a second payment.
    if (Click_claim_auto) co_return;
    Click_claim_auto = true;
    ClaimReward();
    Hide();
}

void PopupWatchVideo::Close() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    GameSetting::isWatchAdsMap = false;
    btnClaim->SetActive(false);
    btnDoubleReward->SetActive(false);
    // The same guard as in AutoClaim, set before paying, so whichever of the two comes first is
    // the one that pays.
    if (Click_claim_auto) return;
    Click_claim_auto = true;
    ClaimReward();
    MyFirebaseTracking::TrackShowPopup("RewardWatchAds", STATE_POPUP::CLOSE);
    Hide();
    if (UIMapHandle* map = UIMapHandle::Instance()) map->deactive_btn_video();
}

void PopupWatchVideo::ClaimReward() {
    const int count = GameSetting::WatchAds.get();
    // The stored amount is used up by the claim. Left in place, it would make the next popup offer
    // a doubled amount again.
    DataUtils::DeleteKey(DoubleKey);
    // The time is written once, when a claim first finds the limit reached. Later claims find the
    // key and do not push the time forward.
    if (count >= GameSetting::MaxWatchAds && !DataUtils::HasKey(LockKey)) {
        DataUtils::SetString(LockKey, GameSetting::ConvertTimeToString(engine::Clock::Now()));
        EventDispatcher::Instance().Dispatch<EventName::ChangeActiveBtnVideo>(false);
    }
    if (GameSetting::typeRewardAds != 0)
        GameConstan::AddGem("Reward_Ads", TYPE_ECONOMY::EARN, "Reward_Ads", Value_reward_video);
    else
        GameConstan::AddCoin("Reward_Ads", TYPE_ECONOMY::EARN, "Reward_Ads", Value_reward_video);
    // The amount is already booked by now, so the flight is for show and may be left out.
    Fly();
}

void PopupWatchVideo::Fly() {
    TopBarMap* bar = TopBarMap::Instance();
    EffectController* effects = EffectController::Instance();
    const bool gems = GameSetting::typeRewardAds != 0;
    engine::GameObject* target = bar ? (gems ? bar->imgGems.get() : bar->imgCoins.get()) : nullptr;
    // Without a flight the bar would never get its callback, so its numbers are updated directly.
    if (!effects || !target) {
        if (bar) bar->UpdateCoinsGemEffect();
        return;
    }
    engine::GameObject* flight = effects->GetObjectInited(gems ? EffectName::GemFly : EffectName::CoinFly);
    if (!flight) {
        bar->UpdateCoinsGemEffect();
        return;
    }
    const engine::Vec3 from = imgReward->transform()->position();
    const engine::Vec3 to = target->transform()->position();
    // The flight can outlast both the popup and the bar. The callback therefore keeps no pointer
    // to the popup and tests the bar's handle before using it.
    engine::Handle<TopBarMap> topBar(bar);
    effects->MoveFood(flight, from.x, from.y, to.x, to.y, radius, 1.f / speedEffect * 3.f,
                      [topBar, gems] {
                          if (AudioManage* audio = AudioManage::instance.get()) gems ? audio->PlayRunGem() : audio->PlayRunCoin();
                          if (topBar) topBar->UpdateCoinsGemEffect();
                      },
                      true);
}

void PopupWatchVideo::Continue() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    // Ignores further presses while an ad that was asked for has not reported back.
    if (asking_) return;
    // This is how the amount reaches the next popup: SetReward there reads it and doubles it.
    DataUtils::SetInt(DoubleKey, Value_reward_video);
    if (GameSetting::WatchAds.get() >= GameSetting::MaxWatchAds) {
        if (UIMapHandle* map = UIMapHandle::Instance()) map->CheckTimeWatchAds();
        return;
    }
    engine::Handle<PopupWatchVideo> self(this);
    const bool asked = MaxController::Instance()->ShowRewardedVideoFor(
        this,
        [self](bool rewarded) {
            // Cleared for either result, so after an unrewarded video the button can ask again.
            self->asking_ = false;
            if (rewarded) self->StartRoutine(self->AfterDoubleVideo());
        },
        "PopupWatchVideo", "AdsPopupWatch",
        [] {
            if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
        });
    // If no video was asked for, both flags stay untouched and the next press tries again.
    if (asked) {
        asking_ = true;
        GameSetting::isWatchAdsMap = true;
    }
}

engine::Routine PopupWatchVideo::AfterDoubleVideo() {
    co_await engine::NextFrame();
    // The doubled offer opens as a new popup; this one has done its part without paying.
    Click_claim_auto = true;
    // The top bar is the preferred way to open the new popup, with the UI controller as the
    // fallback when there is no bar.
    if (TopBarMap* bar = TopBarMap::Instance()) bar->ShowPopupVideo();
    else if (UIController* ui = UIController::Instance()) ui->InitWatchVideo();
    // ClaimReward is not run on this path, so the stored amount is still there for the new popup.
    engine::Destroy(gameObject());
}
