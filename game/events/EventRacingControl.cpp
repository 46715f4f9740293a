#include "events/EventRacingControl.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(EventRacingControl);
