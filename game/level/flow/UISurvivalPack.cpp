/*
 * Sells a rescue bundle and hands out its contents. Configure fixes which rescue popup the pack
 * serves, and each enabling picks a booster from the level's state before setting pictures and
 * text. A confirmed purchase goes one of two ways: a pack that still exists pays the currencies,
 * calls its popup's rescue and switches the booster on or stocks it, while a destroyed one falls
 * back to GrantWithoutLevel, which needs no instance. The chosen booster id links ChooseBoost to
 * RewardBoost and to the flight onto the top bar.
 */
#include "level/flow/UISurvivalPack.h"

#include <map>

#include "core/constants/GameConstan.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/services/PurchaseService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/NeedBuyCus.h"
#include "level/flow/NeedBuyTimes.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIChanceHandle.h"
#include "level/flow/UIGameplayManager.h"
#include "level/flow/UISurvivalEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "data/iap/OfferPacks.h"

REGISTER_COMPONENT(UISurvivalPack);

namespace {

// Static initialisation registers the same grant for all three tier products, so no pack object
// has to exist for it; the bool is there only to run the loop.
const bool registered = [] {
    for (const char* tier : {"Minnow", "Dolphine", "Whale"})
        OfferPacks::Register(UISurvivalPack::ProductId(tier), [] { return UISurvivalPack::GrantWithoutLevel(); });
    return true;
}();

}  // namespace

