#include "map/ButtonMap.h"

// The badge object comes with the map scene; until then there is nothing to show.
void ButtonMap::CheckShowNoticeDailyTask() {}
