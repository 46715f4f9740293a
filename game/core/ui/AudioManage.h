#pragma once
// The game's one sound player, reached through AudioManage::instance. Until the sound channels and
// the mixer arrive, a requested effect is only remembered (with its clip path) so callers and
// tests can see what would play.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

class AudioManage : public engine::Behaviour {
public:
    static inline engine::Handle<AudioManage> instance;

    void Awake() override;

    void PlayButtonClose();

    // Kitchen one-shots on the shared effect source.
    void PlayFoodClick();
    void PlayGetPlate();
    void PlayGetDrink();
    void PlayGetGlass();
    void PlaySoundTrash();
    void PlayDrinkEndSound();
    void PlayOvenBeginSound();
    void PlayOvenEndSound();
    void PlayOvenBurntSound();
    void PlayFryingPanEndSound();
    void PlayFryingPanEndSoundRes2();
    void PlayFryingPanBurntSound();
    void PlayPotBurntSound();
    void PlayOrderFinishSound();
    void PlayMachineFinishSound();
    void PlayBeatEggSound();
    void PlayDrinkBeginSound(const std::string& clip);
    void PlayFryingPanBeginSound(const std::string& clip);
    // Any clip by its resource path, once on the shared effect source.
    void PlayEffectClip(const std::string& clip) { PlaySound(clip); }

    const std::vector<std::string>& requestedSounds() const { return requestedSounds_; }

private:
    void PlaySound(const std::string& clip);
    std::vector<std::string> requestedSounds_;
};
