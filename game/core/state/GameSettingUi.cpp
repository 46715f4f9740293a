/*
 * Scales popups for tablet screens and fades in their backdrop; missing objects are skipped.
 */
#include "core/state/GameSettingUi.h"

#include "core/state/GameSetting.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

void GameSettingUi::CheckScene(engine::GameObject* content, engine::GameObject* backdrop) {
    if (!GameSetting::isSceneIPAD) return;
    if (backdrop) backdrop->transform()->SetLocalScale(engine::Vec3{1.2f, 1.2f, 0.f});
    if (content) content->transform()->SetLocalScale(engine::Vec3{0.85f, 0.85f, 0.f});
}

void GameSettingUi::setAlphaBlack(engine::GameObject* obj, float alpha) {
    engine::Image* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    // Set before the tween is made, so the fade starts from clear whatever alpha the image had.
    image->SetColorAlpha(0.f);
    // SetUpdate(true) keeps the fade running while the game's time scale is 0.
    engine::Tweens::Fade(image, alpha == 0.f ? 0.75f : alpha, 0.5f).SetUpdate(true);
}
