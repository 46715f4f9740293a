/*
 * Carries a tap through to clocks and plates that are looked up by index in KitchenLevel. Finished
 * food goes from a pan's clock to a plate, where a topping can later change the dish id, while
 * drinks and machine products are handed to ServeAuto with a callback that frees the cup or slot.
 * Nothing is remembered here between taps: all progress lives in the clocks' flags and slots and
 * in the plates' dish ids.
 */
#include "level/kitchen/ItemClickResKinds.h"

#include <algorithm>

#include "core/ui/AudioManage.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageBase.h"

namespace {
AudioManage* Audio() { return AudioManage::instance.get(); }
}  // namespace

// Binds the station before reading its clock, because the handle may not be resolved yet. Returns
// null when the index has no station or the station has no clock, so callers test the result.
ClockBase* ItemClickResKinds::StationClock(int index) {
    ItemClickBase* station = KitchenLevel::Station(index);
    if (!station) return nullptr;
    station->Bind();
    return station->_clock.get();
}

void ItemClickResKinds::PanTap(const std::function<void()>& take) {
    Bind();
    if (!_clock) return;
    // Burn is tested before isComplete, so burnt food never reaches `take`, even when both flags
    // are set.
    if (_clock->Burn) {
        PanTapTrash(nullptr);
        return;
    }
    if (_clock->isComplete && take) take();
}

bool ItemClickResKinds::TakeOntoPlate(int first, int n, int idFood) {
    if (n < 1) return false;
    // At most three plates are used whatever the upgrade level: first 3 with n 5 covers storage 3
    // to 5.
    return TakeToStorage(first, std::min(n, 3), idFood);
}

void ItemClickResKinds::StartPan(int first, int n) {
    if (Audio()) Audio()->PlayFoodClick();
    if (n < 1) return;
    // Marked at once so two taps in one frame start two pans.
    if (ClockBase* clock = StartFirstFreePan(first, std::min(n, 3))) clock->isNull = true;
}

bool ItemClickResKinds::ToppingOnPlates(int first, int n, const std::map<int, int>& table) {
    // A full plate whose dish is not in the table is passed over rather than ending the search.
    // With a table of 10 to 11 and plates holding 12 and 10, the second plate becomes 11. One call
    // changes one plate.
    for (int i = first; i < first + std::min(n, 3); ++i) {
        StorageBase* plate = KitchenLevel::Storage(i);
        if (!plate || !plate->isFull) continue;
        auto it = table.find(plate->IDFood);
        if (it == table.end()) continue;
        plate->InitFoodStorage(it->second);
        plate->isFull = true;
        plate->IDFood = it->second;
        return true;
    }
    return false;
}

void ItemClickResKinds::DrinkCounter(int n, bool fromObject, const std::function<void(ClockBase&)>& onServed) {
    Bind();
    // Limited to the clocks that exist, so an upgrade count above the list size cannot index past
    // its end.
    const int cups = std::min<int>(n, static_cast<int>(Lstclock.size()));
    for (int i = 0; i < cups; ++i) {
        ClockBase* cup = Lstclock[static_cast<size_t>(i)].get();
        if (!cup || !cup->isComplete) continue;
        engine::Transform* from = cup->transform();
        if (fromObject && cup->ObjProduct) from = cup->ObjProduct->transform();
        else if (!fromObject && cup->ImgProduct) from = cup->ImgProduct->transform();
        // The callback keeps a handle instead of the raw pointer and tests it again, so a cup that
        // is gone by then is skipped.
        engine::Handle<ClockBase> handle(cup);
        KitchenLevel::ServeAuto(1, from, [handle, onServed] {
            if (Audio()) Audio()->PlayGetDrink();
            ClockBase* c = handle.get();
            if (!c) return;
            // The done flag is cleared before the cup is activated again, so the old drink cannot
            // be served a second time.
            c->isComplete = false;
            c->gameObject()->SetActive(true);
            if (onServed) onServed(*c);
        }, nullptr);
        return;
    }
}

void ItemClickResKinds::MachineStart(int machineIndex) {
    if (Audio()) Audio()->PlayGetPlate();
    ClockBase* clock = StationClock(machineIndex);
    if (clock && !clock->gameObject()->activeSelf()) clock->gameObject()->SetActive(true);
}

void ItemClickResKinds::MachineCounter(int machineIndex, int n, int idFood, const std::function<void(int)>& onServed) {
    ClockBase* clock = StationClock(machineIndex);
    if (!clock) return;
    const int slots = std::min<int>(n, static_cast<int>(clock->LstCoffee.size()));
    for (int k = 0; k < slots; ++k) {
        // A nonzero entry marks a waiting product. FriedFood is matched by the same index but may
        // be shorter, in which case the flight starts from the clock itself.
        if (clock->LstCoffee[static_cast<size_t>(k)] == 0) continue;
        engine::GameObject* product =
            static_cast<size_t>(k) < clock->FriedFood.size() ? clock->FriedFood[static_cast<size_t>(k)].get() : nullptr;
        engine::Handle<ClockBase> handle(clock);
        engine::Handle<engine::GameObject> productHandle(product);
        KitchenLevel::ServeAuto(idFood, product ? product->transform() : clock->transform(),
                                [handle, productHandle, k, onServed] {
                                    if (Audio()) Audio()->PlayGetDrink();
                                    ClockBase* c = handle.get();
                                    if (!c) return;
                                    if (productHandle) productHandle->SetActive(false);
                                    if (static_cast<size_t>(k) < c->LstCoffee.size()) c->LstCoffee[static_cast<size_t>(k)] = 0;
                                    c->isComplete = false;
                                    if (onServed) onServed(k);
                                },
                                nullptr);
        return;
    }
}
