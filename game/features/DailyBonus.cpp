/*
 * Runs a panel of seven day slots that pays one configured day from GameSetting's coin and gem
 * tables. The reward is taken along one of two paths: the claim event runs timed flights and pays
 * midway, while a tap on the day's slot opens an overlay where OK pays once and a watched video
 * leads to a doubled payment. Both paths end in Grant, which lets this panel pay once and checks
 * the claim stamp shared with DailyBonusController. Separate flags hold off repeated taps in the
 * time before Grant runs. Video and tween callbacks check a handle to the panel first, because it
 * may be gone when they fire.
 */
#include "features/DailyBonus.h"

#include <cmath>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/constants/GameSupportUI.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "data/tracking/ByteBrewTracking.h"
#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/services/Analytics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/DailyBonusController.h"
#include "map/MiniTopbar.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(DailyBonus);

namespace {

// DailyBonusController reads and writes its next day under this same key, so the two constants
// must change together.
constexpr const char* DayKey = "DailyBonus";

// An empty handle is ignored. A GameObject is switched directly, while for a component the object
// that carries it is switched, which is why the type is tested at compile time.
template <class T> void Active(const engine::Handle<T>& c, bool on) {
    if (!c) return;
    if constexpr (std::is_same_v<T, engine::GameObject>) c->SetActive(on);
    else c->gameObject()->SetActive(on);
}

// UI objects give the centre of their world rectangle, others their transform position; a null
// object gives the zero vector.
engine::Vec2 PositionOf(engine::GameObject* go) {
    if (!go) return {};
    if (engine::RectTransform* rect = go->rectTransform()) return rect->WorldRect().center();
    return go->transform()->position().xy();
}

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Pixels in one world unit, used to turn speeds given in units into pixels; 72 stands in when
// there is no main camera.
float Unit() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->PixelsPerUnit() : 72.f;
}

}  // namespace

// CurDay indexes the seven-entry arrays and tables as CurDay - 1, so anything but a whole number
// from 1 to 7 is refused here. Without the key the default of day 1 stays.
bool DailyBonus::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"CurDay"}, error)) return false;
    if (props.contains("CurDay")) {
        if (!props["CurDay"].is_number_integer() || props["CurDay"].get<int>() < 1 || props["CurDay"].get<int>() > Days) {
            error = "DailyBonus: CurDay must be a day from 1 to 7";
            return false;
        }
        CurDay = props["CurDay"].get<int>();
    }
    return true;
}

void DailyBonus::Awake() {
    for (int i = 0; i < Days; ++i) {
        // Slots are numbered from 1 in the template: i = 0 gives "Scroll/ListView/Day1/".
        const std::string slot = "Scroll/ListView/Day" + std::to_string(i + 1) + "/";
        // The background sits on the slot object itself, so the trailing slash is cut off to get
        // its path.
        ListBg[i] = engine::Handle<engine::Image>(Require<engine::Image>(slot.substr(0, slot.size() - 1)));
        LstIcon[i] = engine::Handle<engine::Image>(Require<engine::Image>(slot + "Icon"));
        LstTxtReward[i] = engine::Handle<engine::Text>(Require<engine::Text>(slot + "Amount"));
        lstReward[i] = engine::Handle<engine::Image>(Require<engine::Image>(slot + "Light"));
        LstToday[i] = engine::Handle<engine::GameObject>(RequireChild(slot + "Today"));
        LstBtn[i] = engine::Handle<engine::GameObject>(RequireChild(slot + "BtnClaim"));
        LstImg[i] = engine::Handle<engine::Image>(Require<engine::Image>(slot + "Picture"));
        listoday[i] = engine::Handle<engine::Text>(Require<engine::Text>(slot + "Today/Label"));
    }
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    scroll = engine::Handle<engine::ScrollRect>(Require<engine::ScrollRect>("Scroll"));
    listView = engine::Handle<engine::GameObject>(RequireChild("Scroll/ListView"));
    DailyGroup = engine::Handle<engine::GameObject>(RequireChild("DailyGroup"));
    groupReward = engine::Handle<engine::GameObject>(RequireChild("DailyGroup/GroupReward"));
    groupCoin = engine::Handle<engine::GameObject>(RequireChild("DailyGroup/GroupReward/GroupCoin"));
    groupGem = engine::Handle<engine::GameObject>(RequireChild("DailyGroup/GroupReward/GroupGem"));
    coinNum = engine::Handle<engine::Text>(Require<engine::Text>("DailyGroup/GroupReward/GroupCoin/Num"));
    gemNum = engine::Handle<engine::Text>(Require<engine::Text>("DailyGroup/GroupReward/GroupGem/Num"));
    btnOK = engine::Handle<engine::Button>(Require<engine::Button>("DailyGroup/BtnOK"));
    btnClaimX2 = engine::Handle<engine::Button>(Require<engine::Button>("DailyGroup/BtnClaimX2"));
    engine::Handle<DailyBonus> self(this);
    for (int i = 0; i < Days; ++i)
        if (auto* button = LstBtn[i] ? LstBtn[i]->GetComponent<engine::Button>() : nullptr)
            button->onClick.AddListener([self, i] {
                // With CurDay at 3, only the listener holding i = 2 gets past this test; after
                // payment none does.
                if (!self || i + 1 != self->CurDay || self->paid_) return;
                Active(self->DailyGroup, true);
                self->ShowReward();
            });
    if (btnOK) btnOK->onClick.AddListener([self] { if (self) self->Close(); });
    if (btnClaimX2) btnClaimX2->onClick.AddListener([self] { if (self) self->showVideoX2(); });
    EventDispatcher::Instance().AddListener<EventName::ClickClaimDailyBonus>(EVENT_HANDLER(ClaimEvent));
    // Records that the listener was added, so that OnDestroy removes it only when there is one to
    // remove.
    listening_ = true;
}

