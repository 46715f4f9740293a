/*
 * Turns the stored switches into mixer levels, a muted or open source and running or stopped
 * station sounds.
 */
#include "core/state/GameSettingSound.h"

#include "core/state/GameSettingCaches.h"
#include "core/state/GameSettingKitchen.h"
#include "core/ui/AudioManage.h"
#include "engine/audio/AudioSource.h"

void GameSettingSound::PlayAllAudio() {
    // Both flags are refreshed before the check for a player, so they match the stored switches
    // even when no sound can be set.
    GameSettingCaches::isEnableSound = AudioManage::ReadSwitch("SoundVol");
    GameSettingCaches::isEnableMusic = AudioManage::ReadSwitch("MusicVol");
    AudioManage* audio = AudioManage::instance.get();
    if (!audio) return;
    engine::AudioMixer& mixer = AudioManage::ManageSound();
    mixer.SetFloat("MusicVol", GameSettingCaches::isEnableMusic ? AudioManage::OnDecibels : AudioManage::OffDecibels);
    if (GameSettingCaches::isEnableSound) {
        mixer.SetFloat("SoundVol", AudioManage::OnDecibels);
        GameSettingKitchen::PlaySoundClock();
    } else {
        mixer.SetFloat("SoundVol", AudioManage::OffDecibels);
        GameSettingKitchen::StopSoundClock();
    }
    if (audio->_sound) audio->_sound->mute = !GameSettingCaches::isEnableSound;
}

// Leaves both flags and the "SoundVol" level alone, so other effects stay audible and PlayAllAudio
// can later restore the player's choice from the stored switches.
void GameSettingSound::StopAllAudio() {
    AudioManage::ManageSound().SetFloat("MusicVol", AudioManage::OffDecibels);
    GameSettingKitchen::StopSoundClock();
}

void GameSettingSound::PlaySoundRun(REWARD_TYPE type) {
    AudioManage* audio = AudioManage::instance.get();
    if (!audio) return;
    if (type == REWARD_TYPE::Coins) {
        audio->PlayRunCoin();
    } else {
        audio->PlayRunGem();
    }
}
