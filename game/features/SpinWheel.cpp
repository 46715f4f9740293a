/*
 * Runs a prize wheel whose result is drawn before the wheel turns. A tap pays with a free spin, a
 * spin earned by a video, or gems, as face_ says; Roll then draws a segment, stores it under
 * PendingKey and turns the wheel to it. ShowStep2 presents the prize and Clam grants it, deleting
 * the stored key with the grant. If the popup goes away in between, OnEnable finds the key and
 * presents the same prize again. Spin bars new spins and closing from the tap until the claim, and
 * UpdateUISpinWheel derives the button's face from stored counters.
 */
#include "features/SpinWheel.h"

#include <string>

#include "core/util/Required.h"
#include "map/BootScreens.h"
#include "core/constants/GameConstan.h"
#include "core/constants/GetSpriteBoost.h"
#include "core/events/EventDispatcher.h"
#include "core/events/RewardIcon.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/Common.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(SpinWheel);

namespace {

// Free spins used so far, not those left; the label subtracts it from the maximum.
constexpr const char* FreeSpinKey = "FREE_SPIN";
// Set once the free spins are used up. Its presence alone switches the free face off.
constexpr const char* FreeDailyKey = "FREE_SPIN_DAILY";
// Videos watched. It runs ahead of FreeAdsKey while a video's spins are still being used.
constexpr const char* AdsKey = "ADS_SPIN";
// Spins left from the latest video.
constexpr const char* AdsQuantityKey = "ADS_SPIN_QUANTITY";
// Videos whose spins are all used; it catches up with AdsKey on the last of them.
constexpr const char* FreeAdsKey = "FREE_SPIN_ADS";
// UTC time at which a video's last spin was used, which is where the wait for the next video
// starts.
constexpr const char* AdsTimeKey = "TIME_SPIN_WATCH_ADS";

void Click() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
}

void RefreshMiniTopbar() {
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->UpdateTopbar(true, true, true, true);
}

template <class T>
void SetShown(const engine::Handle<T>& h, bool on) {
    if (!h) return;
    // Decided at compile time: a game object is switched directly, while a component is switched
    // through the object it sits on.
    if constexpr (std::is_same_v<T, engine::GameObject>) h->SetActive(on);
    else h->gameObject()->SetActive(on);
}

}  // namespace

// Maps a draw from 1 to 100 to a segment by cutting shares off the top, from segment 7 down. If
// segment 7 had a share of 5 and segment 6 a share of 10, draws 96 to 100 would give 7 and 86 to
// 95 would give 6.
int SpinWheel::SegmentFor(int r) {
    const int shares[8] = {0, Common::SpinPack2, Common::SpinPack3, Common::SpinPack4, Common::SpinPack5,
                           Common::SpinPack6, Common::SpinPack7, Common::SpinPack8};
    int bound = 100;
    for (int n = 7; n >= 1; --n) {
        bound -= shares[n];
        if (r > bound) return n;
    }
    // Segment 0 has no share of its own and takes what the others leave. If they add up to 100 or
    // more, no draw from 1 to 100 gets here.
    return 0;
}

// Segments 3 and 4 stay out of the draw until the player's level reaches their unlock level; the
// rest are always open.
bool SpinWheel::SegmentAllowed(int segment) {
    if (segment == 4) return GameSetting::Num_Levels >= GameSetting::lvUnlockBoost_3;
    if (segment == 3) return GameSetting::Num_Levels >= GameSetting::lvUnlockBoost_1;
    return true;
}

int SpinWheel::RollSegment(int* drawn) {
    // Drawing again until an allowed segment comes up is a uniform draw among the allowed values, so
    // the wheel draws among those at once and never loops.
    std::vector<int> allowed;
    // Collects draws, not segments, so each open segment keeps its weight. If a closed segment
    // held 10 of the 100 draws, one with a share of 20 would win 20 times in 90.
    for (int r = 1; r <= 100; ++r)
        if (SegmentAllowed(SegmentFor(r))) allowed.push_back(r);
    if (allowed.empty()) {
        engine::Log::Warning("SpinWheel: the table's shares leave no segment open at level " +
                             std::to_string(GameSetting::Num_Levels) + "; the wheel gives segment 0");
        if (drawn) *drawn = 0;
        return 0;
    }
    const int r = allowed[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(allowed.size())))];
    // Hands the raw draw back as well; Roll keeps it in randRatio.
    if (drawn) *drawn = r;
    return SegmentFor(r);
}

