#include "events/EventLeaderboard.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(EventLeaderboard);
