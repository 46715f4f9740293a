/*
 * Banks a won level's tournament points in local storage, on top of what the same event id already
 * holds: 120 stored and a ScorePlus of 30 leave 150.
 */
#include "events/PushScoreEvent.h"

#include <string>

#include "core/state/GameSetting.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"

void PushScoreEvent::PushScore() {
    // In world 1 this gate returns with ScorePlus untouched.
    if (GameSetting::IDWorldMap == 1 && GameData::OnGetLevel(1) < GameSetting::LevelOpenEvent) return;
    const EventTournamentInfo& event = GameSetting::EventInfo;
    const std::string id = std::to_string(event.id);
    if (event.id == 0 || event.status != 1 || !GameSetting::CheckTimeEvent()) {
        GameSetting::ScorePlus = 0;
        return;
    }
    if (!DataUtils::HasKey("ShowEvent" + id) || GameSetting::ScorePlus <= 0) return;
    DataUtils::SetInt("Score_Event" + id, DataUtils::GetInt("Score_Event" + id, 0) + GameSetting::ScorePlus);
}
