#include "level/play/ResHandle.h"

#include "core/state/GameSetting.h"
#include "level/kitchen/ConfigFoodTable.h"
#include "level/play/ManageRestarantnew.h"

void ResHandle::LoadDicFood() {
    dicFood.clear();
    dicFood = ConfigFoodTable::LoadRow(GameSetting::IDRestaurant);
}

void ManageRestarantnew::LoadDicFood() {
    dicFood.clear();
    dicFood = ConfigFoodTable::LoadRow(GameSetting::IDRestaurant);
}
