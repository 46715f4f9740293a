#pragma once
// The tap kinds that the stations of restaurants 5 to 7 share: a pan that hands its food to a
// plate or trashes it when burnt, an ingredient that starts the first idle pan, a topping that
// changes a plate's dish, a drink counter, a machine start and a machine counter. Each restaurant's
// class maps its TypePos values onto these with its own plate ranges and ids.
#include <map>

#include "level/kitchen/ItemClickBase.h"

class ItemClickResKinds : public ItemClickBase {
protected:
    // A pan tap: done and unburnt food goes through `take`; burnt food is trashed on a double tap.
    void PanTap(const std::function<void()>& take);
    // The first empty plate of storage [first, first + n) takes the pan's food.
    bool TakeOntoPlate(int first, int n, int idFood);
    // The first idle pan of stations [first, first + n) starts cooking.
    void StartPan(int first, int n);
    // The first full plate of storage [first, first + n) whose dish is a key of `table` becomes
    // the mapped dish. False when no plate matched.
    static bool ToppingOnPlates(int first, int n, const std::map<int, int>& table);
    // Serves a drink from the first complete cup of the first `n` cup clocks; `fromObject` takes
    // the flight's start from the cup's product object rather than its picture. `onServed` runs
    // after the cup has been sent off for its next drink.
    void DrinkCounter(int n, bool fromObject, const std::function<void(ClockBase&)>& onServed = {});
    // Activates the machine clock of station `machineIndex` unless it is already running.
    static void MachineStart(int machineIndex);
    // Serves product `idFood` from the first waiting one of the first `n` product slots of the
    // machine clock of station `machineIndex`. `onServed(k)` runs once product slot k is cleared.
    static void MachineCounter(int machineIndex, int n, int idFood, const std::function<void(int)>& onServed = {});

    static ClockBase* StationClock(int index);
};
