#pragma once
// The cross-promotion player store; not part of the synced progress.
#include "data/store/DataManagerBase.h"

class DataAdsCross : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "AdsCross"; }
};
