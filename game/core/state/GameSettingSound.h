#pragma once
// The game's music and sound switches as a whole: applying the player's choice to the mixer and to
// the kitchen's looping station sounds, and the reward fly sound.
#include "core/events/SharedEnums.h"

struct GameSettingSound {
    // Applies the stored "MusicVol" and "SoundVol" switches; nothing without a sound player.
    static void PlayAllAudio();
    // Silences the music and the station sounds (GameSettingKitchen's clock sound switches).
    static void StopAllAudio();
    // The coin fly sound for coins, the gem fly sound for anything else.
    static void PlaySoundRun(REWARD_TYPE type);
};