void DailyBonus::OnEnable() {
    SceneSingleton::OnEnable();
    // The list is laid out before the scroll position is set at the end, so the jump to the top
    // works on up-to-date sizes.
    if (listView)
        if (engine::RectTransform* rect = listView->rectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    Active(btnClaimX2, true);
    // OK stays hidden until ShowReward has filled in the amount it would take.
    Active(btnOK, false);
    SetText();
    if (scroll) scroll->SetVerticalNormalizedPosition(1.f);
}

void DailyBonus::Start() {
    if (scroll) scroll->SetVerticalNormalizedPosition(1.f);
    ConnectDB::LoadDailyBonus();
    // The first levels of the first world come before the daily bonus.
    if (!(GameSetting::IDWorldMap == 1 && GameData::OnGetLevel(1) <= 4)) ShowDaily();
}

void DailyBonus::OnDestroy() {
    if (listening_) EventDispatcher::Instance().RemoveListener<EventName::ClickClaimDailyBonus>(EVENT_HANDLER(ClaimEvent));
    listening_ = false;
    SceneSingleton::OnDestroy();
}

void DailyBonus::ClaimEvent() { Claim(); }

// Days count from 1 and the table from 0, so day 1 reads entry 0. CurDay is public: code that sets
// it without Configure must also keep it within 1 to 7.
int DailyBonus::Coins() const { return GameSetting::CoinDaily[static_cast<size_t>(CurDay - 1)]; }
int DailyBonus::Gems() const { return GameSetting::GemDaily[static_cast<size_t>(CurDay - 1)]; }

void DailyBonus::ShowDaily() {
    for (size_t d = 0; d < Days; ++d) {
        const int coins = GameSetting::CoinDaily[d], gems = GameSetting::GemDaily[d];
        // A day with neither coins nor gems keeps the look its template gave it.
        if (coins <= 0 && gems <= 0) continue;
        // A slot shows one figure, and coins win: 50 coins with 2 gems reads "50" beside the coin
        // icon, while 0 coins with 2 gems reads "2" beside the gem icon.
        if (LstTxtReward[d]) LstTxtReward[d]->SetText(std::to_string(coins > 0 ? coins : gems));
        if (LstIcon[d]) LstIcon[d]->SetSprite(coins > 0 ? SprCoins : SprGems);
        if (lstReward[d]) lstReward[d]->SetSprite(coins > 0 ? imgLightYellow : imgLightViolet);
    }
}

bool DailyBonus::Grant(int factor, const char* changeType) {
    // One day, one payment: neither a second way of taking it here nor the calendar pays it again.
    if (paid_) return false;
    // Set before the stamp is checked, so the panel also counts as paid when the calendar took
    // today's bonus first, and later taps stop at the test above.
    paid_ = true;
    if (DailyBonusController::ClaimedToday()) {
        engine::Log::Info("DailyBonus: today's bonus was already taken; day " + std::to_string(CurDay) + " pays nothing");
        return false;
    }
    // A day may give both; each is paid.
    const int coins = Coins() > 0 ? factor * Coins() : 0;
    // Zero or negative table entries pay nothing. With factor 2, an entry of 5 gems pays 10.
    const int gems = Gems() > 0 ? factor * Gems() : 0;
    if (coins > 0) engine::Analytics::SetUserProperty("PlayerCoins", std::to_string(GameConstan::GetCoin(false, GameSetting::IDWorldMap)));
    if (gems > 0) engine::Analytics::SetUserProperty("PlayerGems1", std::to_string(GameConstan::GetGem()));
    GameSetting::UpdateCoinGemEffect(changeType, "Reward_DailyBonus", coins, gems, true);
    // From here on ClaimedToday is true, which is what keeps the other way of taking the day from
    // paying through Grant.
    DailyBonusController::StampClaim();
    return true;
}

// Purely visual: sends the effect from slot d's icon to a counter in the top bar. Without effects,
// target or icon it does nothing, and the payment doesn't depend on it.
void DailyBonus::Fly(const char* effect, const engine::Handle<engine::GameObject>& target, int d) {
    EffectController* effects = EffectController::Instance();
    if (!effects || !target || !LstIcon[d]) return;
    const engine::Vec2 from = PositionOf(LstIcon[d]->gameObject()), to = PositionOf(target.get());
    // At 4 units a second.
    const float seconds = Distance(from, to) / (4.f * Unit());
    // At 72 pixels a unit the speed is 288 pixels a second, so a distance of 576 pixels takes 2
    // seconds. The callback holds only the end point and looks the singletons up again on landing,
    // so it doesn't need this panel to be alive.
    effects->MoveEffect(effect, from, to, seconds, 0.f, [to] {
        if (EffectController* fx = EffectController::Instance()) fx->RunEffectTransForm(to, EffectName::EffectCollectCoin, nullptr);
        if (MiniTopbar* bar = MiniTopbar::Instance()) bar->UpdateTopbar(false, false, false, false);
    });
    effects->MoveEffectParabol(EffectName::EffectKey, from, to, 4.f * Unit(), 2.f * Unit(), 0.f, nullptr);
}

// Entry for the claim event. Unlike the overlay's buttons it pays through ClaimFlights, always
// with factor 1.
void DailyBonus::Claim() {
    if (collect || paid_) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    // Grant runs a second after the routine starts, so until paid_ is set this flag is what turns
    // away a second claim.
    collect = true;
    StartRoutine(ClaimFlights(Coins(), Gems()));
}

// The amounts passed in only decide which flights to start; Grant reads the day's tables again for
// the payment. The waits put the payment one second in and the change of the slot's look two
// seconds in.
engine::Routine DailyBonus::ClaimFlights(int coins, int gems) {
    const int d = CurDay - 1;
    MiniTopbar* bar = MiniTopbar::Instance();
    // Flights are drawn only while the overlay is visible; the payment below happens either way.
    const bool overlay = DailyGroup && DailyGroup->activeInHierarchy();
    if (coins > 0) {
        engine::Analytics::SetUserProperty("PlayerCoins", std::to_string(GameConstan::GetCoin(false, GameSetting::IDWorldMap)));
        if (overlay && bar) Fly(EffectName::CoinFly, bar->imgCoin, d);
    }
    if (gems > 0) {
        engine::Analytics::SetUserProperty("PlayerGems1", std::to_string(GameConstan::GetGem()));
        if (overlay && bar) Fly(EffectName::GemFly, bar->imgGem, d);
    }
    Active(LstBtn[d], false);
    co_await engine::Wait(1.f);
    Grant(1, "DailyBonus");
    co_await engine::Wait(1.f);
    Active(lstReward[d], false);
    Active(LstToday[d], true);
    if (ListBg[d]) {
        ListBg[d]->SetSprite(iconX2);
        // A running tween on the background would go on changing it, so it is stopped before the
        // scale is put back to 1.
        engine::Tweens::Kill(ListBg[d]->gameObject());
        ListBg[d]->transform()->SetLocalScale({1, 1, 1});
    }
    Active(LstImg[d], false);
    Active(DailyGroup, false);
    // Reset only once everything has been redrawn, since the header lets the shop holding this
    // panel watch the flag.
    collect = false;
    if (MiniTopbar* now = MiniTopbar::Instance()) now->UpdateTopbar(false, false, false, false);
}

// Fills the overlay for a single reward. Coins are shown in preference to gems, though Grant pays
// both on a day that has both.
void DailyBonus::ShowReward() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (Coins() > 0) {
        if (coinNum) coinNum->SetText(std::to_string(Coins()));
        Active(groupCoin, true);
    } else if (Gems() > 0) {
        if (gemNum) gemNum->SetText(std::to_string(Gems()));
        Active(groupGem, true);
    }
    Active(groupReward, true);
    Active(btnOK, true);
}

