#pragma once
// The daily-bonus store; no feature writes to it, but it is part of the synced progress.
#include "data/store/DataManagerBase.h"

class DataDailyBonus : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "daily_bonus"; }
};
