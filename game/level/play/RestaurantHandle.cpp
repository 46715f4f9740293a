/*
 * Registers the handler as a component; its behaviour is all inherited.
 */
#include "level/play/RestaurantHandle.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(RestaurantHandle);
