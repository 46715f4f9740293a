/*
 * Builds one social tip from a prefab: checks the template, instantiates it, shifts it by the
 * margins, fills and sizes its label, then runs the caller's callback. A missing template or
 * failed instantiation returns null without calling onInit.
 */
#include "social/TipText.h"

#include "core/language/I18nExtension.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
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
    engine::GameObject* tip = engine::Prefabs::Instantiate(path);
    if (!tip) return nullptr;
    tip->transform()->SetPosition(engine::Vec3{worldPoint.x + marginPosX, worldPoint.y + marginPosY, worldPoint.z});
    if (auto* label = tip->GetComponentInChildren<engine::Text>()) {
        // Without parameters the key itself goes to the label helper. With them the translation is
        // fetched here and they follow after a space: "Need" and "5" give "Need 5".
        if (textParams.empty()) I18nExtension::SetTextI18n(label, keyMulti);
        else label->SetText(engine::Localization::GetTranslation(keyMulti) + " " + textParams);
        if (auto* rect = label->gameObject()->rectTransform()) {
            // Negative sizes are skipped per axis, while 0 counts as a real size and is applied.
            if (textWidth >= 0) rect->sizeDelta.x = textWidth;
            if (textHeight >= 0) rect->sizeDelta.y = textHeight;
        }
    }
    (void)direction;
    (void)onEnd;  // the tip's own template behaviour ends it; nothing here outlives the call
    // Runs last, so the callback finds the tip already placed and its label filled.
    if (onInit) onInit();
    return tip;
}
