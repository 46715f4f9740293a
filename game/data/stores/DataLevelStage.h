#pragma once
// The stage (0 to 3 stars) reached in each level of one world, keyed by the level id in decimal.
#include "data/store/DataManagerBase.h"

class DataLevelStage : public DataManagerBase {};
