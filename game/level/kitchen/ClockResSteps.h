#pragma once
// The steps the restaurants' clock kinds share: the sound group calls, the level storage slot
// fill, and reading a clock's pan art through its kitchen item.
#include <string>

#include "level/kitchen/ManageSoundBase.h"

class ClockBase;

namespace ClockResSteps {
// Group calls that do nothing when the level has no such manager.
inline void GroupStart(ManageSoundBase* g) {
    if (g) g->CheckPlaySound();
}
inline void GroupEnd(ManageSoundBase* g) {
    if (g) g->CheckStopSound();
}
inline void GroupBurnt(ManageSoundBase* g) {
    if (g) g->PlayBurnedSound();
}
inline ManageSoundBase* Pan1() { return ManageSoundPan1::Instance.get(); }
inline ManageSoundBase* Pan2() { return ManageSoundPan2::Instance.get(); }
inline ManageSoundBase* Pan3() { return ManageSoundPan3::Instance.get(); }
inline ManageSoundBase* Pan4() { return ManageSoundPan4::Instance.get(); }
inline ManageSoundBase* Juice() { return ManageSoundJuice::Instance.get(); }

// Puts food `idFood` into the level's storage slot `index` (full, the id, and its picture unless
// `draw` is false). False when the level has no such slot.
bool FillStorage(int index, int idFood, bool draw);
// The slot is full, and, when `needPicture`, shows its dish.
bool StorageHolds(int index, bool needPicture);
}  // namespace ClockResSteps
