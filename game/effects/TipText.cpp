/*
 * Spawns a tip from a template, fills its label with translated text and slides that label while
 * the tip lives. Both creators place and size the tip first, then hand it to Drift, which takes
 * the label's position at that moment as its starting point and owns the tip's end. Nothing is
 * kept between calls, so several tips can be alive at once, each ended by its own tween.
 */
#include "effects/TipText.h"

#include "core/language/I18nExtension.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

engine::GameObject* TipText::CreateSocialError(engine::Vec3 worldPoint, TipDirection direction,
                                               const std::string& keyMulti, std::function<void()> onInit,
                                               std::function<void()> onEnd, const std::string& textParams,
                                               float textWidth, float textHeight, float marginPosX,
                                               float marginPosY) {
    constexpr const char* path = "Prefab/Social/UITipsSocial";
    if (!engine::Prefabs::Exists(path)) {
        engine::Log::Warning(std::string("TipText: no template ") + path + " for the tip '" + keyMulti + "'");
        return nullptr;
    }
    // On the front screen canvas: outside every canvas a tip is never drawn.
    engine::Canvas* front = nullptr;
    // The last root canvas in the sorted order wins: with roots A then B, the tip goes under B.
    // Without a root canvas `front` stays null and the tip gets no parent.
    for (engine::Canvas* canvas : engine::Canvas::SortedCanvases())
        if (canvas->isRootCanvas()) front = canvas;
    engine::GameObject* tip = engine::Prefabs::Instantiate(path, front ? front->transform() : nullptr);
    if (!tip) return nullptr;
    tip->transform()->SetAsLastSibling();
    tip->transform()->SetPosition(engine::Vec3{worldPoint.x + marginPosX, worldPoint.y + marginPosY, worldPoint.z});
    if (auto* label = tip->GetComponentInChildren<engine::Text>()) {
        // Parameters are joined to the translation with one space: "Missing" and "3" give "Missing
        // 3".
        if (textParams.empty()) I18nExtension::SetTextI18n(label, keyMulti);
        else label->SetText(engine::Localization::GetTranslation(keyMulti) + " " + textParams);
        if (auto* rect = label->gameObject()->rectTransform()) {
            // A negative size keeps the template's; 0 is applied as a real size.
            if (textWidth >= 0) rect->SetSizeDeltaX(textWidth);
            if (textHeight >= 0) rect->SetSizeDeltaY(textHeight);
        }
    }
    // Runs before Drift reads the label's position, so a label moved by `onInit` drifts from its
    // new place.
    if (onInit) onInit();
    Drift(tip, direction, std::move(onEnd));
    return tip;
}

engine::GameObject* TipText::Create(engine::Transform* anchor, TipDirection direction, const std::string& keyMulti,
                                    std::function<void()> /*onStart*/, std::function<void()> onEnd,
                                    const I18nParams& params, float width, float height, float marginPosX,
                                    float marginPosY) {
    constexpr const char* path = "Prefab/Social/UITips";
    if (!engine::Prefabs::Exists(path)) return nullptr;
    // If no "Canvas" is found either, the anchor stays null and the tip is created without a
    // parent.
    if (!anchor)
        if (engine::GameObject* canvas = engine::GameObject::Find("Canvas")) anchor = canvas->transform();
    engine::GameObject* tip = engine::Prefabs::Instantiate(path, anchor);
    if (!tip) return nullptr;
    engine::Transform* t = tip->transform();
    t->SetLocalScale({1, 1, 1});
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalPosition({0, 0, 0});
    const engine::Vec3 world = t->position();
    t->SetLocalPosition({world.x + marginPosX, world.y + marginPosY, 0});
    if (engine::Text* label = tip->GetComponentInChildren<engine::Text>()) {
        I18nExtension::SetTextI18n(label, keyMulti, params);
        if (engine::RectTransform* rect = label->gameObject()->rectTransform()) {
            if (width != -1) rect->SetSizeDeltaX(width);
            if (height != -1) rect->SetSizeDeltaY(height);
        }
    }
    Drift(tip, direction, std::move(onEnd));
    return tip;
}

void TipText::Drift(engine::GameObject* tip, TipDirection direction, std::function<void()> onEnd) {
    engine::Text* label = tip->GetComponentInChildren<engine::Text>();
    engine::RectTransform* rect = label ? label->gameObject()->rectTransform() : nullptr;
    engine::Handle<engine::GameObject> self(tip);
    // `onEnd` runs while the tip still exists. The handle is tested afterwards because the
    // callback may have destroyed the tip itself.
    auto end = [self, onEnd = std::move(onEnd)] {
        if (onEnd) onEnd();
        if (self) engine::Destroy(self.get());
    };
    // Without a label there is nothing to move, but the tip still lives `timeTween` seconds and
    // still ends through the same callback.
    if (!rect) {
        engine::Tweens::DelayedCall(timeTween, end).SetTarget(tip);
        return;
    }
    // Only the label moves, not the tip's root. From (10, 5), Up ends at (10, 45) and Right at
    // (50, 5); the default case is left.
    engine::Vec2 to = rect->anchoredPosition();
    switch (direction) {
        case TipDirection::Up: to.y += deltaPos; break;
        case TipDirection::Down: to.y -= deltaPos; break;
        case TipDirection::Right: to.x += deltaPos; break;
        default: to.x -= deltaPos; break;
    }
    engine::Tweens::AnchorPos(rect, to, timeTween).SetTarget(tip).OnComplete(end);
}
