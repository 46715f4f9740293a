#pragma once
// A store the data manager makes and never uses; tutorial states live in the "tutorial" store.
#include "data/store/DataManagerBase.h"

class DataTutorial : public DataManagerBase {};