void DailyBonus::showVideoX2() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    MaxController* ads = MaxController::Instance();
    if (!ads) return;
    engine::Handle<DailyBonus> self(this);
    // The reward follows only when the callback reports the video as done and the panel still
    // exists; a video broken off leaves the overlay as it was, with OK still usable.
    ads->ShowRewardedVideoFor(
        this, [self](bool done) { if (done && self) self->StartRoutine(self->TakeAfterVideo()); }, "DailyBonus", "AdsDailybonus",
        [] { if (UIController* ui = UIController::Instance()) ui->InitNoInternetMap(); });
}

engine::Routine DailyBonus::TakeAfterVideo() {
    co_await engine::Wait(0.2f);
    // OK goes before the doubled amount appears, so the player isn't offered the single reward any
    // more.
    Active(btnOK, false);
    ShowRewardX2();
    ByteBrewTracking::TrackAdsRewardComplete({}, "AdsDailybonus");
}

// Shows twice the day's amount, 50 coins as "100", but pays nothing yet. Payment comes from
// CloseX2, by tap or by timer.
void DailyBonus::ShowRewardX2() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (Coins() > 0) {
        if (coinNum) coinNum->SetText(std::to_string(2 * Coins()));
        Active(groupCoin, true);
    } else if (Gems() > 0) {
        if (gemNum) gemNum->SetText(std::to_string(2 * Gems()));
        Active(groupGem, true);
    }
    Active(groupReward, true);
    if (btnClaimX2) {
        // The video is watched: the button now takes the doubled reward.
        btnClaimX2->onClick.RemoveAllListeners();
        engine::Handle<DailyBonus> self(this);
        btnClaimX2->onClick.AddListener([self] { if (self) self->CloseX2(); });
        btnClaimX2->gameObject()->SetActive(true);
    }
    // Collects by itself after ten seconds, so a player who has watched the video needn't tap.
    // Claimed makes whichever comes second, tap or timer, do nothing.
    if (!Claimed) StartRoutine(CloseX2Later());
}

