/*
 * Plays one fixed clip, and does nothing without an AudioManage instance.
 */
#include "core/util/UiButtonSound.h"

#include "core/ui/AudioManage.h"

void UiButtonSound::PlayButtonNormalClick() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayEffectClip("Sounds/snd_BtnNormal");
}
