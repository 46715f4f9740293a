/*
 * Offers cards for a rewarded advertisement and a way back to the map. CheckShowButtonAds decides
 * from a stored count and time whether the advertisement button shows. A finished advertisement
 * runs WatchAds, DelayRewardAds, RewardAds and Land in that order: the card is credited and the
 * limits are stored first, and only then does the animation play and the popup close. The flag
 * rewarded_ holds it to one payment per popup object.
 */
#include "features/MoreTicket.h"

#include "core/util/Required.h"
#include "online/SceneLoading.h"
#include "core/constants/GameConstan.h"
#include "core/events/RewardIcon.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/AdsTableRows.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/PichZoom.h"
#include "map/TopBarMap.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(MoreTicket);

namespace {
constexpr const char* CountKey = "ADS_CARD";
constexpr const char* TimeKey = "TIME_CARD_WATCH_ADS";
}  // namespace

// Loads the table on first need and returns null when the table or the row is absent; callers take
// null as no offer. The pointer leads into the shared table, so it is fetched for each use and not
// kept.
const TableFreeBoostAds* MoreTicket::CardRow() {
    if (!ConnectDB::_tableFreeBoostAds) ConnectDB::LoadFreeBoostAdsData();
    if (!ConnectDB::_tableFreeBoostAds) return nullptr;
    auto it = ConnectDB::_tableFreeBoostAds->find(CardRowId);
    return it == ConnectDB::_tableFreeBoostAds->end() ? nullptr : &it->second;
}

void MoreTicket::Awake() {
    BG = engine::Handle<engine::GameObject>(RequireChild("BG"));
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    btnPlay = Require<engine::Button>("BG/BtnPlay");
    btnClose = Require<engine::Button>("BG/BtnClose");
    btnAds = Require<engine::Button>("BG/BtnAds");
    txtTitle = Require<engine::Text>("BG/Title");
    txtContent = Require<engine::Text>("BG/Content");
    txtPlay = Require<engine::Text>("BG/BtnPlay/Label");
    // The listeners and texts below use the handles directly, so nothing is wired up unless every
    // child was found.
    if (bindingFailed()) return;
    GameSetting::CheckScene(BG.get(), imgBlack.get());
    engine::Handle<MoreTicket> self(this);
    btnPlay->onClick.AddListener([self] {
        if (self) self->BackMap();
    });
    btnAds->onClick.RemoveAllListeners();
    btnAds->onClick.AddListener([self] {
        if (self) self->WatchAds();
    });
    btnClose->onClick.AddListener([self] {
        if (self) self->OnClickCloseButton();
    });
    I18nExtension::SetTextI18n(txtTitle.get(), "MoreCard0");
    I18nExtension::SetTextI18n(txtContent.get(), "MoreCard1");
    I18nExtension::SetTextI18n(txtPlay.get(), "Play");
    btnAds->gameObject()->SetActive(true);
    CheckShowButtonAds();
}

void MoreTicket::OnEnable() {
    SceneSingleton::OnEnable();
    // OnEnable does not ask bindingFailed, so the handle itself is checked here.
    if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
}

void MoreTicket::OnDestroy() {
    if (btnPlay) btnPlay->onClick.RemoveAllListeners();
    if (btnClose) btnClose->onClick.RemoveAllListeners();
    SceneSingleton::OnDestroy();
}

void MoreTicket::CheckShowButtonAds() {
    if (!btnAds) return;
    const TableFreeBoostAds* row = CardRow();
    bool show = row && DataUtils::GetInt(CountKey, 0) < row->Quantity;
    // With no stored time there is no cool-down to wait for. A stored time that does not parse
    // hides the button. Time is in minutes: with a value of 5 and a last view at 12:00:00, the
    // button is offered just after 12:05:00.
    if (show && DataUtils::HasKey(TimeKey)) {
        engine::DateTime last;
        show = GameSetting::TryParseExactFormat(DataUtils::GetString(TimeKey), last) &&
               last.AddSeconds(row->Time * 60.0) < engine::Clock::UtcNow();
    }
    btnAds->gameObject()->SetActive(show);
}

