#include "core/ui/AudioManage.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(AudioManage);

void AudioManage::Awake() {
    if (!instance) {
        instance = engine::Handle<AudioManage>(this);
        if (gameObject()->isRoot()) engine::MarkPersistent(gameObject());
    } else if (instance.get() != this) {
        engine::Destroy(gameObject());
    }
}

void AudioManage::PlayButtonClose() { PlaySound("Sounds/snd_BtnClose"); }

void AudioManage::PlayFoodClick() { PlaySound("Sounds/snd_qd_FoodClick"); }
void AudioManage::PlayGetPlate() { PlaySound("Sounds/snd_qd_GetPlate"); }
void AudioManage::PlayGetDrink() { PlaySound("Sounds/snd_qd_GetDrink"); }
void AudioManage::PlayGetGlass() { PlaySound("Sounds/snd_GetGlass"); }
void AudioManage::PlaySoundTrash() { PlaySound("Sounds/Play_trash_sfx"); }
void AudioManage::PlayDrinkEndSound() { PlaySound("Sounds/snd_qd_DrinkEnd"); }
void AudioManage::PlayOvenBeginSound() { PlaySound("Sounds/snd_qd_OvenBegin"); }
void AudioManage::PlayOvenEndSound() { PlaySound("Sounds/snd_qd_OvenEnd"); }
void AudioManage::PlayOvenBurntSound() { PlaySound("Sounds/snd_qd_OvenBurnt"); }
void AudioManage::PlayFryingPanEndSound() { PlaySound("Sounds/snd_qd_FryingPanEnd"); }
void AudioManage::PlayFryingPanEndSoundRes2() { PlaySound("Sounds/qd_waffle_complete"); }
void AudioManage::PlayFryingPanBurntSound() { PlaySound("Sounds/snd_qd_FryingPanBurnt"); }
void AudioManage::PlayPotBurntSound() { PlaySound("Sounds/qd_SeapotBurnt"); }
void AudioManage::PlayOrderFinishSound() { PlaySound("Sounds/snd_OrderFinish"); }
void AudioManage::PlayMachineFinishSound() { PlaySound("Sounds/qd_MachineEnd"); }
void AudioManage::PlayBeatEggSound() { PlaySound("Sounds/snd_qd_BeatEgg"); }
void AudioManage::PlayDrinkBeginSound(const std::string& clip) { PlaySound(clip); }
void AudioManage::PlayFryingPanBeginSound(const std::string& clip) { PlaySound(clip); }

void AudioManage::PlaySound(const std::string& clip) { requestedSounds_.push_back(clip); }
