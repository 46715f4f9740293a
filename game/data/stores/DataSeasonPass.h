#pragma once
// The season-pass store: points, the paid-track flag and the claim and play flags per tier and level.
#include "data/store/DataManagerBase.h"

class DataSeasonPass : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "season_pass_1"; }
};
