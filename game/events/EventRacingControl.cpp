#include "events/EventRacingControl.h"

#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/stores/DataEventRacing.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(EventRacingControl);

void EventRacingControl::checkWin() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    DataEventRacing& race = data->m_DataEventRacing();
    if (race.isWinRacing() != 0) return;
    const auto row = ConnectDB::dicrewardRacing.find(race.rank());
    if (row == ConnectDB::dicrewardRacing.end() || row->second.WinLevel <= 0) return;
    if (race.scoreUser() >= row->second.WinLevel) race.SetIsWinRacing(1);
}
