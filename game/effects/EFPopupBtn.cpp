#include "effects/EFPopupBtn.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(EFPopupBtn);
