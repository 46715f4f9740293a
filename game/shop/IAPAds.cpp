/*
 * Pays gems for one rewarded video. OnEnable fills the popup from the reward row, a tap on the ad
 * button runs showVideo, and a rewarded result starts GrantAfterVideo, which credits the gems,
 * opens the reward box and hands it the entries queued in RewardAds. The flag pending_ blocks
 * further requests from the moment a video is accepted until its grant begins or it ends
 * unrewarded. The flag hiding_ lets the closing animation run once per showing. Awake must have
 * bound the widgets before the rest of the code can touch them.
 */
#include "shop/IAPAds.h"

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "data/database/AdsTableRows.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "map/ManageLevel.h"
#include "map/UIMapHandle.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(IAPAds);

namespace {
constexpr const char* CountKey = "COUNT_ADSGEM";
constexpr const char* DayKey = "DAY_IAPADS_1";

// Loads the table on first need. A missing table or row gives 0, which OnEnable takes as the sign
// to show the general text without an amount.
int RowReward() {
    if (!ConnectDB::_tableFreeBoostAds) ConnectDB::LoadFreeBoostAdsData();
    if (!ConnectDB::_tableFreeBoostAds) return 0;
    auto it = ConnectDB::_tableFreeBoostAds->find(IAPAds::FreeGemsRow);
    return it == ConnectDB::_tableFreeBoostAds->end() ? 0 : it->second.Reward;
}

void MapNoInternet() {
    if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
}
}  // namespace

void IAPAds::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    imgBG = engine::Handle<engine::GameObject>(RequireChild("BG"));
    MainPopup = imgBG;
    ButtonAds = Require<engine::Button>("BG/BtnAds");
    auto* btnClose = Require<engine::Button>("BG/BtnClose");
    gemNum = Require<engine::Text>("BG/Reward/Amount");
    txt_content_start = Require<engine::Text>("BG/ContentStart");
    txt_gem_num = Require<engine::Text>("BG/ContentGem");
    txt_content_end = Require<engine::Text>("BG/ContentEnd");
    if (bindingFailed()) return;
    // Keeps the layout's own text as a template before SetText overwrites the label; reading it
    // later would find a number where the {0} was.
    raw_string_gem_num = txt_gem_num->text();
    engine::Handle<IAPAds> self(this);
    ButtonAds->onClick.AddListener([self] {
        if (self) self->showVideo();
    });
    btnClose->onClick.AddListener([self] {
        if (self) self->ClickBtnCose();
    });
}

void IAPAds::OnEnable() {
    if (bindingFailed()) return;
    // The same object can be shown again, and a hiding_ left over from the last closing would make
    // Hide return at once.
    hiding_ = false;
    pending_ = false;
    GameSetting::CheckScene(imgBG.get(), imgBlack.get());
    imgBG->SetActive(true);
    TakeInstance();
    ButtonAds->gameObject()->SetActive(true);
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    AnimShowPopup(imgBG.get());
    const int reward = RowReward();
    gemNum->SetText(std::to_string(reward));
    if (reward != 0) {
        // SetText reads num, so it has to be set first.
        num = std::to_string(reward);
        txt_gem_num->gameObject()->SetActive(true);
        SetText(engine::Localization::Translate("IAPads_content"));
    } else {
        txt_gem_num->gameObject()->SetActive(false);
        txt_content_start->SetText(engine::Localization::Translate("Want_more_diamond"));
        txt_content_end->SetText("");
    }
    MyFirebaseTracking::TrackShowPopup("IAPAds", STATE_POPUP::OPEN);
}

void IAPAds::OnDestroy() {
    MyFirebaseTracking::TrackShowPopup("IAPAds", STATE_POPUP::CLOSE);
    GiveUpInstance();
    if (UIMapHandle* map = UIMapHandle::Instance()) map->CheckShowAchievement();
}

