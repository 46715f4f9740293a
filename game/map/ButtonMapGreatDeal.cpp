// The great-deal button: its sale label, badge and countdown, and the step changes it makes while
// the offer's popup is closed.
#include <cstdio>
#include <string>

#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "core/util/Required.h"
#include "data/database/ConnectDB.h"
#include "data/iap/OfferPacks.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "map/ButtonMap.h"
#include "map/ButtonMapSupport.h"
#include "map/MapHooks.h"
#include "map/UIMapHandle.h"

using namespace buttonmap;

namespace {

// SetActiveBtnGreatDeal looks up rows for steps 1 to this one; a higher ID leaves the offer
// without a row and hides the button.
constexpr int LastStep = 3;

// The row of a step; a step the table lacks ends the offer.
std::optional<GreatDeal::GreatDealData> Row(int step) {
    ConnectDB::LoadGreatDealData();
    const auto row = ConnectDB::_dicGreatData.find(step);
    if (row == ConnectDB::_dicGreatData.end()) return std::nullopt;
    return row->second;
}

bool PopupOpen() { return UIMapHandle::PopupOpen("GreatDeal"); }

}  // namespace

std::string ButtonMap::GreatDealTimeText(engine::TimeSpan left) {
    if (left < engine::TimeSpan::Zero) left = engine::TimeSpan::Zero;
    // Whole days are folded into the hours to choose the format: 49 h 30 min gives 49, so the text
    // is "2d : 01h" and the minutes are dropped.
    const long hours = static_cast<long>(left.Days()) * 24 + left.Hours();
    char text[48];
    if (hours > 23) std::snprintf(text, sizeof text, "%dd : %02dh", left.Days(), left.Hours());
    else std::snprintf(text, sizeof text, "%02ld:%02d:%02d", hours, left.Minutes(), left.Seconds());
    return text;
}

void ButtonMap::SetActiveBtnGreatDeal() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    // The weekly reset comes before the ID is read, so the step chosen below already reflects it.
    Required<MapShopHooks>::Get().ResetGreatDealWeekly();
    DataGreat& deal = data->m_DataGreatDeal();
    if (deal.ID() == 1) {
        // A player who has bought anything skips the first step.
        if (data->m_DataCurrency().TotalPurchases() != 0.f) {
            deal.SetBuy(1, "Ok");
            deal.SetID(2);
            // An empty deadline means the countdown has not begun; CountTimeGD then starts one
            // with the hours of the new step's row.
            deal.SetCountTime("");
        } else {
            deal.SetID(1);
        }
    }
    const int step = deal.ID();
    // The old row is dropped first, so an ID out of range or a missing row leaves it empty, and
    // the timer is cancelled at the end.
    greatDealData.reset();
    if (step >= 1 && step <= LastStep) {
        greatDealData = Row(step);
        if (!greatDealData) {
            engine::Log::Warning("ButtonMap: table GreatDeal has no row for step " + std::to_string(step) +
                                 "; the great deal ends there");
        } else if (greatDealData->LevelUnlock < WorldOneLevel()) {
            // As the deal's own badge says it: a sale under 100 %, else the bonus content.
            const int bonus = greatDealData->Bonus;
            // A bonus of 60 gives a factor of 100 / 40 = 2.5. Values outside 1 to 99 pass 0, which
            // also keeps the division away from zero.
            SetLabel(txtSaleGreatDeal, OfferPacks::BadgeText(1.f, bonus > 0 && bonus < 100 ? 100.f / (100 - bonus) : 0.f, bonus, true));
            Show(objGreatDeal, true);
            Show(noticeGreartDeal, !GameSetting::checkNoticeGD);
            CancelInvoke("CountTimeGD");
            // The first tick comes at once, so the label need not wait a second for its text.
            InvokeRepeating("CountTimeGD", [this] { CountTimeGD(); }, 0.f, 1.f);
            return;
        }
    }
    if (!greatDealData) CancelInvoke("CountTimeGD");
    Show(objGreatDeal, false);
}

void ButtonMap::CountTimeGD() {
    // Nothing moves while the popup is open, so the step can't change beneath it. A deadline that
    // passes meanwhile is handled by the first tick after it closes.
    if (PopupOpen()) return;
    DataManager* data = DataManager::GetInstance();
    if (!data || !greatDealData) {
        CancelInvoke("CountTimeGD");
        return;
    }
    DataGreat& deal = data->m_DataGreatDeal();
    const engine::DateTime now = engine::Clock::UtcNow();
    if (deal.CountTime().empty()) deal.SetCountTime(GameSetting::ConvertTimeToString(now.AddHours(greatDealData->TimeCountDown)));
    engine::DateTime end;
    // An unreadable deadline skips this tick and leaves the step as it is.
    if (!GameSetting::TryParseExactFormat(deal.CountTime(), end)) return;
    const engine::TimeSpan left = end - now;
    if (left > engine::TimeSpan::Zero) {
        // A purchase made while step 1 is running ends that step early and starts step 2 with a
        // fresh deadline.
        if (data->m_DataCurrency().TotalPurchases() > 0.f && deal.ID() == 1) {
            deal.SetID(2);
            deal.SetBuy(1, "Ok");
            greatDealData = Row(2);
            if (!greatDealData) {
                SetActiveBtnGreatDeal();
                return;
            }
            deal.SetCountTime(GameSetting::ConvertTimeToString(now.AddHours(greatDealData->TimeCountDown)));
        }
        SetLabel(txtTimeGreatDeal, GreatDealTimeText(left));
        return;
    }
    // On expiry the step advances, its deadline is cleared and the badge may show again.
    // SetActiveBtnGreatDeal then loads the new row; after step 3 the ID is 4, which has none.
    deal.SetID(deal.ID() + 1);
    deal.SetCountTime("");
    GameSetting::checkNoticeGD = false;
    SetActiveBtnGreatDeal();
}

void ButtonMap::OnClickGreatDeal() {
    NormalClick();
    if (isClick) return;
    GameSetting::is_player_open_iap = true;
    if (UIController* ui = UIController::Instance()) ui->InitGreatDeal();
    // The flag keeps the badge hidden on later refreshes until a step expires and clears it.
    GameSetting::checkNoticeGD = true;
    Show(noticeGreartDeal, false);
    Required<MapShopHooks>::Get().GreatDealClicked();
}
