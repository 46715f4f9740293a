#pragma once
// The great-deal offer player store.
#include "data/store/DataManagerBase.h"

class DataGreat : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "GreatDeal"; }
};