// Reward types below 28 show a plain number. From 28 on, the amount is split by 60: 120 gives
// "2m", 90 gives "1m30" and 45 gives "0m45".
std::string SpinWheel::AmountLabel(int rewardType, int amount) {
    if (rewardType < 28) return std::to_string(amount);
    std::string text = std::to_string(amount / 60) + "m";
    if (amount % 60 != 0) text += std::to_string(amount % 60);
    return text;
}

void SpinWheel::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    Main = engine::Handle<engine::GameObject>(RequireChild("Main"));
    Wheel = engine::Handle<engine::GameObject>(RequireChild("Main/Wheel"));
    objGroupButton = engine::Handle<engine::GameObject>(RequireChild("Main/GroupButton"));
    btnSpin = Require<engine::Button>("Main/GroupButton/BtnSpin");
    txtFree = Require<engine::Text>("Main/GroupButton/BtnSpin/TxtFree");
    objSpinCoins = engine::Handle<engine::GameObject>(RequireChild("Main/GroupButton/BtnSpin/SpinCoins"));
    txtCoins = Require<engine::Text>("Main/GroupButton/BtnSpin/SpinCoins/TxtCoins");
    imgIconbtnSpin = Require<engine::Image>("Main/GroupButton/BtnSpin/SpinCoins/Icon");
    btnClose = Require<engine::Button>("Main/BtnClose");
    PopupRewardIAP = engine::Handle<engine::GameObject>(RequireChild("PopupRewardIAP"));
    groupReward = engine::Handle<engine::GameObject>(RequireChild("PopupRewardIAP/GroupReward"));
    btnClam = Require<engine::Button>("PopupRewardIAP/BtnClam");
    // The same object as btnClam's, so showing or hiding either one affects both.
    btnOK = engine::Handle<engine::GameObject>(RequireChild("PopupRewardIAP/BtnClam"));
    imgCoin = Require<engine::Image>("PopupRewardIAP/GroupReward/Reward2/Icon");
    imgCoin1 = Require<engine::Image>("Main/Wheel/Seg2/Icon");
    // Entry i of these lists belongs to segment i, which lets the drawn index address the reward
    // cell, its label and the wheel's label alike.
    for (int i = 0; i < 8; ++i) {
        const std::string reward = "PopupRewardIAP/GroupReward/Reward" + std::to_string(i);
        LstObjReward.emplace_back(RequireChild(reward));
        lstTxtReward.emplace_back(Require<engine::Text>(reward + "/Label"));
        txtSpin.emplace_back(Require<engine::Text>("Main/Wheel/Seg" + std::to_string(i) + "/Label"));
    }
    // The four booster entries belong to segments 3 to 6, hence the offset of 3 here and wherever
    // these lists are used.
    for (int k = 0; k < 4; ++k) {
        imgBoostReward.emplace_back(Require<engine::Image>("PopupRewardIAP/GroupReward/Reward" + std::to_string(k + 3) + "/Icon"));
        imgBoost.emplace_back(Require<engine::Image>("Main/Wheel/Seg" + std::to_string(k + 3) + "/Icon"));
    }
    // Stops before any listener is added, since a missing child would leave handles that the
    // handlers rely on empty.
    if (bindingFailed()) return;
    // The decorate scene may have no top bar yet, and the balances shown there need one.
    if (!MiniTopbar::Instance() && GameSetting::STATUSGAME == STATUSGAME::SceneDecorate)
        if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(true, true, true, true);
    engine::Handle<SpinWheel> self(this);
    btnClam->onClick.AddListener([self] {
        if (self) self->Clam();
    });
    btnClose->onClick.AddListener([self] {
        if (self) self->Close();
    });
    btnSpin->onClick.AddListener([self] {
        if (self) self->OnTapSpin();
    });
}

