/*
 * Shows the seven-day calendar and pays the day that is due. On opening, the controller works out
 * that day from the stored day number and the date of the last claim, then tells each cell to draw
 * itself as claimed, today or still to come. A claim grants coins, gems, heart time and boosters,
 * stamps the date and stores the following day in one go; the sounds, counters and reward box
 * afterwards only show what was already given. The static date methods are also used by
 * DailyBonus, so both screens judge a claim by the same stamp.
 */
#include "features/DailyBonusController.h"

#include <string>

#include "core/constants/GameConstan.h"
#include "core/constants/GetSpriteBoost.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(ItemDailyBonus);
REGISTER_COMPONENT(DailyBonusController);

namespace {

// DailyBonus writes the same key, so a rename has to be made in both places.
constexpr const char* DayKey = "DailyBonus";

void Active(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

template <class T> void Active(const engine::Handle<T>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// Reward ids fall into two groups that are granted differently: counted boosters are 1 to 11 and
// 26, timed ones 28 to 32. Ids outside both, such as 0 or 12, are no booster.
bool IsBooster(int id) { return (id >= 1 && id <= 11) || id == 26; }
bool IsTimedBooster(int id) { return id >= 28 && id <= 32; }

DataCurrency* Currency() {
    DataManager* data = DataManager::GetInstance();
    return data ? &data->m_DataCurrency() : nullptr;
}

// Day 7's booster, or a booster given beside the coins of days 1 to 6.
bool GrantBooster(int id, int amount) {
    DataCurrency* currency = Currency();
    // False means nothing was given, and the caller uses that to leave the booster out of the
    // reward box and the closing animation.
    if (!currency || amount <= 0) return false;
    if (IsBooster(id)) {
        // For ids 1 to 11 the enum value is one lower, so id 3 becomes value 2. Id 26 breaks that
        // pattern and is mapped by name.
        currency->AddBooster(id == 26 ? BOOST_TYPE::BOOST26 : static_cast<BOOST_TYPE>(id - 1), amount, "", "", nullptr, true,
                             CURRENCY_CHANGE_TYPE::EARNED);
        return true;
    }
    if (IsTimedBooster(id)) {
        currency->AddBoostInfi(static_cast<REWARD_TYPE>(id), amount);
        return true;
    }
    return false;
}

}  // namespace

// ---- a day cell ----

bool ItemDailyBonus::Configure(const engine::Json& props, std::string& error) {
    // The id indexes the day names and reward tables as id - 1, so only whole numbers from 1 to 7
    // are accepted.
    if (!engine::CheckKnownKeys(props, {"id"}, error)) return false;
    if (props.contains("id")) {
        if (!props["id"].is_number_integer() || props["id"].get<int>() < 1 || props["id"].get<int>() > DailyBonusController::Days) {
            error = "ItemDailyBonus: id must be a day from 1 to 7";
            return false;
        }
        id = props["id"].get<int>();
    }
    return true;
}

void ItemDailyBonus::Awake() { Bind(); }

// The calendar lays its days out as it opens, which can come before a day's own first frame.
void ItemDailyBonus::Bind() {
    // Runs from Awake and at the start of each drawing method, whichever comes first; later calls
    // return here. A new drawing method must call it too, or its handles may still be empty.
    if (bound_) return;
    bound_ = true;
    imgBg = engine::Handle<engine::Image>(gameObject()->GetComponent<engine::Image>());
    imgCheck = engine::Handle<engine::Image>(Require<engine::Image>("Check"));
    imgReward = engine::Handle<engine::Image>(Require<engine::Image>("Content/Icon"));
    txtReward = engine::Handle<engine::Text>(Require<engine::Text>("Content/Amount"));
    txtDay = engine::Handle<engine::Text>(Require<engine::Text>("Day"));
    objToday = engine::Handle<engine::GameObject>(RequireChild("Today"));
    objNomalDay = engine::Handle<engine::GameObject>(RequireChild("NormalDay"));
    objLight = engine::Handle<engine::GameObject>(RequireChild("Light"));
    static const char* const dayTerms[] = {"Daily1", "Daily2", "Daily3", "Daily4", "Daily5", "Daily6", "Daily7"};
    // Relies on id having been configured already, since the name is set only this once.
    if (txtDay) txtDay->SetText(I18nExtension::GetTextI18n(dayTerms[id - 1]));
}

// Heart time is already in minutes, so 30 gives "30m". Timed boosters are split by 60: 90 gives
// "1m30" and 120 just "2m", without a remainder. Counted rewards show the plain number.
std::string ItemDailyBonus::RewardLabel(int kind, int amount) {
    if (kind == static_cast<int>(REWARD_TYPE::HeartIntiny)) return std::to_string(amount) + "m";
    if (IsTimedBooster(kind)) {
        std::string text = std::to_string(amount / 60) + "m";
        if (amount % 60 >= 1) text += std::to_string(amount % 60);
        return text;
    }
    return std::to_string(amount);
}

void ItemDailyBonus::SetTypeReward(bool) {
    Bind();
    // A cell can be drawn repeatedly while tables change, so the flags of the earlier reward are
    // cleared first.
    isCoin = isGem = isHeart = isBoostInf = false;
    const size_t d = static_cast<size_t>(id - 1);
    // The big day keeps its template's look.
    if (id == DailyBonusController::Days) return;
    int kind = -1;
    int amount = 0;
    // A cell shows one reward, the first found in the order coins, gems, booster, hearts. A day
    // with 100 coins and a booster shows "100", while the claim grants both.
    if (GameSetting::CoinDaily[d] > 0) {
        isCoin = true;
        kind = static_cast<int>(REWARD_TYPE::Coins);
        amount = GameSetting::CoinDaily[d];
    } else if (GameSetting::GemDaily[d] > 0) {
        isGem = true;
        kind = static_cast<int>(REWARD_TYPE::Gems);
        amount = GameSetting::GemDaily[d];
    } else if (IsBooster(GameSetting::BoostDaily[d]) || IsTimedBooster(GameSetting::BoostDaily[d])) {
        kind = GameSetting::BoostDaily[d];
        isBoostInf = IsTimedBooster(kind);
        amount = GameSetting::numBoostDaily[d];
    } else if (GameSetting::intHeartDaily[d] > 0) {
        isHeart = true;
        kind = static_cast<int>(REWARD_TYPE::HeartIntiny);
        amount = GameSetting::intHeartDaily[d];
    }
    ValueReward = amount;
    // No table has anything for this day: the label is emptied and the icon left alone.
    if (kind < 0) {
        if (txtReward) txtReward->SetText("");
        return;
    }
    if (imgReward) {
        const GetSpriteBoost* sprites = GetSpriteBoost::Instance();
        const std::string sprite = sprites ? sprites->GetSprite(kind) : "";
        // Without a sprite for this reward the template's icon stays in place.
        if (!sprite.empty()) imgReward->SetSprite(sprite);
    }
    if (txtReward) txtReward->SetText(RewardLabel(kind, amount));
}

// Base look for a day still to come. The calendar applies it to every cell before the claimed or
// today look, which then change what differs.
void ItemDailyBonus::SetUINormal() {
    Bind();
    if (txtDay) txtDay->gameObject()->SetActive(true);
    Active(objNomalDay, true);
    Active(objLight, false);
    Active(objToday, false);
    Active(imgCheck, false);
    SetTypeReward(false);
}

void ItemDailyBonus::SetUIClaimed() {
    Bind();
    if (txtDay) txtDay->gameObject()->SetActive(true);
    SetTypeReward(false);
    if (imgBg) imgBg->SetSprite("DailyBonus/day_bg");
    Active(objLight, true);
    Active(imgCheck, true);
    Active(objToday, false);
    Active(objNomalDay, false);
}

void ItemDailyBonus::SetUIToday() {
    Bind();
    SetTypeReward(true);
    if (imgBg) imgBg->SetSprite("DailyBonus/today_bg");
    Active(objLight, true);
    // The "Today" band stands in the day's name place, inside its own card.
    if (txtDay) txtDay->gameObject()->SetActive(false);
    Active(objToday, true);
    Active(imgCheck, false);
    // The normal-day part stays visible under the today look for day 7 alone.
    Active(objNomalDay, id == DailyBonusController::Days);
}

// ---- the calendar ----

int DailyBonusController::CheckTimeLogin() {
    DataCurrency* currency = Currency();
    if (!currency) return 0;
    engine::DateTime last;
    // No stored claim, or one that can't be read, gives 0, the same as a claim made today. Callers
    // that need to tell these apart use ClaimedToday.
    if (!GameSetting::TryParseExactFormat(currency->TimeLoginGame(), last)) return 0;
    // Whole calendar days, so a claim on 31 December is due again on 1 January, and a clock set
    // back before the claim counts no day at all.
    const double days = (TimeUtils::GetStableServerTime().Date() - last.Date()).TotalDays();
    // Counts date changes, not 24-hour spans: a claim at 23:50 gives 1 at 00:10 the same night.
    // Negative results become 0.
    return days < 0 ? 0 : static_cast<int>(days);
}

bool DailyBonusController::ClaimedToday() {
    DataCurrency* currency = Currency();
    engine::DateTime last;
    // The stamp is parsed here as well because CheckTimeLogin returns 0 without one; a player who
    // never claimed would otherwise seem to have claimed today. A clock set back before the claim
    // still counts as claimed.
    return currency && GameSetting::TryParseExactFormat(currency->TimeLoginGame(), last) && CheckTimeLogin() == 0;
}

// The text written here must stay in the format TryParseExactFormat reads, or the claim would no
// longer be recognised.
void DailyBonusController::StampClaim() {
    if (DataCurrency* currency = Currency())
        currency->SetTimeLoginGame(GameSetting::ConvertTimeToString(TimeUtils::GetStableServerTime()));
}

// Returns a day that is fit for indexing the tables. A stored value outside 1 to 7, say 9, is
// replaced by 1 in storage too, so the warning isn't repeated at each opening.
int DailyBonusController::NextDay() {
    const int day = DataUtils::GetInt(DayKey, 1);
    if (day >= 1 && day <= Days) return day;
    engine::Log::Warning("DailyBonus: the stored day " + std::to_string(day) + " is not a day of the week; day 1 is next");
    DataUtils::SetInt(DayKey, 1);
    return 1;
}

void DailyBonusController::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    main = engine::Handle<engine::GameObject>(RequireChild("Main"));
    attachHolder = engine::Handle<engine::GameObject>(RequireChild("AttachHolder"));
    btnClaim = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnClaim"));
    btnClose = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnClose"));
    // The cells come from the template's "days" list; entries without an ItemDailyBonus are
    // skipped. A wrong count is logged and the calendar opens with the cells it has.
    itemDailyBonus.clear();
    if (gameObject()->HasList("days"))
        for (const auto& go : gameObject()->List("days"))
            if (auto* item = go ? go->GetComponent<ItemDailyBonus>() : nullptr) itemDailyBonus.emplace_back(item);
    if (itemDailyBonus.size() != Days)
        engine::Log::Error("DailyBonus: the template has " + std::to_string(itemDailyBonus.size()) + " day cells, not 7");
    engine::Handle<DailyBonusController> self(this);
    if (btnClaim) btnClaim->onClick.AddListener([self] { if (self) self->OnclickBtnClaim(); });
    if (btnClose) btnClose->onClick.AddListener([self] { if (self) self->OnclickBtnClose(); });
}

void DailyBonusController::OnEnable() {
    SceneSingleton::OnEnable();
    // Comes before the cells are drawn, as they read their amounts from GameSetting's tables.
    ConnectDB::LoadDailyBonus();
    // The run goes on only when the last claim was at most one day ago. After a claim on Monday,
    // Tuesday gives 1 and keeps the stored day; Wednesday gives 2 and starts again at day 1.
    if (!DataUtils::HasKey(DayKey) || CheckTimeLogin() > 1) DataUtils::SetInt(DayKey, 1);
    idToday = NextDay();
    for (auto& item : itemDailyBonus) {
        if (!item) continue;
        // With idToday at 4, cells 1 to 3 become claimed, 4 becomes today and 5 to 7 keep this
        // look. Cells are matched by their id, so their order in the list doesn't matter.
        item->SetUINormal();
        if (item->id < idToday) item->SetUIClaimed();
        else if (item->id == idToday) item->SetUIToday();
    }
    const size_t d = static_cast<size_t>(idToday - 1);
    const bool onMap = UIMapHandle::Instance() != nullptr;
    if (onMap) {
        const bool coins = GameSetting::CoinDaily[d] > 0, gems = GameSetting::GemDaily[d] > 0,
                   hearts = GameSetting::intHeartDaily[d] > 0;
        // On the map, the top bar shows just the counters that today's reward will change; it is
        // created if there is none yet.
        if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onShow(coins, gems, false, hearts);
        else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(coins, gems, false, hearts);
        EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    }
    ShowAttachOffer();
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    EventDispatcher::Instance().Dispatch<EventName::ShowHand>(1.0f);
    MyFirebaseTracking::TrackShowPopup("DailyBonus", STATE_POPUP::OPEN);
}

void DailyBonusController::OnDestroy() {
    MyFirebaseTracking::TrackShowPopup("DailyBonus", STATE_POPUP::CLOSE);
    SceneSingleton::OnDestroy();
}

void DailyBonusController::ShowAttachOffer() {
    if (attachOffer) engine::Destroy(attachOffer.get());
    attachOffer = {};
    // The offers have no attached cards yet (the great deal's card is missing), so none is asked for
    // and the calendar keeps the middle.
    if (main) main->transform()->SetLocalPosition(attachOffer && attachOffer->activeInHierarchy() ? engine::Vec3{-135, 0, 0} : engine::Vec3{});
}

void DailyBonusController::OnclickBtnClaim() {
    // The claim is made once, and stamped with the grant in the same step, so no tap, reopening
    // or restart can take the same day twice.
    if (claimed_ || closing_) return;
    claimed_ = true;
    Active(btnClaim, false);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    const int d = idToday;
    // Tables are read at idToday - 1, and NextDay has kept that within 0 to 6.
    const size_t i = static_cast<size_t>(d - 1);
    const int coins = GameSetting::CoinDaily[i], gems = GameSetting::GemDaily[i], minutes = GameSetting::intHeartDaily[i];
    const int booster = GameSetting::BoostDaily[i], amount = GameSetting::numBoostDaily[i];
    GameSetting::UpdateCoinGemEffect("DailyBonus_Reward", "DailyBonus_Reward", coins, gems, true);
    StampClaim();
    // Stored as soon as the day is granted, before any animation, so closing the game midway
    // doesn't lose the progress. Day 3 stores 4, and day 7 goes round to 1.
    DataUtils::SetInt(DayKey, d < Days ? d + 1 : 1);
    if (minutes > 0) GameConstan::AddInfinityHeart(minutes);
    const bool boosted = GrantBooster(booster, amount);
    if (d == Days) {
        // Everything listed here has been granted above; the list just tells the box what to show.
        // That is why a box that fails to open costs the player nothing but the view.
        if (coins > 0) Rewards.emplace_back(REWARD_TYPE::Coins, coins);
        if (gems > 0) Rewards.emplace_back(REWARD_TYPE::Gems, gems);
        if (minutes > 0) Rewards.emplace_back(REWARD_TYPE::HeartIntiny, minutes);
        if (boosted) Rewards.emplace_back(static_cast<REWARD_TYPE>(booster), amount);
        if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
        if (!BoxReward2020::AddItems(Rewards)) engine::Log::Warning("DailyBonus: no reward box opened; day 7 was given unseen");
        Rewards.clear();
        GameSetting::isShowEvent = true;
        Close();
        return;
    }
    if (coins <= 0 && gems <= 0 && minutes <= 0 && !boosted) return;  // an empty day: the player closes it
    finishing_ = true;
    // Only a booster that was really given is passed on; 0 means none.
    StartRoutine(FinishDay(coins, gems, minutes, boosted ? booster : 0));
}

// Plays the closing sequence for days 1 to 6 and changes no balance itself: half a second for the
// rewards to land, one second for the counters, then the calendar closes.
engine::Routine DailyBonusController::FinishDay(int coins, int gems, int minutes, int booster) {
    AudioManage* audio = AudioManage::instance.get();
    if (audio) audio->PlayGetCoins();
    // The counters count up as the rewards land on them.
    co_await engine::Wait(0.5f);
    if (gems > 0) EventDispatcher::Instance().Dispatch<EventName::AnimGemTopbar>();
    if (coins > 0) EventDispatcher::Instance().Dispatch<EventName::AnimCoinTopbar>();
    // Boosters share the heart's event, so a day with either one sends it once.
    if (minutes > 0 || booster > 0) EventDispatcher::Instance().Dispatch<EventName::PlusHeart>();
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->UpdateTopbar(coins > 0, gems > 0, false, minutes > 0);
    co_await engine::Wait(1.f);
    ReShowPopupOther();
    // Does nothing more if the player has already closed the calendar during the waits, as Close
    // runs only once.
    Close();
}

void DailyBonusController::OnclickBtnClose() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    Close();
}

// Common exit for the close button, day 7 and the end of FinishDay. The flag lets the first caller
// through, so the top bar is hidden once, and it also blocks a claim tapped while closing.
void DailyBonusController::Close() {
    if (closing_) return;
    closing_ = true;
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onHide(true);
    Hide();
}

void DailyBonusController::ReShowPopupOther() {
    // Away from the map there is no handler, and nothing is refreshed.
    if (UIMapHandle* map = UIMapHandle::Instance()) map->RefreshShowPopup();
}
