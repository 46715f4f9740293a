#include "tutorial/PosTarget.h"
#include "tutorial/TypeMoreTutorial.h"

GRILLMOOR_ENUM_TEXT_DEF(TypeMoreTutorial, TypeMoreTutorial_LIST)
GRILLMOOR_ENUM_TEXT_DEF(PosTarget, PosTarget_LIST)