void SpinWheel::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    GameSetting::CheckScene(Main.get(), imgBlack.get());
    Required<BootScreens>::Get().CheckLastTimeLogin();
    randRatio = 0;
    index = 0;
    SetShown(PopupRewardIAP, false);
    WriteLabels();
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    MyFirebaseTracking::TrackShowPopup("SpinWheel", STATE_POPUP::OPEN);
    // A prize drawn before the game or the popup closed is still the player's, without a new spin.
    if (DataUtils::HasKey(PendingKey)) {
        const int pending = DataUtils::GetInt(PendingKey, -1);
        if (pending < 0 || pending >= static_cast<int>(StopAngles.size())) {
            engine::Log::Error("SpinWheel: the stored prize " + std::to_string(pending) + " is no segment; it is dropped");
            DataUtils::DeleteKey(PendingKey);
        } else {
            // Restores the state a finished turn would have left: the index set, spinning and
            // closing barred, and the wheel at its stop angle. Nothing is charged or drawn again.
            index = pending;
            Spin = true;
            SetShown(btnClose, false);
            Wheel->transform()->SetLocalEulerAngles({0, 0, StopAngles[static_cast<size_t>(index)]});
            ShowStep2();
        }
    }
    UpdateUISpinWheel();
}

void SpinWheel::OnDisable() {
    // Stops the once-a-second check, so a closed wheel doesn't go on testing the cool-down.
    StopCheckTimeAds();
    SceneSingleton::OnDisable();
}

void SpinWheel::OnDestroy() {
    MyFirebaseTracking::TrackShowPopup("SpinWheel", STATE_POPUP::CLOSE);
    SceneSingleton::OnDestroy();
}

// SpinWheelTime counts minutes, so a value of 10 waits 600 seconds. A missing or unreadable time
// counts as not over, which is why UpdateUISpinWheel tests for the key first.
bool SpinWheel::CoolDownOver() const {
    engine::DateTime last;
    return GameSetting::TryParseExactFormat(DataUtils::GetString(AdsTimeKey), last) &&
           last.AddSeconds(Common::SpinWheelTime * 60.0) < engine::Clock::UtcNow();
}

// Picks the face in order: free spins, spins left from a video, a new video, gems. With 3 videos
// allowed, 1 watched and 0 used up, the spins left come first; at 1 and 1 a video is offered after
// the cool-down; at 3 and 3 only gems remain. Offline, only free spins and gems are offered.
void SpinWheel::UpdateUISpinWheel() {
    const int a = DataUtils::GetInt(FreeAdsKey, 0), b = DataUtils::GetInt(AdsQuantityKey, 0), c = DataUtils::GetInt(AdsKey, 0);
    const bool online = GameConstan::HasInternet();
    // A table without free spins gives none, rather than a free face that never runs out.
    if (!DataUtils::HasKey(FreeDailyKey) && DataUtils::GetInt(FreeSpinKey, 0) < Common::maxFreeSpin) {
        SetFace(Face::Free);
        return;
    }
    if (a < c && b > 0 && online) {
        SetFace(Face::AfterVideo);
        return;
    }
    if (a >= c && a < Common::adsSpin && online) {
        if (!DataUtils::HasKey(AdsTimeKey) || CoolDownOver()) {
            SetFace(Face::Video);
        } else {
            SetFace(Face::Gem);
            // Has to follow SetFace, because the gem face stops the timer. Starting it first would
            // leave the button on gems after the cool-down ends.
            StartCheckTimeAds();
        }
        return;
    }
    if ((a == c && a == Common::adsSpin) || !online) SetFace(Face::Gem);
}

void SpinWheel::SetFreeLabel(int count, int total) {
    SetShown(txtFree, true);
    txtFree->SetText(engine::Localization::GetTranslation("Free") + " (" + std::to_string(count) + "/" + std::to_string(total) + ")");
}

void SpinWheel::SetFace(Face face) {
    face_ = face;
    SetShown(objGroupButton, true);
    if (face != Face::AfterVideo) SetShown(btnSpin, true);
    GetSpriteBoost* sprites = GetSpriteBoost::Instance();
    (void)sprites;
    switch (face) {
        case Face::Free:
            SetShown(objSpinCoins, false);
            // Shows what is left: with 3 free spins and 1 used, the label reads 2/3.
            SetFreeLabel(Common::maxFreeSpin - DataUtils::GetInt(FreeSpinKey, 0), Common::maxFreeSpin);
            break;
        case Face::AfterVideo:
            SetShown(objSpinCoins, false);
            SetFreeLabel(DataUtils::GetInt(AdsQuantityKey, 0), Common::QuantitySpinAfterWatchAds);
            break;
        case Face::Video:
            // The video is available again, so there is nothing left to wait for.
            StopCheckTimeAds();
            SetShown(txtFree, false);
            SetShown(objSpinCoins, true);
            imgIconbtnSpin->SetSprite("SpinWheel/icon_video");
            txtCoins->SetText(engine::Localization::GetTranslation("Free"));
            break;
        case Face::Gem:
            // Also covers the day's last video, when no cool-down needs watching; the caller
            // restarts the timer if one does.
            StopCheckTimeAds();
            SetShown(txtFree, false);
            SetShown(objSpinCoins, true);
            imgIconbtnSpin->SetSprite(RewardIconSprite(REWARD_TYPE::Gems));
            txtCoins->SetText(std::to_string(Common::SpinWheelGems));
            break;
        case Face::None:
            break;
    }
}

