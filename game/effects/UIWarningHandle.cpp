#include "effects/UIWarningHandle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(UIWarningHandle);

void UIWarningHandle::ShowWarning(int type, engine::GameObject* objPos, const std::string& strContent,
                                  engine::Vec3 endPos, float timeHide) {
    if (showing_) return;
    showing_ = true;
    idType = type;
    if (engine::Transform* label = transform()->Find("Content"))
        if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->SetText(strContent);
    if (objPos && !objPos->IsDestroyed()) transform()->SetPosition(objPos->transform()->position());
    transform()->SetLocalScale({0.5f, 0.5f, 1.f});
    engine::Tweens::Scale(transform(), 1.f, 0.3f).SetUpdate(true).SetTarget(gameObject());
    engine::Tweens::Move(transform(), endPos, 0.3f).SetUpdate(true).SetTarget(gameObject());
    // The bubble is made for this one warning, so hiding it removes it.
    Invoke("Hide", [this] {
        showing_ = false;
        engine::Destroy(gameObject());
    }, std::max(0.f, timeHide));
}
