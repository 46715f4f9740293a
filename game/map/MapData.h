#pragma once
// The world rows live with the other table rows so the data layer can load them at start-up.
#include "core/rows/MapData.h"
