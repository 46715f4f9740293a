#include "shop/ShopAI.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(ShopAI);
