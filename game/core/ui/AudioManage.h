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

    const std::vector<std::string>& requestedSounds() const { return requestedSounds_; }

private:
    void PlaySound(const std::string& clip);
    std::vector<std::string> requestedSounds_;
};
