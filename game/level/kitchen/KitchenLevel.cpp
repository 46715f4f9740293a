/*
 * Gives the kitchen indexed access to the running level's stations and storage slots, and passes
 * serving requests on to it. The level is fetched again on each call, so no pointer to it is kept
 * here between calls. The reverse searches go through the same bounds-checked lookups.
 */
#include "level/kitchen/KitchenLevel.h"

#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/ItemSpine.h"
#include "level/kitchen/StorageBase.h"
#include "level/play/GameManage.h"

ItemClickBase* KitchenLevel::Station(int index) {
    GameManage* level = GameManage::Instance();
    if (!level || index < 0 || index >= static_cast<int>(level->LstItemClick.size())) return nullptr;
    return level->LstItemClick[index].get();
}

StorageBase* KitchenLevel::Storage(int index) {
    GameManage* level = GameManage::Instance();
    if (!level || index < 0 || index >= static_cast<int>(level->lstStorage.size())) return nullptr;
    return level->lstStorage[index].get();
}

int KitchenLevel::StationCount() {
    GameManage* level = GameManage::Instance();
    return level ? static_cast<int>(level->LstItemClick.size()) : 0;
}

int KitchenLevel::StorageCount() {
    GameManage* level = GameManage::Instance();
    return level ? static_cast<int>(level->lstStorage.size()) : 0;
}

int KitchenLevel::StationIndex(const ItemClickBase* station) {
    // The null test matters because an empty list entry also reads as null: with {A, null}, a null
    // station gives -1 instead of 1.
    for (int i = 0; station && i < StationCount(); ++i)
        if (Station(i) == station) return i;
    return -1;
}

int KitchenLevel::StorageIndex(const StorageBase* slot) {
    for (int i = 0; slot && i < StorageCount(); ++i)
        if (Storage(i) == slot) return i;
    return -1;
}

void KitchenLevel::ServeAuto(int IDFood, engine::Transform* posItemtf, std::function<void()> callback,
                             StorageBase* itemStorage) {
    // Without a level the request is dropped and the callback is never run.
    if (GameManage* level = GameManage::Instance())
        level->ServeCustomer(IDFood, posItemtf, std::move(callback), itemStorage, true, true, true, nullptr);
}

void KitchenLevel::ClickRecycleBin(int index) {
    ItemClickBase* bin = Station(index);
    if (!bin) return;
    // Binding comes before itemSpines is read; only the first spine plays, and an empty list or
    // null entry is skipped.
    bin->Bind();
    if (!bin->itemSpines.empty() && bin->itemSpines[0]) bin->itemSpines[0]->ClickRecycle();
}
