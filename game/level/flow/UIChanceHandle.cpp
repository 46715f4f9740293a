/*
 * Pauses a level whose condition was broken, then puts it back into play or ends it as lost. The
 * base popup drives the flow and calls the overrides here for its labels, its price and the
 * outcome. The stored level type picks title and icon, so OnSetContent has to receive the right
 * type before the popup is enabled. Both outcomes share the break flags in GameSetting: a rescue
 * clears them, while a loss reads them to find its cause.
 */
#include "level/flow/UIChanceHandle.h"

#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/GameData.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "level/play/HeartTimeLest.h"
#include "level/play/StatusObject.h"

REGISTER_COMPONENT(UIChanceHandle);

namespace {

// Title term and icon by broken condition: no burning, no recycle bin, no customer leaving.
constexpr const char* TitleTerms[] = {"2nd3", "2nd2", "2nd4"};
constexpr const char* Icons[] = {"UIGameplay/icon_no_burn", "UIGameplay/icon_no_recycle", "UIGameplay/icon_no_cus_leave"};

}  // namespace

void UIChanceHandle::Awake() {
    RescuePopup::Awake();
    imgIcon = Require<engine::Image>("Panel/Icon");
}

void UIChanceHandle::OnEnable() {
    GameSetting::OnPauseGame();
    RescuePopupOf::OnEnable();
    // Repaints from the stored type, since a type set before Awake found no icon to change.
    OnSetContent(levelType);
}

void UIChanceHandle::OnSetContent(int type) {
    // Keeps type - 4 within the three entries of both tables: 5 gives index 1, so the term 2nd2
    // and the no-recycle icon. A refused type leaves levelType untouched too.
    if (type < 4 || type > 6) return;
    levelType = type;
    if (txtTitle) I18nExtension::SetTextI18n(txtTitle.get(), TitleTerms[type - 4]);
    if (imgIcon) imgIcon->SetSprite(Icons[type - 4]);
}

const RescuePopup::Kind& UIChanceHandle::kind() const {
    static const Kind k{BOOST_TYPE::BOOST9, &GameSetting::PriceBoost_9, &GameSetting::isNeedBoostChance, 3, "FREE_2ND_CHANCE_ADS_QUANTITY", "2ndChance", "Ads2ndChance",
                        "SecondChance", "BUY_BOOST_2nd", "Buy1_boost_2nd"};
    return k;
}

void UIChanceHandle::FillLabels() {
    if (bindingFailed()) return;
    // Ownership is read off the OK button, so its active state has to be settled before the labels
    // are filled.
    const bool owned = btnOK && btnOK->gameObject()->activeSelf();
    I18nExtension::SetTextI18n(txtContent.get(), owned ? "2nd1" : "2nd5");
    txtCus1->SetText("");
    txtCus2->SetText("");
    I18nExtension::SetTextI18n(txtWatch.get(), "watch");
}

void UIChanceHandle::OnGemsShort(int) {
    GameSetting::isNeedBoostChance = true;
    if (UIController* ui = UIController::Instance()) ui->InitShopAI(Price());
}

bool UIChanceHandle::ApplyBoosterRescue() {
    GameManage* level = GameManage::Instance();
    if (!level) return false;
    GameSetting::UnPauseGame();
    GameSetting::isUsedChanceBoost = GameSetting::isNeedBoostChance = false;
    GameSetting::isHungry = GameSetting::isItemFire = GameSetting::isItemRecebin = false;
    // Customers who left are given back to the level: with 2 gone, the three totals grow by 2
    // each. The counter then drops to 0, so a later rescue does not add the same customers again.
    const int left = GameManage::countCusLevave;
    GameSetting::CUS_NUM += left;
    level->totalCusLevel += left;
    level->CusNum_Level += left;
    GameManage::countCusLevave = 0;
    if (TopBar* bar = TopBar::instance()) bar->SetCusTimeValue(true, level->totalCusLevel);
    GameManage::quantityCusleave = static_cast<int>(GameManage::lstCusleave.size());
    level->UsingBoost(false);
    if (levelType >= 4 && levelType <= 6) {
        const float wait = GameData::OnGetTimeWait();
        for (const auto& handle : GameSetting::LstCustomerCreate) {
            CustomerObject* c = handle.get();
            if (!c || c->MoveTarget != Target::GOTOBAR || !c->StatusObj || !c->StatusObj->TimeLest) continue;
            c->StatusObj->TimeLest->AddTimesBoost(wait);
        }
        RefreshKitchen();
    }
    level->_countBoostChance += 1;
    // While this flag stays set, further rescues raise _countBoostChance and Count_2nd but not
    // numUseBoost.
    if (!GameSetting::isUseBoost9) {
        GameSetting::isUseBoost9 = true;
        GameSetting::numUseBoost += 1;
        GameSetting::CheckNumUseBoost();
    }
    GameSetting::OnLogEvent("Use_Boost_9_v" + GameSetting::strVersion, GameSetting::Num_Levels);
    GameSetting::Count_2nd += 1;
    // The kitchen took no taps from the break on; it takes them again with the level running.
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->ShowLockClick(false);
    HidePopup(true);
    return true;
}

bool UIChanceHandle::ApplyFreeRescue(int) { return ApplyBoosterRescue(); }

void UIChanceHandle::LoseLevel() {
    HidePopup(false);
    // Fire outranks the bin, and the bin outranks a lost customer: with food burnt and a customer
    // gone the code is 2. No flag set gives 0.
    const int t = GameSetting::isItemFire ? 2 : GameSetting::isItemRecebin ? 3 : GameSetting::isHungry ? 4 : 0;
    if (GameManage* level = GameManage::Instance()) {
        level->InitGameLose(t);
        level->_endGame = true;
    }
    GameSetting::isNeedBoostChance = false;
}
