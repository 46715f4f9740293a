#pragma once
// The common store: piggy bank, food festival, level skips and loose keys of other features.
#include "data/store/DataManagerBase.h"

class DataCommon : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "common"; }
};
