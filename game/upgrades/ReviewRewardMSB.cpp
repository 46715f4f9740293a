/*
 * Registers the preview component, whose members are all defined inline.
 */
#include "upgrades/ReviewRewardMSB.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(ReviewRewardMSB);
