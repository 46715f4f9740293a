/*
 * Runs the flow shared by the rescue popups, while a derived class supplies the price, flag,
 * preference names and the rescue itself through kind() and the Apply methods. Enabling raises the
 * need flag and lays out the offers. Using, buying and the advertisement reward first check that
 * there is a level to resume, and a booster or gems already taken are given back when the rescue
 * reports failure. Closing either hands GiveUp to the keep-playing popup or loses the level
 * directly, and both ends meet in LoseLevel, which lowers the flag again.
 */
#include "level/flow/RescuePopup.h"

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Routine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "effects/ClockEffect.h"
#include "events/SeasonPassManager.h"
#include "level/flow/DontGiveUp.h"
#include "level/kitchen/ClockBase.h"
#include "level/play/GameManage.h"
#include "data/ads/MaxController.h"

namespace {

void Click() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

void TrackPopup(const char* name, bool open) {
    MyFirebaseTracking::TrackShowPopup(name, open ? STATE_POPUP::OPEN : STATE_POPUP::CLOSE);
}

// The table is loaded on first use. A failed load or a missing row gives null, which AdQuantity
// turns into 0; no counter from 0 up is below that, so the advertisement button stays hidden.
const TableFreeBoostAds* AdRow(int id) {
    if (!ConnectDB::_tableFreeBoostAds) ConnectDB::LoadFreeBoostAdsData();
    if (!ConnectDB::_tableFreeBoostAds) return nullptr;
    auto it = ConnectDB::_tableFreeBoostAds->find(id);
    return it == ConnectDB::_tableFreeBoostAds->end() ? nullptr : &it->second;
}

// Missing player data counts as none owned, so the popup falls back to its buy layout instead of
// offering a use.
int Owned(BOOST_TYPE type) {
    DataManager* data = DataManager::GetInstance();
    return data ? data->m_DataCurrency().GetBoost(type) : 0;
}

void SetActive(const engine::Handle<engine::Button>& b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

}  // namespace

void RescuePopup::Awake() {
    imgBlack = Require<engine::Image>("ImgBlack");
    txtTitle = Require<engine::Text>("Panel/Title");
    txtContent = Require<engine::Text>("Panel/Content");
    txtCus1 = Require<engine::Text>("Panel/Amount1");
    txtCus2 = Require<engine::Text>("Panel/Amount2");
    txtWatch = Require<engine::Text>("Panel/BtnWatch/Label");
    txtQuanity = Require<engine::Text>("Panel/BtnOK/Quantity/Text");
    txtPrice1 = Require<engine::Text>("Panel/BtnBuy1/Price");
    if (engine::GameObject* badge = RequireChild("Panel/BtnOK/Quantity")) objQuantity = engine::Handle<engine::GameObject>(badge);
    btnOK = Require<engine::Button>("Panel/BtnOK");
    btnBuy1 = Require<engine::Button>("Panel/BtnBuy1");
    btnWatch = Require<engine::Button>("Panel/BtnWatch");
    btnClose = Require<engine::Button>("Panel/BtnClose");
    canvas_group = engine::Handle<engine::CanvasGroup>(gameObject()->GetComponent<engine::CanvasGroup>());
}

// The popup is enabled many times but must be bound once: a second set of listeners would run each
// tap twice. After a failed binding the button handles may be empty, so nothing is attached.
void RescuePopup::BindButtons() {
    if (bound_ || bindingFailed()) return;
    bound_ = true;
    engine::Handle<RescuePopup> self(this);
    btnClose->onClick.AddListener([self] { if (self) self->Quit(); });
    btnBuy1->onClick.AddListener([self] { if (self) self->onClickBuy1Button(); });
    btnOK->onClick.AddListener([self] { if (self) self->OnClickUseBoostItem(); });
    btnWatch->onClick.AddListener([self] { if (self) self->WatchAds(); });
}

void RescuePopup::OnEnable() {
    BindButtons();
    // A popup that lost an earlier attempt still has this set, and Quit and GiveUp would then do
    // nothing.
    closing_ = false;
    NeedFlag() = true;
    if (imgBlack) imgBlack->gameObject()->SetActive(true);
    GameSetting::StopAllAudio();
    OnSetData();
    FillLabels();
    TrackPopup(kind().popupName, true);
}

void RescuePopup::OnDisable() {
    // UseBoostFromIap hides the popup through its alpha; without this reset the next showing would
    // be invisible.
    if (canvas_group) canvas_group->SetAlpha(1.f);
    TrackPopup(kind().popupName, false);
}

int RescuePopup::AdQuantity() const {
    const TableFreeBoostAds* row = AdRow(kind().adRow);
    return row ? row->Quantity : 0;
}

int RescuePopup::AdReward() const {
    const TableFreeBoostAds* row = AdRow(kind().adRow);
    return row ? row->Reward : 0;
}

bool RescuePopup::watchOffered() const { return btnWatch && btnWatch->gameObject()->activeSelf(); }

void RescuePopup::OnSetData() {
    if (bindingFailed()) return;
    txtPrice1->SetText(std::to_string(Price()));
    const int owned = Owned(kind().booster);
    // One owned booster is enough to switch the layout: use replaces both buy and watch, so a
    // player who owns one is never asked to pay here.
    if (owned < 1) {
        objQuantity->SetActive(false);
        SetActive(btnOK, false);
        SetActive(btnBuy1, true);
        // The advertisement is offered only while the counter is below its quota, the gems fall
        // short and there is a connection. At a price of 30, a player with 29 gems can get it and
        // one with exactly 30 cannot.
        const bool watch = engine::Prefs::GetInt(kind().adCounter, 0) < AdQuantity() &&
                           GameConstan::GetGem() < Price() && GameConstan::HasInternet();
        SetActive(btnWatch, watch);
    } else {
        objQuantity->SetActive(true);
        txtQuanity->SetText("x" + std::to_string(owned));
        SetActive(btnOK, true);
        SetActive(btnBuy1, false);
        SetActive(btnWatch, false);
    }
}

void RescuePopup::Blocked(const std::string& why) const {
    engine::Log::Error(std::string(kind().popupName) + ": " + why);
}

void RescuePopup::OnClickUseBoostItem() {
    Click();
    DataManager* data = DataManager::GetInstance();
    // A use with none owned (the tutorial may call this) would count a booster that is not there.
    if (!data || Owned(kind().booster) < 1) {
        Blocked("no booster to use");
        // The buttons were out of step with the stock, so they are laid out again and buy takes
        // the place of use.
        OnSetData();
        return;
    }
    if (!GameManage::Instance()) {
        Blocked("no level to resume; the booster is kept");
        return;
    }
    // The booster is taken before the rescue is tried and put back on the next line if that
    // reports false, so a failed rescue leaves the count unchanged.
    data->m_DataCurrency().AddBooster(kind().booster, -1, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
    if (!ApplyBoosterRescue()) data->m_DataCurrency().AddBooster(kind().booster, 1, "", "", nullptr, true);
}

void RescuePopup::onClickBuy1Button() {
    Click();
    const int price = Price();
    const int gems = GameConstan::GetGem();
    // Gems equal to the price are enough. Below it nothing is spent and the kind decides what to
    // do through OnGemsShort.
    if (gems < price) {
        OnGemsShort(gems);
        return;
    }
    // The gems are taken only when there is a level the rescue can resume.
    if (!GameManage::Instance()) {
        Blocked("no level to resume; nothing spent");
        return;
    }
    GameConstan::MinusGems(kind().spendSource, kind().spendDetail, price, true);
    if (GameSetting::Num_LevelsTmp == 0) GameSetting::SetLevelStartEndGroup(0);
    // The price was read once at the top, so the refund equals what was taken even if the rescue
    // touches the price.
    if (!ApplyBoosterRescue()) {
        Blocked("the rescue could not resume the level; " + std::to_string(price) + " gems refunded");
        GameConstan::AddGem("Refund", TYPE_ECONOMY::EARN, kind().spendDetail, price, true);
    }
}

void RescuePopup::OnGemsShort(int gems) {
    // The shop is given the shortfall, not the price: 30 needed and 12 held passes 18.
    if (UIController* ui = UIController::Instance()) ui->InitShopAI(Price() - gems);
}

void RescuePopup::WatchAds() {
    Click();
    engine::Handle<RescuePopup> self(this);
    MaxController::Instance()->ShowRewardedVideoFor(
        this,
        [self](bool rewarded) {
            if (rewarded && self->gameObject()->activeInHierarchy()) self->StartRoutine(self->DelayRewardAds());
        },
        kind().placement, kind().adTag);
}

// Puts the reward off to the end of the frame, so the rescue does not run inside the
// advertisement's callback.
engine::Routine RescuePopup::DelayRewardAds() {
    co_await engine::EndOfFrame();
    RewardAds();
}

void RescuePopup::RewardAds() {
    if (!GameManage::Instance()) {
        Blocked("no level to resume; the free rescue is not counted");
        return;
    }
    // This is the counter OnSetData compares with the quota. With a quota of 3, the values 0, 1
    // and 2 still offer the advertisement and 3 hides it.
    engine::Prefs::SetInt(kind().adCounter, engine::Prefs::GetInt(kind().adCounter, 0) + 1);
    ApplyFreeRescue(AdReward());
}

// Only the alpha changes; the object stays active for the routine started here, and OnDisable
// restores the alpha.
void RescuePopup::UseBoostFromIap() {
    if (canvas_group) canvas_group->SetAlpha(0.f);
    StartRoutine(IE_UseBoostFromIAP());
}

engine::Routine RescuePopup::IE_UseBoostFromIAP() {
    // The rescue must not resume play behind the reward popup, so the delay starts only once that
    // popup can no longer be found.
    co_await engine::WaitUntil([] { return !engine::GameObject::Find("RewardIAP2020Popup"); });
    co_await engine::WaitRealtime(2.f);
    ApplyBoosterRescue();
}

void RescuePopup::Quit() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    // This is set only when a loss is under way. While the keep-playing popup is merely being
    // offered it stays false, so a player who returns here can press close again.
    if (closing_) return;
    StartRoutine(IENextStepQuit());
}

// Either stake is enough. The season-pass part needs a running level whose points apply and are
// above zero; the event part does not look at the level at all.
bool RescuePopup::SomethingAtStake() {
    const int reached = GameData::OnGetLevel(1);
    bool pass = false;
    if (GameManage* level = GameManage::Instance()) {
        const auto [applies, points] = level->CheckLevelPoint();
        pass = applies && reached >= GameSetting::LEVEL_UNLOCK_SSP && SeasonPassManager::CanShowButton() && points > 0;
    }
    const EventTournamentInfo& event = GameSetting::EventInfo;
    const bool eventStake = reached >= GameSetting::LevelOpenEvent && event.id != 0 && event.status == 1 &&
                            GameSetting::ScorePlus + engine::Prefs::GetInt("Score_Event" + std::to_string(event.id), 0) > 0 &&
                            GameSetting::CheckTimeEvent();
    return pass || eventStake;
}

double RescuePopup::FoodFestSecondsLeft() {
    engine::DateTime end;
    if (!GameSetting::TryParseExactFormat(engine::Prefs::GetString("TIME_END_FOODFEST", ""), end)) return 0;
    // The result turns negative once the end has passed; FoodFestAtStake asks for more than 0 and
    // so treats that as over.
    return (end - engine::Clock::UtcNow()).TotalSeconds();
}

bool RescuePopup::FoodFestAtStake(double secondsLeft) {
    DataModel* model = DataManager::GetDataModel();
    // The festival counts from level 25 on, and a score equal to Point3 is already complete, so
    // nothing is at stake then.
    return model && GameData::OnGetLevel(1) > 24 && GameSetting::OpenFoodFest != 0 && secondsLeft > 0 &&
           model->common.ScoreFoodFest() < ConnectDB::FoodFestData.Point3;
}

engine::Routine RescuePopup::IENextStepQuit() {
    timeSpanFF = FoodFestSecondsLeft();
    const bool atStake = SomethingAtStake();
    if (atStake || FoodFestAtStake(timeSpanFF)) {
        // Season pass and event come before the food festival: when both are at stake, only the
        // first keep-playing popup is shown.
        if (atStake) {
            if (GameManage* level = GameManage::Instance()) DontGiveUp::ValueContent = level->CheckLevelPoint().second;
            if (UIController* ui = UIController::Instance()) ui->InitDontGiveUp();
        } else if (UIController* ui = UIController::Instance()) {
            ui->InitDontGiveUpFF();
        }
        // The callback can be attached only to an existing popup, so the routine waits for the
        // instance. The loss then depends on the player's answer there, which is why closing_ is
        // left alone on this path.
        co_await engine::WaitUntil([] { return DontGiveUp::Instance() != nullptr; });
        engine::Handle<RescuePopup> self(this);
        if (DontGiveUp* keep = DontGiveUp::Instance()) keep->giveUp = [self] { if (self) self->GiveUp(); };
        co_return;
    }
    // Set before the wait, so a second tap in the same frame cannot start another loss.
    closing_ = true;
    co_await engine::EndOfFrame();
    LoseLevel();
}

// Reached from the keep-playing popup's callback. The guard keeps a repeated call from losing the
// level twice.
void RescuePopup::GiveUp() {
    if (closing_) return;
    closing_ = true;
    LoseLevel();
}

// The flag is lowered and the popup hidden even when there is no level to end, so neither is left
// standing.
void RescuePopup::LoseLevel() {
    if (GameManage* level = GameManage::Instance()) level->InitGameLose(1);
    NeedFlag() = false;
    HidePopup(false);
}

void RescuePopup::HidePopup(bool restoreAudio) {
    if (restoreAudio) GameSetting::PlayAllAudio();
    if (imgBlack) imgBlack->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

// The first pass asks for inactive clocks too, because a burnt one may have been switched off, and
// activates it again. The second covers active clocks only and must follow, so that a burnt pan
// just brought back also gets its burn window and image reset.
void RescuePopup::RefreshKitchen() {
    for (ClockBase* clock : engine::FindObjectsOfType<ClockBase>(true)) {
        if (clock->Burn) {
            clock->resetBurn();
            if (!clock->gameObject()->activeSelf()) clock->gameObject()->SetActive(true);
            clock->ResetTimeCook();
        }
    }
    for (ClockBase* clock : engine::FindObjectsOfType<ClockBase>(false)) {
        if (!clock->isPan()) continue;
        clock->ResetUsingBoost();
        if (clock->_clockEffect) clock->_clockEffect->StopEffect();
        clock->OnRevertClockImg();
    }
}
