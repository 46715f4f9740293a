/*
 * Registers CountTime as a component and gives its countdown an empty body.
 */
#include "core/constants/CountTime.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(CountTime);

void CountTime::CountTimeHeart(const std::string&, engine::Text*, int) {}
