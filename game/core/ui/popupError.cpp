/*
 * Wires the error popup's buttons and backdrop, and makes closing final. A button only switches
 * the object off; OnDisable then plays the sound and destroys it, so a closed popup cannot be
 * shown again and a new one is needed.
 */
#include "core/ui/popupError.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(popupError);

void popupError::Awake() {
    if (!imgBlack && !imgBlackPath_.empty()) imgBlack = engine::Handle<engine::Image>(Require<engine::Image>(imgBlackPath_));
    // Either button closes it; going inactive removes it.
    for (const char* path : {"Main/BtnClose", "Main/BtnOk"}) {
        engine::Transform* t = transform()->Find(path);
        auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
        // A layout may lack either button; the other is still wired.
        if (!button) continue;
        engine::Handle<engine::GameObject> self(gameObject());
        // The handle is tested because the listener may outlive the popup object.
        button->onClick.AddListener([self] { if (self) self->SetActive(false); });
    }
}

void popupError::OnEnable() {
    // Stays null when no backdrop was configured, and both calls below receive that null.
    engine::GameObject* backdrop = imgBlack ? imgBlack->gameObject() : nullptr;
    GameSetting::CheckScene(gameObject(), backdrop);
    GameSetting::setAlphaBlack(backdrop, 0.f);
}

void popupError::OnDisable() {
    // Runs on whatever switches the popup off, not just its buttons; the sound is skipped when no
    // AudioManage exists.
    if (AudioManage::instance) AudioManage::instance->PlayButtonClose();
    engine::Destroy(gameObject());
}

bool popupError::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"imgBlack"}, error)) return false;
    if (props.contains("imgBlack")) {
        if (!props["imgBlack"].is_string()) {
            error = "imgBlack must be the path of a child";
            return false;
        }
        imgBlackPath_ = props["imgBlack"].get<std::string>();
    }
    return true;
}
