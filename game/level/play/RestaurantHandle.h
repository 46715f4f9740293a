#pragma once
// A restaurant handler that adds nothing to the base: its kitchen shows as the template has it.
#include "level/play/ManageRestarant.h"

class RestaurantHandle : public ManageRestarant {};