// Takes the payment the current face stands for. The cost is booked before DoSpin, so the redraw
// inside Roll already shows the face for the next spin.
void SpinWheel::OnTapSpin() {
    if (Spin) return;
    switch (face_) {
        case Face::Free: {
            const int used = DataUtils::GetInt(FreeSpinKey, 0) + 1;
            DataUtils::SetInt(FreeSpinKey, used);
            // The key goes in with the last free spin, and from then on UpdateUISpinWheel skips
            // the free face.
            if (used >= Common::maxFreeSpin) DataUtils::SetString(FreeDailyKey, "Ok");
            DoSpin();
            break;
        }
        case Face::AfterVideo: {
            const int left = DataUtils::GetInt(AdsQuantityKey, 0) - 1;
            DataUtils::SetInt(AdsQuantityKey, left);
            if (left <= 0) {
                SetShown(objSpinCoins, false);
                SetFreeLabel(0, Common::QuantitySpinAfterWatchAds);
                // Marks this video's spins as used up by levelling the two counters. With AdsKey
                // at 2, FreeAdsKey becomes 2, and the next face is a video or gems.
                DataUtils::SetInt(FreeAdsKey, DataUtils::GetInt(AdsKey, 0));
                // The wait runs from the last spin, not from the video, and in UTC like the
                // comparison in CoolDownOver.
                DataUtils::SetString(AdsTimeKey, GameSetting::ConvertTimeToString(engine::Clock::UtcNow()));
                StartCheckTimeAds();
            }
            DoSpin();
            break;
        }
        case Face::Video:
            OnclickBtnWatchAds();
            break;
        case Face::Gem:
            if (GameConstan::GetGem() < Common::SpinWheelGems) {
                if (UIController* ui = UIController::Instance()) ui->InitShopAI(Common::SpinWheelGems);
                return;
            }
            // Charged before the draw, after the balance test above has ruled out a shortfall.
            GameConstan::MinusGems("SPIN_WHEEL", "Spin", Common::SpinWheelGems, false);
            RefreshMiniTopbar();
            DoSpin();
            break;
        case Face::None:
            break;
    }
}

void SpinWheel::StartCheckTimeAds() {
    // Keeps a single repeating check alive, however often the face is redrawn.
    if (checkingTime_) return;
    checkingTime_ = true;
    InvokeRepeating("CheckTimeAds", [this] { CheckTimeAds(); }, 0.f, 1.f);
}

void SpinWheel::StopCheckTimeAds() {
    if (!checkingTime_) return;
    checkingTime_ = false;
    CancelInvoke("CheckTimeAds");
}

void SpinWheel::CheckTimeAds() {
    // A turning wheel or an unclaimed prize holds the change back; a later tick makes it.
    if (!Spin && CoolDownOver()) SetFace(Face::Video);
}

void SpinWheel::OnclickBtnWatchAds() {
    Click();
    engine::Handle<SpinWheel> self(this);
    MaxController::Instance()->ShowRewardedVideoFor(
        this,
        [self](bool done) {
            SpinWheel* wheel = self.get();
            if (done) {
                wheel->StartRoutine(wheel->RewardAds());
            } else {
                engine::Log::Error("Watch video fails");
                wheel->UpdateUISpinWheel();
            }
        },
        "SpinWheel", "AdsSpinwheel");
}

