/*
 * Runs a popup's opening and closing motion and closes it from either of two buttons. Configure
 * stores the child paths, Awake turns the non-empty ones into handles, and Start subscribes the
 * buttons to Close. OnEnable plays the opening. Close ends by deactivating the object instead of
 * destroying it, so enabling it again replays the opening.
 */
#include "effects/UICupcakePopupEffectHandle.h"

#include <nlohmann/json.hpp>

#include "core/ui/AudioManage.h"
#include "effects/PopupMotion.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(UICupcakePopupEffectHandle);
REGISTER_COMPONENT(UICupcakeBtnHandle);
REGISTER_COMPONENT(UITermsOfUseHandle);

bool UICupcakePopupEffectHandle::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"imgBlack", "btnClose", "btnOK"}, error) &&
           engine::ReadProp(props, "imgBlack", blackPath_, error) && engine::ReadProp(props, "btnClose", closePath_, error) &&
           engine::ReadProp(props, "btnOK", okPath_, error);
}

void UICupcakePopupEffectHandle::Awake() {
    if (!blackPath_.empty()) imgBlack = engine::Handle<engine::Image>(Require<engine::Image>(blackPath_));
    if (!closePath_.empty()) btnClose = engine::Handle<engine::GameObject>(RequireChild(closePath_));
    if (!okPath_.empty()) btnOK = engine::Handle<engine::GameObject>(RequireChild(okPath_));
}

void UICupcakePopupEffectHandle::OnEnable() { PopupMotion::Open(gameObject(), imgBlack.get()); }

void UICupcakePopupEffectHandle::Start() {
    auto self = engine::Handle<UICupcakePopupEffectHandle>(this);
    // A handle that was never bound, or a child without a Button, is skipped.
    for (const auto& button : {btnClose, btnOK})
        if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr)
            b->onClick.AddListener([self] {
                if (self) self->Close();
            });
}

void UICupcakePopupEffectHandle::Close() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    auto self = engine::Handle<UICupcakePopupEffectHandle>(this);
    PopupMotion::Close(gameObject(), [self] {
        // The popup can be gone by the time the motion ends, so the handle is tested before use.
        if (!self) return;
        // The backdrop stays until the motion has ended.
        if (self->imgBlack) self->imgBlack->gameObject()->SetActive(false);
        self->gameObject()->SetActive(false);
    });
}
