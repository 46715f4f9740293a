#include "shop/UIAttach_NoAds.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(UIAttach_NoAds);
