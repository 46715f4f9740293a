/*
 * Ids 2 and 6 start a new dish, their neighbours up to 5 and 9 pass ID - 1 to Compose, and Squash
 * runs for every id.
 */
#include "level/kitchen/StorageRes5.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(StorageRes5);

void StorageRes5::InitFoodStorage(int ID) {
    Bind();
    onClick = false;
    IDFood = ID;
    if (ID == 2) CreateDish("Duck", 1);
    else if (ID == 6) CreateDish("Fish", 5);
    else if ((ID >= 3 && ID <= 5) || (ID >= 7 && ID <= 9)) Compose(ID - 1);
    Squash();
}
