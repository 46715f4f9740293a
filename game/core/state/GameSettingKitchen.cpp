#include "core/state/GameSettingKitchen.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ManageSoundBase.h"

void GameSettingKitchen::UsingBoostCook() {
    for (ClockBase* clock : engine::FindObjectsOfType<ClockBase>(false))
        if (clock->gameObject()->activeInHierarchy()) clock->OnUsingBoostCookfast();
}

namespace {
bool AnySoundManager() {
    return ManageSoundJuice::Instance || ManageSoundPan1::Instance || ManageSoundPan2::Instance || ManageSoundPan3::Instance ||
           ManageSoundPan4::Instance;
}
}  // namespace

void GameSettingKitchen::StopSoundClock() {
    if (AnySoundManager()) engine::AudioMixer::Main().SetFloat("SoundVol", -80.f);
}

void GameSettingKitchen::PlaySoundClock() {
    if (AnySoundManager()) engine::AudioMixer::Main().SetFloat("SoundVol", 0.f);
}

void GameSettingKitchen::AnimFood(engine::GameObject* imgFood, float ValueAnim) {
    if (!imgFood) return;
    engine::Transform* t = imgFood->transform();
    engine::Tweens::Complete(t);
    const engine::Vec3 normal = t->localScale();
    const float step = 0.3f / 4.f;
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, engine::Vec3{1.07f + ValueAnim, 0.80189f - ValueAnim, 1.f}, step))
        .Append(engine::Tweens::Scale(t, normal, step))
        .Append(engine::Tweens::Scale(t, engine::Vec3{1.07f + ValueAnim, 0.80189f - ValueAnim, 1.f}, step))
        .Append(engine::Tweens::Scale(t, normal, step))
        .OnComplete([h = engine::Handle<engine::GameObject>(imgFood), normal] {
            if (h) h->transform()->SetLocalScale(normal);
        })
        .SetTarget(t);
}
