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

void AudioManage::PlaySound(const std::string& clip) { requestedSounds_.push_back(clip); }
