/*
 * Drives a popup with a close button and a button that opens a web link. Configure stores the
 * paths and the link, Awake binds the children, and Start subscribes the two buttons to their
 * click methods. Each enabling recentres the popup and plays its opening again, which is what lets
 * one instance be closed and shown repeatedly.
 */
#include "effects/UIMoreGameHandle.h"

#include <nlohmann/json.hpp>

#include "core/ui/AudioManage.h"
#include "effects/PopupMotion.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(UIMoreGameHandle);

namespace {
// Takes a pointer to the sound method, so the test for a missing AudioManage stands in one place;
// without an instance the click is silent.
void Play(void (AudioManage::*sound)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*sound)();
}
}  // namespace

bool UIMoreGameHandle::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"btnClose", "btnPlayNow", "imgBlack", "storeLink"}, error) &&
           engine::ReadProp(props, "btnClose", closePath_, error) && engine::ReadProp(props, "btnPlayNow", playPath_, error) &&
           engine::ReadProp(props, "imgBlack", blackPath_, error) && engine::ReadProp(props, "storeLink", storeLink, error);
}

void UIMoreGameHandle::Awake() {
    if (!closePath_.empty()) btnClose = engine::Handle<engine::GameObject>(RequireChild(closePath_));
    if (!playPath_.empty()) btnPlayNow = engine::Handle<engine::GameObject>(RequireChild(playPath_));
    if (!blackPath_.empty()) imgBlack = engine::Handle<engine::Image>(Require<engine::Image>(blackPath_));
}

void UIMoreGameHandle::OnEnable() {
    // The position is reset before the motion starts, on every enabling, so a popup placed
    // elsewhere in its template still opens at its parent's origin.
    transform()->SetLocalPosition(engine::Vec3::Zero());
    PopupMotion::Open(gameObject(), imgBlack.get());
}

void UIMoreGameHandle::Start() {
    auto self = engine::Handle<UIMoreGameHandle>(this);
    // A button that was not configured, or a child without a Button, gets no listener.
    if (auto* b = btnClose ? btnClose->GetComponent<engine::Button>() : nullptr)
        b->onClick.AddListener([self] {
            if (self) self->OnClickClose();
        });
    if (auto* b = btnPlayNow ? btnPlayNow->GetComponent<engine::Button>() : nullptr)
        b->onClick.AddListener([self] {
            if (self) self->OnClickPlayNow();
        });
}

void UIMoreGameHandle::OnClickClose() {
    Play(&AudioManage::PlayButtonClose);
    // The backdrop goes at once, while the panel is still playing its closing motion.
    if (imgBlack) imgBlack->gameObject()->SetActive(false);
    auto self = engine::Handle<UIMoreGameHandle>(this);
    // Kept, not destroyed: the map shows it again later.
    PopupMotion::Close(gameObject(), [self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

void UIMoreGameHandle::OnClickPlayNow() {
    Play(&AudioManage::PlayButtonNormalClick);
    // The popup is left open; only the close button hides it.
    engine::UrlOpener::OpenURL(storeLink);
}
