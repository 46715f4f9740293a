/*
 * Looks up a level storage slot by index and either marks it full with a food id or reports its
 * state; a missing slot gives false in both.
 */
#include "level/kitchen/ClockResSteps.h"

#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageBase.h"

bool ClockResSteps::FillStorage(int index, int idFood, bool draw) {
    StorageBase* slot = KitchenLevel::Storage(index);
    if (!slot) return false;
    slot->isFull = true;
    slot->IDFood = idFood;
    if (draw) slot->InitFoodStorage(idFood);
    return true;
}

bool ClockResSteps::StorageHolds(int index, bool needPicture) {
    StorageBase* slot = KitchenLevel::Storage(index);
    if (!slot) return false;
    // With needPicture, a slot that is full but has no _configFood counts as not holding food.
    return slot->isFull && (!needPicture || static_cast<bool>(slot->_configFood));
}
