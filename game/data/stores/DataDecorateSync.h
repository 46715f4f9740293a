#pragma once
// The decoration store: the placed decorations and decoration-mission progress, kept as texts.
#include "data/store/DataManagerBase.h"

class DataDecorateSync : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "decorate"; }
};
