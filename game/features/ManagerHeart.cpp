#include "features/ManagerHeart.h"

#include "core/constants/GameConstan.h"
#include "core/language/I18nExtension.h"
#include "data/store/DataManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Text.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"

void ManagerHeart::updateHeart() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    DataCurrency& currency = data->m_DataCurrency();
    if (GameConstan::GetHeart() >= currency.PlayerMaxHeart()) {
        currency.SetTimeHeart("");
        return;
    }
    engine::DateTime start;
    if (!engine::DateTime::TryParseExact(currency.TimeHeart(), engine::DateTime::DefaultFormat,
                                         engine::DateTimeKind::Utc, start)) {
        currency.SetTimeHeart(engine::Clock::UtcNow().ToString());
        return;
    }
    const double elapsed = (engine::Clock::UtcNow() - start).TotalSeconds();
    const int refills = elapsed > 0 ? static_cast<int>(elapsed / GameConstan::timeCoutHeart) : 0;
    if (refills <= 0) return;
    GameConstan::AddHeart(refills, true);
    if (GameConstan::GetHeart() >= currency.PlayerMaxHeart()) {
        currency.SetTimeHeart("");
        return;
    }
    const engine::DateTime next = start + engine::TimeSpan::FromSeconds(double(refills) * GameConstan::timeCoutHeart);
    currency.SetTimeHeart(next.ToString());
}

void ManagerHeart::PlusHeart() {
    DataManager* data = DataManager::GetInstance();
    if (data && GameConstan::GetHeart() >= data->m_DataCurrency().PlayerMaxHeart()) {
        data->m_DataCurrency().SetTimeHeart("");
        if (txtTime) I18nExtension::SetTextI18n(txtTime.get(), "Full");
    }
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->UpdateTopbar(false, false, false, false);
    if (TopBarMap* map = TopBarMap::Instance()) map->UpdateHeart();
}