void MoreTicket::WatchAds() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // One advertisement per opening: a tap after it paid asks for nothing.
    if (rewarded_) return;
    engine::Handle<MoreTicket> self(this);
    MaxController::Instance()->ShowRewardedVideoFor(
        this,
        [self](bool done) {
            if (done) self->StartRoutine(self->DelayRewardAds());
        },
        "SpinWheel", "AdsMoreTicket");
}

engine::Routine MoreTicket::DelayRewardAds() {
    // Puts the reward off to the end of the frame, so it does not run inside the advertisement's
    // own callback.
    co_await engine::EndOfFrame();
    RewardAds();
}

void MoreTicket::RewardAds() {
    const TableFreeBoostAds* row = CardRow();
    DataManager* data = DataManager::GetInstance();
    // Checked again here because WatchAds can be passed twice before the first advertisement pays;
    // the second one then finds the flag set.
    if (rewarded_ || !row || !data) return;
    rewarded_ = true;
    DataCurrency& currency = data->m_DataCurrency();
    currency.SetTotalCard(currency.TotalCard() + row->Reward);
    // The time and the count are what CheckShowButtonAds reads on the next opening. They are
    // written along with the card, before the animation, so closing the popup in mid-flight loses
    // neither the card nor the limits.
    DataUtils::SetString(TimeKey, GameSetting::ConvertTimeToString(engine::Clock::UtcNow()));
    DataUtils::SetInt(CountKey, DataUtils::GetInt(CountKey, 0) + 1);
    GameSetting::AddScoreDailyTask(17, 1);

    // The card flies from the advertisement button to the top bar's card counter.
    engine::GameObject* card = engine::GameObject::Create("RewardCard", BG->transform(), true);
    card->AddComponent<engine::Image>()->SetSprite(RewardIconSprite(REWARD_TYPE::Card));
    card->transform()->SetPosition(btnAds->transform()->position());
    rewardClone = engine::Handle<engine::GameObject>(card);
    btnAds->interactable = false;
    EffectController* effects = EffectController::Instance();
    TopBarMap* bar = TopBarMap::Instance();
    // Without the effects or a card counter to fly to, the animation is skipped, but the popup
    // still has to finish through Land.
    if (!effects || !bar || !bar->imgCard) {
        Land();
        return;
    }
    engine::Handle<MoreTicket> self(this);
    const engine::Vec3 from = card->transform()->position(), to = bar->imgCard->transform()->position();
    // The popup may be gone before the card arrives, hence the handle. By then the card is already
    // credited, so only the closing steps fall away.
    effects->MoveReward(card, {from.x, from.y}, {to.x, to.y}, -3.f, 0.5f,
                        [self] {
                            if (self) self->Land();
                        },
                        true, 1.f);
}

// The total was stored in RewardAds; the counter is refreshed only now, so the number changes as
// the card arrives.
void MoreTicket::Land() {
    if (TopBarMap* bar = TopBarMap::Instance()) bar->UpdateCard();
    if (btnAds) btnAds->gameObject()->SetActive(false);
    Hide();
}

void MoreTicket::BackMap() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // The flag is not cleared again in this code, so further taps play the sound but cannot start
    // a second load.
    if (isClickBackmap) return;
    isClickBackmap = true;
    if (PichZoom* zoom = PichZoom::instance()) zoom->blockMove = true;
    // Only the decoration scene of world 1 or 2 needs a scene load to get back; anywhere else
    // hiding the popup is enough.
    if (GameSetting::STATUSGAME == STATUSGAME::SceneDecorate && (GameSetting::IDWorldMap == 1 || GameSetting::IDWorldMap == 2))
        Required<SceneLoading>::Get().LoadThroughOverlay(GameSetting::IDWorldMap);
    Hide();
}

void MoreTicket::OnClickCloseButton() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    Hide();
}