engine::Routine SpinWheel::RewardAds() {
    // The reward is booked one frame after the video's callback.
    co_await engine::NextFrame();
    EventDispatcher::Instance().Dispatch<EventName::ChangeActiveNoticeSpin>(false);
    DataUtils::SetInt(AdsQuantityKey, Common::QuantitySpinAfterWatchAds);
    // Puts AdsKey ahead of FreeAdsKey, which is what makes UpdateUISpinWheel choose the face for
    // earned spins.
    DataUtils::SetInt(AdsKey, DataUtils::GetInt(AdsKey, 0) + 1);
    SetShown(objSpinCoins, false);
    SetFreeLabel(Common::QuantitySpinAfterWatchAds, Common::QuantitySpinAfterWatchAds);
    UpdateUISpinWheel();
}

void SpinWheel::DoSpinConvert(int gemSpin) {
    Click();
    for (auto& display : LstObjReward) SetShown(display, false);
    const int coins = GameConstan::GetCoin(false, GameSetting::IDWorldMap);
    GameConstan::AddCoin("SPIN_WHEEL", TYPE_ECONOMY::SPENT, "Quay_Spin_convert_gem", -coins, false);
    GameConstan::MinusGems("SPIN_WHEEL", "Quay_Spin_convert_gem", gemSpin, false);
    RefreshMiniTopbar();
    Spin = true;
    Roll();
}

void SpinWheel::DoSpin() {
    Click();
    // Set before Roll, so that a second tap or a timer tick finds the wheel busy.
    Spin = true;
    gameObject()->transform()->SetLocalEulerAngles({0, 0, 0});
    for (auto& display : LstObjReward) SetShown(display, false);
    Roll();
}

void SpinWheel::Roll() {
    GameSetting::AddScoreDailyTask(11, 1);
    if (AudioManage* audio = AudioManage::instance.get())
        if (audio->Music) audio->Music->Stop();
    SetShown(btnClose, false);
    // The result is fixed here and the turn below only shows it; changing the animation can't
    // change the odds.
    index = RollSegment(&randRatio);
    // The prize is the player's from here on, whatever happens before the claim.
    DataUtils::SetInt(PendingKey, index);
    engine::Handle<SpinWheel> self(this);
    engine::Tweens::LocalRotate(Wheel->transform(), {0, 0, spinAray[static_cast<size_t>(index)]}, 6.f, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::OutExpo)
        .SetUpdate(true)
        .SetTarget(Wheel.get())
        .OnComplete([self] {
            if (self) self->ShowStep2();
        });
    // Stays off until Clam switches it back on.
    btnSpin->interactable = false;
    UpdateUISpinWheel();
}

// Segments 0 and 1 show gems, 2 coins, 3 to 6 the table's boosters and 7 minutes of unlimited
// hearts. Clam grants by the same split, so both have to change together.
void SpinWheel::ShowSegmentDisplay(int segment) {
    const size_t s = static_cast<size_t>(segment);
    SetShown(LstObjReward[s], true);
    if (segment <= 2) {
        const int amount = segment == 0 ? Common::SpinRewardPack1 : segment == 1 ? Common::SpinRewardPack2 : Common::SpinRewardPack3;
        lstTxtReward[s]->SetText("+" + std::to_string(amount));
        if (segment == 2) GameSetting::ChangeUICoin(imgCoin.get());
    } else if (segment <= 6) {
        // Segment 3 uses booster entry 0 and segment 6 entry 3.
        const size_t k = s - 3;
        imgBoostReward[k]->SetSprite(RewardIconSprite(static_cast<REWARD_TYPE>(Common::SpinIDPack[k])));
        lstTxtReward[s]->SetText("+" + AmountLabel(Common::SpinIDPack[k], Common::SpinRewardPack[k]));
    } else {
        lstTxtReward[s]->SetText(std::to_string(Common::SpinRewardPack8) + "m");
    }
}

// Reached from the end of the turn, or from OnEnable for a prize kept from earlier, so it resets
// the claim state itself.
void SpinWheel::ShowStep2() {
    SetShown(PopupRewardIAP, true);
    ShowSegmentDisplay(index);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayCongrat();
    SetShown(groupReward, true);
    // The claim button appears only after the three moves below, 0.6 seconds in all.
    SetShown(btnOK, false);
    claiming_ = false;
    btnClam->interactable = true;
    engine::Transform* group = groupReward->transform();
    engine::Handle<SpinWheel> self(this);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::LocalMoveY(group, 69.f, 0.2f))
        .Append(engine::Tweens::Scale(group, 1.5f, 0.2f))
        .Append(engine::Tweens::Scale(group, 1.f, 0.2f))
        .AppendCallback([self] {
            if (self) SetShown(self->btnOK, true);
        });
    seq.SetUpdate(true).SetTarget(groupReward.get());
}

