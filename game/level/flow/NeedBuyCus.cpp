/*
 * Supplies the customer version of the shared rescue popup: its settings, its labels and the two
 * ways to carry on, by booster or by free reward. Both ways unpause, set the new customer count in
 * GameSetting, the level and the top bar, clear the need flag, refresh the kitchen and hide the
 * popup.
 */
#include "level/flow/NeedBuyCus.h"

#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/flow/TopBar.h"
#include "level/play/GameManage.h"

REGISTER_COMPONENT(NeedBuyCus);

namespace {
constexpr int BoosterCustomers = 3;
}

// Built once and returned by reference. The price and the need flag are held by address, so later
// changes to them are seen through it.
const RescuePopup::Kind& NeedBuyCus::kind() const {
    static const Kind k{BOOST_TYPE::BOOST7, &GameSetting::PriceBoost_7, &GameSetting::isNeedCus, 1, "FREE_NMC_ADS_QUANTITY", "NeedMoreCus", "AdsNMC", "NeedBuyCus",
                        "PopupNMC", "Buy_1bstNMC"};
    return k;
}

void NeedBuyCus::FillLabels() {
    if (bindingFailed()) return;
    I18nExtension::SetTextI18n(txtTitle.get(), "MoreCustomers");
    I18nExtension::SetTextI18n(txtContent.get(), "nmc3");
    // The two offers carry different numbers: the free one is asked from AdReward at each fill,
    // the booster one is fixed and reads "+3".
    txtCus1->SetText("+" + std::to_string(AdReward()) + " " + engine::Localization::GetTranslation("nmc1_1"));
    txtCus2->SetText("+" + std::to_string(BoosterCustomers) + " " + engine::Localization::GetTranslation("nmc1_2"));
    I18nExtension::SetTextI18n(txtWatch.get(), "watch");
    // Moves the button only while it is active; a hidden one keeps its place.
    if (btnOK && btnOK->gameObject()->activeSelf()) btnOK->transform()->SetLocalPosition({0.f, 5.f, 0.f});
}

// Without a level it returns false before anything has changed. Otherwise the count is replaced,
// not added to: CUS_NUM, totalCusLevel and CusNum_Level all become 3 and must agree.
bool NeedBuyCus::ApplyBoosterRescue() {
    GameManage* level = GameManage::Instance();
    if (!level) return false;
    GameSetting::UnPauseGame();
    GameSetting::CUS_NUM = BoosterCustomers;
    level->totalCusLevel = BoosterCustomers;
    level->_countNeedMorCus += 1;
    // Reads CUS_NUM, so it has to come after the assignment above.
    if (TopBar* bar = TopBar::instance()) bar->SetCusTimeValue(true, GameSetting::CUS_NUM);
    level->CusNum_Level = BoosterCustomers;
    // The rescue customers order from their own block of the level's order table.
    GameManage::userBoostNMC += 100 * BoosterCustomers;
    GameManage::countUserNMC += 1;
    level->UsingBoost(true);
    if (TopBar* bar = TopBar::instance()) bar->ShowCloseCus(false);
    GameSetting::isNeedCus = false;
    if (DataManager* data = DataManager::GetInstance()) data->GetDataAchievement().AddScoreAchiment(7, 1);
    // The flag lets booster 7 raise numUseBoost once until it is reset, while Count_NMC below goes
    // up with each booster rescue.
    if (!GameSetting::isUseBoost7) {
        GameSetting::isUseBoost7 = true;
        GameSetting::numUseBoost += 1;
        GameSetting::CheckNumUseBoost();
    }
    GameSetting::Count_NMC += 1;
    RefreshKitchen();
    HidePopup(true);
    return true;
}

// Follows the booster path with the given reward as the count, but leaves the achievement,
// _countNeedMorCus, Count_NMC and the booster-use count alone, since no booster was spent.
bool NeedBuyCus::ApplyFreeRescue(int reward) {
    GameManage* level = GameManage::Instance();
    if (!level) return false;
    GameSetting::UnPauseGame();
    GameManage::userBoostNMC += 100;
    GameManage::countUserNMC += 1;
    GameSetting::CUS_NUM = reward;
    level->totalCusLevel = reward;
    if (TopBar* bar = TopBar::instance()) bar->SetCusTimeValue(true, reward);
    level->CusNum_Level = reward;
    level->UsingBoost(true);
    if (TopBar* bar = TopBar::instance()) bar->ShowCloseCus(false);
    GameSetting::isNeedCus = false;
    RefreshKitchen();
    HidePopup(true);
    return true;
}
