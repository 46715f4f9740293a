/*
 * Supplies the time version of the shared rescue popup. Both rescues pass through Resume, which
 * restarts the level with the given seconds; the booster path then adds its own counting, and both
 * end by refreshing the kitchen and hiding the popup. The need flag holds the level clock, so its
 * order against the other steps matters.
 */
#include "level/flow/NeedBuyTimes.h"

#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Text.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"

REGISTER_COMPONENT(NeedBuyTimes);

namespace {
constexpr int BoosterSeconds = 30;
}

// One shared instance; price and need flag are pointers to the live settings, not copies.
const RescuePopup::Kind& NeedBuyTimes::kind() const {
    static const Kind k{BOOST_TYPE::BOOST8, &GameSetting::PriceBoost_8, &GameSetting::isNeedTimer, 2, "FREE_NMT_ADS_QUANTITY", "NeedMoreTime", "AdsNMT", "NeedBuyTimes",
                        "Popup_NTM", "Buy_1btsNMT"};
    return k;
}

// Stops when a binding failed, because the label handles below are used without a check.
void NeedBuyTimes::FillLabels() {
    if (bindingFailed()) return;
    I18nExtension::SetTextI18n(txtTitle.get(), "MoreTime");
    I18nExtension::SetTextI18n(txtContent.get(), "nmt3");
    txtCus1->SetText("+" + std::to_string(AdReward()) + " " + engine::Localization::GetTranslation("nmt1_1"));
    txtCus2->SetText("+" + std::to_string(BoosterSeconds) + " " + engine::Localization::GetTranslation("nmt1_1"));
    I18nExtension::SetTextI18n(txtWatch.get(), "watch");
}

// Raises the need flag again so the clock stays still while the player is in the shop, which opens
// with the price of this rescue. The flag goes up even if there is no controller to open it.
void NeedBuyTimes::OnGemsShort(int) {
    GameSetting::isNeedTimer = true;
    if (UIController* ui = UIController::Instance()) ui->InitShopAI(Price());
}

// Shared by both rescues. It returns false only when there is no level, and then nothing has been
// changed. The top bar and the UI manager are optional: the level resumes without them.
bool NeedBuyTimes::Resume(int seconds) {
    GameManage* level = GameManage::Instance();
    if (!level) return false;
    GameSetting::UnPauseGame();
    GameSetting::CUS_NUM = seconds;
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->ShowLockClick(false);
    // The level clock stands still while the need flag is up, so it comes down before the clock runs.
    GameSetting::isNeedTimer = false;
    level->UsingBoost(true);
    if (TopBar* bar = TopBar::instance()) {
        bar->ShowCloseCus(false);
        bar->ConvertIntToTime(seconds);
    }
    return true;
}

bool NeedBuyTimes::ApplyBoosterRescue() {
    GameManage* level = GameManage::Instance();
    if (!level) return false;
    // Resume fails only without a level, which is ruled out above, so the count does not rise for
    // a rescue that did not happen.
    level->_countNeedMoreTimes += 1;
    if (!Resume(BoosterSeconds)) return false;
    // The booster's time may end in a hurry again; a free rescue's may not.
    if (TopBar* bar = TopBar::instance()) bar->showed_hurry_up = false;
    if (DataManager* data = DataManager::GetInstance()) data->GetDataAchievement().AddScoreAchiment(8, 1);
    // Only the first use raises numUseBoost while the flag stays set; the event and Count_NMT
    // below record each use. A second booster in the same state leaves numUseBoost at 1 but brings
    // Count_NMT to 2, if both began at 0.
    if (!GameSetting::isUseBoost8) {
        GameSetting::isUseBoost8 = true;
        GameSetting::numUseBoost += 1;
        GameSetting::CheckNumUseBoost();
    }
    GameSetting::OnLogEvent("Use_Boost_8_v" + GameSetting::strVersion, GameSetting::Num_Levels);
    GameSetting::Count_NMT += 1;
    RefreshKitchen();
    HidePopup(true);
    return true;
}

// Spends no booster, so it skips the achievement, the event and the use counts. On failure the
// popup stays open.
bool NeedBuyTimes::ApplyFreeRescue(int reward) {
    if (!Resume(reward)) return false;
    RefreshKitchen();
    HidePopup(true);
    return true;
}