void SpinWheel::Clam() {
    // One claim per prize: the button goes at the first tap and the stored prize with the grant.
    if (claiming_ || !DataUtils::HasKey(PendingKey)) return;
    claiming_ = true;
    Click();
    btnClam->interactable = false;
    SetShown(btnClam, false);
    const int segment = index;
    switch (segment) {
        case 0:
        case 1: {
            const int gems = segment == 0 ? Common::SpinRewardPack1 : Common::SpinRewardPack2;
            // Only the flight starts here. If the popup is destroyed before the gems land, the key
            // is still stored and the prize is offered again.
            UIEffectRewardSpin(REWARD_TYPE::Gems, [this, gems] {
                if (MiniTopbar::Instance()) EventDispatcher::Instance().Dispatch<EventName::AnimGemTopbar>();
                HidenCoinGem(0, gems);
            });
            break;
        }
        case 2: {
            const int coins = Common::SpinRewardPack3;
            UIEffectRewardSpin(REWARD_TYPE::Coins, [this, coins] {
                if (MiniTopbar::Instance()) EventDispatcher::Instance().Dispatch<EventName::AnimCoinTopbar>();
                HidenCoinGem(coins, 0);
            });
            break;
        }
        case 3:
        case 4:
        case 5:
        case 6:
            // Boosters are granted and the key is deleted before the flight, so what flies is only
            // for show and can't grant a second time.
            AddRewardBoost(segment - 3);
            DataUtils::DeleteKey(PendingKey);
            GameSetting::AddScoreDailyTask(12, 1);
            UIEffectRewardSpin(static_cast<REWARD_TYPE>(Common::SpinIDPack[static_cast<size_t>(segment - 3)]), [this] { HidenBoot(); });
            break;
        // The draw yields 0 to 7, so this is segment 7, the unlimited hearts.
        default:
            GameConstan::AddInfinityHeart(Common::SpinRewardPack8);
            DataUtils::DeleteKey(PendingKey);
            UIEffectRewardSpin(REWARD_TYPE::HeartIntiny, [this] {
                if (MiniTopbar::Instance()) {
                    EventDispatcher::Instance().Dispatch<EventName::PlusHeart>();
                    RefreshMiniTopbar();
                }
                HidenHead();
            });
            break;
    }
    Spin = false;
    btnSpin->interactable = true;
    // Roll stopped the music; it comes back only if the player's setting has it on.
    if (AudioManage* audio = AudioManage::instance.get())
        if (audio->Music && audio->isPlayMusic) audio->Music->Play();
}

