/*
 * Registers the two marker components, which add no behaviour here.
 */
#include "core/language/TranslateGameplay.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(TranslateGameplay);
REGISTER_COMPONENT(TranslateMap);
