/*
 * Gives core code one place to ask for reward visuals and small interface animations. Colours,
 * sizes, target positions, coin and gem updates and icon changes are passed unchanged to the
 * installed GameSettingPresentationOps, which must be in place before the first call. The
 * remaining methods run here on engine tweens: one finishes the six shared tweens of GameSetting,
 * one pulses an item and one fades out an image.
 */
#include "core/state/GameSettingPresentation.h"

#include "core/state/GameSetting.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

GameSettingPresentation::FlyColors GameSettingPresentation::GetColor(REWARD_TYPE type) {
    return Required<GameSettingPresentationOps>::Get().GetColor(type);
}
engine::Vec2 GameSettingPresentation::GetSize(REWARD_TYPE type, engine::GameObject* fallback) {
    return Required<GameSettingPresentationOps>::Get().GetSize(type, fallback);
}
engine::Vec3 GameSettingPresentation::GetPosEnd(REWARD_TYPE type) {
    return Required<GameSettingPresentationOps>::Get().GetPosEnd(type);
}
void GameSettingPresentation::UpdateCoinGemEffect(std::string_view typeTracking, std::string_view description,
                                                  int coins, int gems, bool refresh) {
    Required<GameSettingPresentationOps>::Get().UpdateCoinGemEffect(typeTracking, description, coins, gems, refresh);
}
void GameSettingPresentation::AddReward(int type, int amount, std::string_view text) {
    Required<GameSettingPresentationOps>::Get().AddReward(type, amount, text);
}
void GameSettingPresentation::ChangeUICoin(engine::Image* image) {
    Required<GameSettingPresentationOps>::Get().ChangeUICoin(image);
}
void GameSettingPresentation::changeUISSP(engine::Image* image) {
    Required<GameSettingPresentationOps>::Get().changeUISSP(image);
}

void GameSettingPresentation::CompleteTween() {
    // Works through pointers so that the shared tweens themselves are finished, not copies. A
    // seventh shared tween would have to be added to this list.
    for (engine::Tween* tween : {&GameSetting::tween1, &GameSetting::tween2, &GameSetting::tween3, &GameSetting::tween4,
                                 &GameSetting::tween5, &GameSetting::tween6})
        if (tween->IsActive()) tween->Complete();
}

// Plays a short pulse that ends on the scale it started from. With a resting scale of 2 it passes
// through 2.1, 1.98 and 2.05 back to 2, in four steps of 0.08, 0.32 in all.
void GameSettingPresentation::ScaleFood(engine::GameObject* obj) {
    if (!obj) return;
    engine::Transform* t = obj->transform();
    // A pulse still running would be taken for the resting scale, and rapid taps would leave the
    // item enlarged; finishing it first brings the scale back to rest.
    engine::Tweens::Complete(t);
    const engine::Vec3 s = t->localScale();
    constexpr float step = 0.08f;
    // SetTarget at the end ties the sequence to the transform, which is how the Complete call
    // above finds it on the next tap. Each factor applies to the resting scale s, not to the
    // previous step, so the factors do not multiply up.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, s * 1.05f, step))
        .Append(engine::Tweens::Scale(t, s * 0.99f, step))
        .Append(engine::Tweens::Scale(t, s * 1.025f, step))
        .Append(engine::Tweens::Scale(t, s, step))
        .SetTarget(t);
}

// The second argument is unnamed and ignored: the fade takes 0.2 whatever the caller passes.
void GameSettingPresentation::HideBlack(engine::GameObject* obj, float) {
    // A null object and an object without an Image end the same way, with nothing done.
    engine::Image* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    // Only the image's alpha is faded; the object is neither deactivated nor destroyed here.
    engine::Tweens::Fade(image, 0.f, 0.2f).SetUpdate(true);
}