void SpinWheel::AddRewardBoost(int k) {
    const int id = Common::SpinIDPack[static_cast<size_t>(k)];
    const int amount = Common::SpinRewardPack[static_cast<size_t>(k)];
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    DataCurrency& currency = data->m_DataCurrency();
    // Ids 1 to 11 map to the booster one lower, so 1 becomes value 0 and 11 becomes 10. Id 26 has
    // a booster of its own, and 28 to 32 go in as timed boosts under their reward type.
    if (id >= 1 && id <= 11)
        currency.AddBooster(static_cast<BOOST_TYPE>(id - 1), amount, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
    else if (id == 26)
        currency.AddBooster(BOOST_TYPE::BOOST26, amount, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
    else if (id >= 28 && id <= 32)
        currency.AddBoostInfi(static_cast<REWARD_TYPE>(id), amount);
}

// Common end of a claim: the prize view goes and closing is possible again.
void SpinWheel::HideRewardView(bool refreshTopbar) {
    if (btnClam) btnClam->SetEnabled(true);
    SetShown(btnClose, true);
    SetShown(btnClam, false);
    SetShown(PopupRewardIAP, false);
    if (refreshTopbar) RefreshMiniTopbar();
}

void SpinWheel::HidenBoot() { HideRewardView(true); }
// Without a refresh, because the heart claim has already updated a bar that is present.
void SpinWheel::HidenHead() { HideRewardView(false); }

void SpinWheel::Hiden() {
    SetShown(groupReward, false);
    if (index >= 0 && index < static_cast<int>(LstObjReward.size())) SetShown(LstObjReward[static_cast<size_t>(index)], false);
    SetShown(PopupRewardIAP, false);
    SetShown(btnClose, true);
}

void SpinWheel::HidenCoinGem(int coins, int gems) {
    // Gems and coins reach the balance when they land; the stored prize goes in the same step.
    if (!DataUtils::HasKey(PendingKey)) return;
    // Deleted before the balance changes, so a second landing finds no key and adds nothing.
    DataUtils::DeleteKey(PendingKey);
    HideRewardView(false);
    // One of the two amounts is 0: gem prizes pass no coins, and coin prizes no gems.
    GameSetting::UpdateCoinGemEffect("Spinwheel_Reward", "Spinwheel_Reward", coins, gems, true);
    RefreshMiniTopbar();
    SetShown(groupReward, false);
    SetShown(LstObjReward[static_cast<size_t>(index)], false);
}

// Flies a copy of the prize's icon to its place on screen and runs action on arrival. For gems and
// coins, action is also what grants the prize.
void SpinWheel::UIEffectRewardSpin(REWARD_TYPE type, std::function<void()> action) {
    const size_t s = static_cast<size_t>(index);
    lstTxtReward[s]->SetText("");
    EffectController* effects = EffectController::Instance();
    engine::Handle<SpinWheel> self(this);
    // The actions hold a bare pointer to the wheel, so this handle test has to come before them.
    auto land = [self, type, action] {
        if (!self) return;
        if (MiniTopbar::Instance()) RefreshMiniTopbar();
        if (TopBarMap* bar = TopBarMap::Instance()) bar->UpdateCoinsGemEffect();
        EventDispatcher& bus = EventDispatcher::Instance();
        if (type == REWARD_TYPE::HeartIntiny || type == REWARD_TYPE::Heart) bus.Dispatch<EventName::PlusHeart>();
        if (type == REWARD_TYPE::Coins) bus.Dispatch<EventName::AnimCoinTopbar>();
        if (type == REWARD_TYPE::Gems) bus.Dispatch<EventName::AnimGemTopbar>();
        bus.Dispatch<EventName::UpdateQuatinyBoost>();
        action();
    };
    // Without the effect controller the landing runs at once, so the prize doesn't depend on the
    // animation.
    if (!effects) {
        SetShown(LstObjReward[s], false);
        land();
        return;
    }
    engine::GameObject* cell = engine::GameObject::Create("RewardSpin", PopupRewardIAP->transform(), true);
    cell->AddComponent<engine::Image>()->SetSprite(RewardIconSprite(type));
    // The copy starts exactly where the cell is, and the cell is then hidden, so the icon seems to
    // lift off.
    cell->transform()->SetPosition(LstObjReward[s]->transform()->position());
    rewardClone = engine::Handle<engine::GameObject>(cell);
    SetShown(LstObjReward[s], false);
    const engine::Vec3 from = cell->transform()->position();
    const engine::Vec3 to = GameSetting::GetPosEnd(type);
    effects->MoveReward(cell, {from.x, from.y}, {to.x, to.y}, -3.f, 0.5f, land, true, 0.f);
}

void SpinWheel::WriteLabels() {
    txtSpin[0]->SetText(std::to_string(Common::SpinRewardPack1));
    txtSpin[1]->SetText(std::to_string(Common::SpinRewardPack2));
    txtSpin[2]->SetText(std::to_string(Common::SpinRewardPack3));
    // Segments 3 to 6 are filled in the loop below, because their icons and amounts come from the
    // table.
    txtSpin[7]->SetText(std::to_string(Common::SpinRewardPack8) + "m");
    for (size_t k = 0; k < 4; ++k) {
        imgBoost[k]->SetSprite(RewardIconSprite(static_cast<REWARD_TYPE>(Common::SpinIDPack[k])));
        txtSpin[k + 3]->SetText(AmountLabel(Common::SpinIDPack[k], Common::SpinRewardPack[k]));
    }
    GameSetting::ChangeUICoin(imgCoin1.get());
}

void SpinWheel::Close() {
    // Spin stays set from the tap until the claim, so a prize can't be left behind through the
    // close button.
    if (Spin) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onHide(true);
    Hide();
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
}
