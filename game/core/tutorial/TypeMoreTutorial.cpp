/*
 * Expands the header's list a second time, so the enum's values and their text come from one
 * place.
 */
#include "core/tutorial/TypeMoreTutorial.h"

GRILLMOOR_ENUM_TEXT_DEF(TypeMoreTutorial, TypeMoreTutorial_LIST)