// The check comes before any grant, so a false result means nothing was handed out. The amounts
// are the class constants because the rw_ fields belong to an instance.
bool UISurvivalPack::GrantWithoutLevel() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return false;
    GameConstan::AddGem("BUY_IAP_SURVIVALPACK", TYPE_ECONOMY::BOUGHT, "BUY_IAP_SURVIVALPACK", GemValue, true);
    GameConstan::AddCoin("BUY_IAP_SURVIVALPACK", TYPE_ECONOMY::BOUGHT, "BUY_IAP_SURVIVALPACK", CoinValue, true);
    DataCurrency& currency = data->m_DataCurrency();
    currency.AddBooster(BOOST_TYPE::BOOST10, CandyValue, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
    currency.AddBooster(BOOST_TYPE::BOOST5, PatientValue, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
    // The booster the pack shows when no level condition picks another.
    currency.AddBooster(BOOST_TYPE::BOOST6, 1, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
    return true;
}

bool UISurvivalPack::Configure(const engine::Json& props, std::string& error) {
    int kind = 0;
    if (!engine::CheckKnownKeys(props, {"support"}, error) || !engine::ReadProp(props, "support", kind, error)) return false;
    // The range is checked before the cast, so the cast yields a named value: 2 becomes NMC, while
    // 4 is refused.
    if (kind < 0 || kind > 3) {
        error = "support must be 0 to 3";
        return false;
    }
    support = static_cast<LoseSupport>(kind);
    return true;
}

void UISurvivalPack::Awake() {
    icon_main = Require<engine::Image>("IconMain");
    icon_boost = Require<engine::Image>("IconBoost");
    txt_des = Require<engine::Text>("Description");
    btn_iap_survial = Require<engine::Button>("BtnBuy");
    if (bindingFailed()) return;
    engine::Handle<UISurvivalPack> self(this);
    btn_iap_survial->onClick.AddListener([self] { if (self) self->Click_BuyIAP(); });
}

void UISurvivalPack::OnEnable() {
    if (bindingFailed()) return;
    // ChooseBoost goes first because SetUiSupport reads the lose_condition it sets. Running both
    // on each enabling matches the offer to the level's state at that moment.
    ChooseBoost();
    SetUiSupport();
    MyFirebaseTracking::TrackShowPopup("SurvivalPack", STATE_POPUP::OPEN);
}

void UISurvivalPack::OnDisable() {
    if (!bindingFailed()) MyFirebaseTracking::TrackShowPopup("SurvivalPack", STATE_POPUP::CLOSE);
}

std::string UISurvivalPack::ProductId(const std::string& tier) {
    if (tier == "Minnow") return "survival_pack_minnow";
    if (tier == "Dolphine") return "survival_pack_dolphine";
    if (tier == "Whale") return "survival_pack_whale";
    return {};
}

// The first matching case wins, and the sprite name follows from the id. Condition_Level 2 with
// isItemFire set gives booster 1 and lose_condition 2, whatever the coins; with no condition
// matching, Type_Level 1 and 80 of 100 coins give booster 3. A new id here also needs a row in
// RewardBoost's table and a slot in PlayBoostEntrance.
void UISurvivalPack::ChooseBoost() {
    if (GameSetting::Condition_Level == 2 && GameSetting::isItemFire) current_boost_id = 1, lose_condition = 2;
    else if (GameSetting::Condition_Level == 1 && GameSetting::isItemRecebin) current_boost_id = 1, lose_condition = 3;
    else if (GameSetting::Condition_Level == 3 && GameSetting::isHungry) current_boost_id = 6, lose_condition = 1;
    else if (GameSetting::Type_Level == 1 && GameSetting::Current_Coins < GameSetting::GOAL) current_boost_id = 3, lose_condition = 0;
    else current_boost_id = 6, lose_condition = 0;
    icon_boost->SetSprite("UIGameplay/icon_boost_" + std::to_string(current_boost_id));
}

void UISurvivalPack::SetUiSupport() {
    switch (support) {
        case LoseSupport::NMT:
            icon_main->SetSprite("UIGameplay/icon_boost_8");
            I18nExtension::SetTextI18n(txt_des.get(), "IAP/SurvivalDes_NMT");
            break;
        case LoseSupport::NMC:
            icon_main->SetSprite("UIGameplay/icon_boost_7");
            I18nExtension::SetTextI18n(txt_des.get(), "IAP/SurvivalDes_NMC");
            break;
        case LoseSupport::NSC:
            icon_main->SetSprite("UIGameplay/icon_boost_9");
            // A lose_condition of 0 matches no branch, so the text already shown stays.
            if (lose_condition == 3) I18nExtension::SetTextI18n(txt_des.get(), "IAP/SurvivalDes_NSC_Trash");
            else if (lose_condition == 2) I18nExtension::SetTextI18n(txt_des.get(), "IAP/SurvivalDes_NSC_Burn");
            else if (lose_condition == 1) I18nExtension::SetTextI18n(txt_des.get(), "IAP/SurvivalDes_NSC_CusLeave");
            break;
        case LoseSupport::None: break;
    }
}

void UISurvivalPack::Click_BuyIAP() {
    DataManager* data = DataManager::GetInstance();
    // An unknown tier or an absent data manager gives an empty product, which ends the tap before
    // any sound or store request.
    const std::string product = data ? ProductId(data->m_DataCurrency().TypeUserIAP()) : std::string();
    if (product.empty()) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    engine::Handle<UISurvivalPack> self(this);
    // Granted on the store's confirmation only; the purchase service refuses a second tap while the
    // store is still answering.
    engine::PurchaseService::Buy(product, [self] {
        // The popup may be gone when the store answers, so the handle is resolved only now; one of
        // the two grants runs per call, not both.
        if (UISurvivalPack* pack = self.get()) {
            pack->RewardIAP();
            return true;
        }
        return GrantWithoutLevel();
    });
}

void UISurvivalPack::RewardIAP() {
    RewardMain();
    RewardBoost();
    MyFirebaseTracking::TrackIAPClickBuySuccess("SurvivalPack", TYPE_POPUP::CLICK_OPEN, "Buy_IAP_SurvivalPack");
}

void UISurvivalPack::RewardMain() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    GameConstan::AddGem("BUY_IAP_SURVIVALPACK", TYPE_ECONOMY::BOUGHT, "BUY_IAP_SURVIVALPACK", rw_gem_value, true);
    GameConstan::AddCoin("BUY_IAP_SURVIVALPACK", TYPE_ECONOMY::BOUGHT, "BUY_IAP_SURVIVALPACK", rw_coin_value, true);
    data->m_DataCurrency().AddBooster(BOOST_TYPE::BOOST10, rw_candy_value, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
    data->m_DataCurrency().AddBooster(BOOST_TYPE::BOOST5, rw_patient_value, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
    RescuePopup* rescue = nullptr;
    switch (support) {
        case LoseSupport::NMT: rescue = NeedBuyTimes::intance(); break;
        case LoseSupport::NMC: rescue = NeedBuyCus::intance(); break;
        case LoseSupport::NSC: rescue = UIChanceHandle::Instance(); break;
        case LoseSupport::None: break;
    }
    // The pointer is null for support None, and may be when the popup is not there; the currencies
    // above are paid either way.
    if (rescue) rescue->UseBoostFromIap();
}

// The booster's icon flies onto its top-bar icon, which appears as it lands.
void UISurvivalPack::PlayBoostEntrance(void (TopBar::*prepare)(), void (TopBar::*appear)()) {
    TopBar* bar = TopBar::instance();
    UIGameplayManager* ui = UIGameplayManager::Instance();
    UISurvivalEffect* effect = ui ? ui->SurvivalEffect() : nullptr;
    // Without a top bar neither member function runs, yet RewardBoost still sets the booster's
    // flags.
    if (!bar) return;
    (bar->*prepare)();
    const engine::Handle<engine::GameObject> iconOf[] = {bar->Boost6, bar->x2Coin, bar->noFire};
    // Booster 6 takes slot 0, 3 takes slot 1 and the remaining id, 1, takes slot 2, matching the
    // order of iconOf.
    const int slot = current_boost_id == 6 ? 0 : current_boost_id == 3 ? 1 : 2;
    const engine::Handle<engine::GameObject> icon = iconOf[slot];
    engine::Handle<TopBar> barHandle(bar);
    // The flight ends after this method has returned, so the lambda holds a handle and does
    // nothing if the bar has gone by then.
    auto land = [barHandle, appear] { if (barHandle) (barHandle.get()->*appear)(); };
    if (!effect || !icon) {
        land();
        return;
    }
    effect->ShowBoostEffect("UIGameplay/icon_boost_" + std::to_string(current_boost_id), icon->transform()->position(), land);
}

// Looks up the chosen booster in a table whose pointers lead to the game state's own flags, so
// writing through them changes the running level. With id 3 and isUseBoost3 false, both
// double-coin flags are set and numUseBoost grows by one; with it true, one BOOST3 goes into the
// stock instead.
void UISurvivalPack::RewardBoost() {
    struct Extra {
        int id;
        bool* used;
        bool* on;
        BOOST_TYPE type;
        void (TopBar::*prepare)();
        void (TopBar::*appear)();
    };
    const Extra extras[] = {{6, &GameSetting::isUseBoost6, &GameSetting::isUsingFaskcook, BOOST_TYPE::BOOST6,
                             &TopBar::PrepareBoost_FastCook, &TopBar::AppearBoost_FastCook},
                            {3, &GameSetting::isUseBoost3, &GameSetting::isDoubleCoin, BOOST_TYPE::BOOST3,
                             &TopBar::PrepareBoost_DoubleCoin, &TopBar::AppearBoost_DoubleCoin},
                            {1, &GameSetting::isUseBoost1, &GameSetting::isNofire, BOOST_TYPE::BOOST1,
                             &TopBar::PrepareBoost_NoBurn, &TopBar::AppearBoost_NoBurn}};
    for (const Extra& e : extras) {
        if (e.id != current_boost_id) continue;
        if (!*e.used) {
            // The flags are set right after this call, not on landing, so the booster counts as
            // used while its icon is still flying.
            PlayBoostEntrance(e.prepare, e.appear);
            *e.used = true;
            *e.on = true;
            GameSetting::numUseBoost += 1;
            GameSetting::CheckNumUseBoost();
        } else if (DataManager* data = DataManager::GetInstance()) {
            data->m_DataCurrency().AddBooster(e.type, 1, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
        }
        return;
    }
}
