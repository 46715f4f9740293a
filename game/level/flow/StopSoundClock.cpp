/*
 * Ends a level's kitchen noise in one call: it hides the objects of the clocks found, then stops
 * the audio of five separate sound managers, passing over a manager that has no instance.
 */
#include "level/flow/StopSoundClock.h"

#include "engine/core/GameObject.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ManageSoundBase.h"

void StopSoundClock::StopSound() {
    // The `true` argument widens the search to inactive objects.
    for (ClockBase* clock : engine::FindObjectsOfType<ClockBase>(true)) clock->gameObject()->SetActive(false);
    if (ManageSoundJuice::Instance) ManageSoundJuice::Instance->StopAudio();
    if (ManageSoundPan1::Instance) ManageSoundPan1::Instance->StopAudio();
    if (ManageSoundPan2::Instance) ManageSoundPan2::Instance->StopAudio();
    if (ManageSoundPan3::Instance) ManageSoundPan3::Instance->StopAudio();
    if (ManageSoundPan4::Instance) ManageSoundPan4::Instance->StopAudio();
}