engine::Routine DailyBonus::CloseX2Later() {
    co_await engine::Wait(10.f);
    CloseX2();
}

void DailyBonus::Close() {
    // Guards the half second of Take's tween, during which paid_ is still false and a second tap
    // would start it again.
    if (Close_) return;
    Close_ = true;
    Take(1);
}

void DailyBonus::CloseX2() {
    if (Claimed) return;
    Claimed = true;
    Take(2);
}

// Shared end of the overlay: stores the day, moves the visible reward and pays when the move
// completes.
void DailyBonus::Take(int factor) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayIapSound();
    // The calendar goes on from this day only when this panel is the one that pays it.
    if (!paid_ && !DailyBonusController::ClaimedToday()) DataUtils::SetInt(DayKey, CurDay);
    // The reward to move is found by which group ShowReward or ShowRewardX2 switched on; gems are
    // looked at first.
    const engine::Handle<engine::GameObject> shown = groupGem && groupGem->activeSelf()     ? groupGem
                                                     : groupCoin && groupCoin->activeSelf() ? groupCoin
                                                                                            : engine::Handle<engine::GameObject>{};
    if (!shown) return;
    engine::Handle<DailyBonus> self(this);
    engine::Tweens::LocalMove(shown->transform(), {-83, 115, 0}, 0.5f)
        .SetUpdate(true)
        .SetTarget(shown.get())
        .OnComplete([self, shown, factor] {
            // The payment is made through the panel, so nothing is paid when it was destroyed
            // during the move.
            if (!self) return;
            if (shown) shown->transform()->SetLocalScale({0, 0, 0});
            self->Grant(factor, "DailyBonus");
            Active(self->DailyGroup, false);
        });
}

void DailyBonus::HideDailyBonus() {
    if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    engine::Tweens::Scale(transform(), GameSupport::GameSupportUI::endScale, GameSupport::GameSupportUI::timeClose)
        .SetTarget(gameObject());
}

void DailyBonus::hideCoinGem() {
    const size_t d = static_cast<size_t>(CurDay - 1);
    Active(LstIcon[d], false);
    Active(LstTxtReward[d], false);
}

void DailyBonus::RewardsDay() { Active(LstToday[static_cast<size_t>(CurDay - 1)], true); }

// Sets the seven "Today" labels in bold for Japanese and takes bold off for every other stored
// language.
void DailyBonus::SetText() {
    const bool japanese = DataUtils::GetString("SetCurrentLanguage", "") == "Japanese";
    for (auto& label : listoday)
        if (label) label->SetBold(japanese);
}
