/*
 * Only registers the component; its methods are defined in the header.
 */
#include "level/play/ManagerOven.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(ManagerOven);