void IAPAds::SetText(const std::string& text) {
    // Splits the sentence around its placeholder: "Watch for {0} now" puts "Watch for " in the
    // start label and " now" in the end label, while the amount gets a label of its own between
    // them.
    const size_t open = text.find('{');
    const size_t close = text.rfind('}');
    // A translation without its placeholder shows whole before the gems.
    txt_content_start->SetText(open == std::string::npos ? text : text.substr(0, open));
    txt_content_end->SetText(close == std::string::npos || open == std::string::npos ? "" : text.substr(close + 1));
    // Works on a copy so the template survives the next showing. With num "20", a template "x{0}"
    // reads "x20"; without {0} the bare number is shown.
    std::string gems = raw_string_gem_num;
    const size_t at = gems.find("{0}");
    if (at != std::string::npos) gems.replace(at, 3, num);
    else gems = num;
    txt_gem_num->SetText(gems);
}

void IAPAds::showVideo() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    // A tap while a video is out or its gems are still on the way asks for nothing.
    if (pending_) return;
    MaxController* max = MaxController::Instance();
    engine::Handle<IAPAds> self(this);
    const bool asked = max->ShowRewardedVideoFor(
        this,
        [self](bool rewarded) {
            if (rewarded) self->StartRoutine(self->GrantAfterVideo());
            else self->pending_ = false;
        },
        "IAPAds", "AdsIAP", MapNoInternet);
    if (asked) {
        pending_ = true;
    } else if (GameConstan::HasInternet() && !max->RewardedOnScreen()) {
        // The general error is for a player who is online with no rewarded video on screen; the
        // offline case has its own callback, MapNoInternet, passed with the request.
        if (UIController* ui = UIController::Instance()) ui->InitRewardedInterError();
    }
}

engine::Routine IAPAds::GrantAfterVideo() {
    co_await engine::Wait(0.2f);
    // From here the button accepts a new request, even while the reward box is still opening.
    pending_ = false;
    // The amount is read from the table again, not parsed back from the label.
    const int reward = RowReward();
    GameSetting::AddScoreDailyTask(9, 1);
    GameSetting::AddScoreDailyTask(10, 1);
    GameConstan::AddGem("IAPAds", TYPE_ECONOMY::EARN, "Reward_IAPAds", reward);
    RewardAds.emplace_back(REWARD_TYPE::Gems, reward);
    DataUtils::SetString(DayKey, GameSetting::ConvertTimeToString(TimeUtils::GetStableServerTime()));
    DataUtils::SetInt(CountKey, DataUtils::GetInt(CountKey, 0) + 1);
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    // The box may not exist yet when InitBoxReward returns, so the entries wait in RewardAds until
    // its instance appears.
    co_await engine::WaitUntil([] { return BoxReward2020::Instance() != nullptr; });
    if (BoxReward2020* box = BoxReward2020::Instance())
        for (const auto& [type, value] : RewardAds) box->CreateOneItems(type, value, true);
    // Without this the next video's box would show these gems a second time.
    RewardAds.clear();
}

void IAPAds::ClickBtnCose() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (ManageLevel* levels = ManageLevel::Instance()) {
        GameSetting::isPlayGame = false;
        // Set before ReUpdateUI is called: a current level of 12 stores 11.
        GameSetting::Num_LevelsTmp = GameData::OnGetLevel(0) - 1;
        levels->ReUpdateUI();
    }
    Hide();
}

void IAPAds::Hide() {
    if (hiding_) return;
    hiding_ = true;
    GameSetting::HideBlack(imgBlack.get(), 0.f);
    engine::Transform* t = MainPopup->transform();
    const engine::Vec3 s = t->localScale();
    // Both targets are multiples of the scale at the start, so a popup at 1 swells to 1.08 and
    // then shrinks to 0.7, not to 0.7 of 1.08. The two steps take 0.19 seconds; the fade is over
    // after 0.11.
    auto scaled = [s](float f) { return engine::Vec3{s.x * f, s.y * f, s.z * f}; };
    if (auto* group = MainPopup->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0.35f);
        engine::Tweens::Fade(group, 0.f, 0.11f).SetEase(engine::Ease::Linear);
    }
    engine::Handle<IAPAds> self(this);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, scaled(1.08f), 0.04f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Scale(t, scaled(0.7f), 0.15f).SetEase(engine::Ease::Linear))
        .OnComplete([self] {
            // The base class closes the popup after the animation, and the handle covers a popup
            // destroyed while it ran.
            if (self) self->PopupBase::Hide();
        });
}
