#include "core/state/GameSettingKitchen.h"

#include <iterator>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ManageSoundBase.h"

namespace {

// The bodies of GameSettingKitchen, which reach the kitchen's clocks and sounds; installed below.
struct GameSettingKitchenBodies final : GameSettingKitchen, GameSettingKitchenOps {
    void UsingBoostCook() override;
    void StopSoundClock() override;
    void PlaySoundClock() override;
    void AnimFood(engine::GameObject* imgFood, float ValueAnim) override;
};

}  // namespace

void GameSettingKitchenBodies::UsingBoostCook() {
    for (ClockBase* clock : engine::FindObjectsOfType<ClockBase>(false))
        if (clock->gameObject()->activeInHierarchy()) clock->OnUsingBoostCookfast();
}

namespace {
bool AnySoundManager() {
    return ManageSoundJuice::Instance || ManageSoundPan1::Instance || ManageSoundPan2::Instance || ManageSoundPan3::Instance ||
           ManageSoundPan4::Instance;
}
}  // namespace

// Only the kitchen's own group: the sound effects' level is the player's setting alone.
void GameSettingKitchenBodies::StopSoundClock() {
    if (!AnySoundManager()) return;
    ManageSoundBase::EnsureMixerGroup();
    engine::AudioMixer::Main().SetFloat(ManageSoundBase::MixerVolume, -80.f);
}

// Also before the next kitchen's sounds exist: a level must not start with the last one's silence.
void GameSettingKitchenBodies::PlaySoundClock() {
    ManageSoundBase::EnsureMixerGroup();
    engine::AudioMixer::Main().SetFloat(ManageSoundBase::MixerVolume, 0.f);
}

namespace {
struct BounceStep {
    float x, y;      // the target scale before the strength is applied
    float portion;   // of timeRoi
    engine::Tween* member;
};

const BounceStep kBounce[] = {
    {1.07f, 0.80189f, 0.25f, &GameSetting::tween1}, {0.9682f, 1.097f, 0.2f, &GameSetting::tween2},
    {1.032f, 0.9594f, 0.2f, &GameSetting::tween3},  {1.008f, 0.996f, 0.2f, &GameSetting::tween4},
    {0.989f, 1.0135f, 0.2f, &GameSetting::tween5},  {1.f, 1.f, 0.2f, &GameSetting::tween6},
};

void RunBounceStep(engine::Handle<engine::Transform> dish, size_t index, float strength, engine::Vec3 rest) {
    engine::Transform* t = dish.get();
    if (!t) return;
    if (index == std::size(kBounce)) {
        if (engine::RectTransform* rect = t->AsRect()) rect->SetPivot({0.5f, 0.5f});
        t->SetLocalPosition(rest);
        return;
    }
    const BounceStep& step = kBounce[index];
    // The last step settles on the plain scale whatever the strength.
    const float v = index + 1 == std::size(kBounce) ? 0.f : strength;
    const engine::Vec3 to{step.x + v, step.y - v, t->localScale().z};
    *step.member = engine::Tweens::Scale(t, to, GameSetting::timeRoi * step.portion)
                       .OnComplete([dish, index, strength, rest] { RunBounceStep(dish, index + 1, strength, rest); });
}
}  // namespace

void GameSettingKitchenBodies::AnimFood(engine::GameObject* imgFood, float ValueAnim) {
    if (!imgFood) return;
    GameSetting::CompleteTween();
    engine::Transform* t = imgFood->transform();
    engine::RectTransform* rect = t->AsRect();
    if (rect) rect->SetPivot({0.5f, 0.5f});
    engine::Tweens::Kill(t);
    GameSetting::timeRoi = 0.3f;
    // Stand the dish on its bottom edge so it squashes into the plate rather than around its middle.
    const float height = rect ? rect->size().y : 0.f;
    const engine::Vec3 rest = t->localPosition();
    if (rect) rect->SetPivot({0.5f, 0.f});
    t->SetLocalPosition({rest.x, rest.y - height * 0.5f, 0.f});
    RunBounceStep(engine::Handle<engine::Transform>(t), 0, ValueAnim, rest);
}

namespace {

GameSettingKitchenBodies bodies;
const bool installedGameSettingKitchenBodies = (Required<GameSettingKitchenOps>::Install(&bodies), true);

}  // namespace
