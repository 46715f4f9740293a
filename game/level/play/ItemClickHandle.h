#pragma once
// A station description kept in some kitchen templates; nothing reads it.
#include <vector>

#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ClockBase;
class StorageBase;

class ItemClickHandle : public engine::Behaviour {
public:
    TypeMovePos TypePos = TypeMovePos::PAN1;
    std::vector<engine::Handle<ClockBase>> Lstclock;
    std::vector<engine::Handle<StorageBase>> storageConfig;
    std::vector<int> idFoodConfig, idFoodCheck;
};
