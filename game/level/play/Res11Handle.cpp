/*
 * Registers the component; its behaviour is all inherited from ManageRestarantnew.
 */
#include "level/play/Res11Handle.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(Res11Handle);
