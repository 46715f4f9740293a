/*
 * Expands the text definitions for PosTarget from its entry list, PosTarget_LIST.
 */
#include "tutorial/PosTarget.h"

GRILLMOOR_ENUM_TEXT_DEF(PosTarget, PosTarget_LIST)
