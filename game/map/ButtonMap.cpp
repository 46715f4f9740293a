#include "map/ButtonMap.h"

#include "data/stores/DailyTaskNotice.h"

namespace {

// A daily task's score changes below the map, in the stores; the loaded bar re-checks its badge.
const bool registered = (DailyTaskNotice::OnScoreChanged =
                             [] {
                                 if (ButtonMap* buttons = ButtonMap::Instance()) buttons->CheckShowNoticeDailyTask();
                             },
                         true);

}  // namespace

// The badge object comes with the map scene; until then there is nothing to show.
void ButtonMap::CheckShowNoticeDailyTask() {}
