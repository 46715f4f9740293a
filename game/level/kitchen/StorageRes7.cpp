/*
 * Ids 3 and 11 start a new dish; the others up to 12 compose ID - 1, but 13 composes 13 itself.
 */
#include "level/kitchen/StorageRes7.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(StorageRes7);

void StorageRes7::InitFoodStorage(int ID) {
    Bind();
    onClick = false;
    IDFood = ID;
    if (ID == 3) CreateDish("Meat", 2);
    else if (ID == 11) CreateDish("Bread", 10);
    else if (ID >= 4 && ID <= 10) Compose(ID - 1);
    else if (ID == 12) Compose(11);
    else if (ID == 13) Compose(13);
    Feedback();
}
