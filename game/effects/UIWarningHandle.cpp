/*
 * Shows a message bubble once and then removes it. ShowWarning lays the bubble out, places it near
 * the given object and starts a growing and a gliding tween together; when the glide ends, a timer
 * leads to Hide, which the optional button can also call. Hide deactivates the object, and Delete
 * destroys it half a second later. The flags showing_ and completeShow keep a second ShowWarning
 * from restarting a bubble in use.
 */
#include "effects/UIWarningHandle.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "effects/TextStyle.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(UIWarningHandle);

bool UIWarningHandle::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"objMain", "objText", "imgBg", "txtContent", "btnHide"}, error) &&
           engine::ReadProp(props, "objMain", objMainPath_, error) && engine::ReadProp(props, "objText", objTextPath_, error) &&
           engine::ReadProp(props, "imgBg", imgBgPath_, error) &&
           engine::ReadProp(props, "txtContent", txtContentPath_, error) &&
           engine::ReadProp(props, "btnHide", btnHidePath_, error);
}

void UIWarningHandle::Awake() {
    if (!objMainPath_.empty()) objMain = engine::Handle<engine::GameObject>(RequireChild(objMainPath_));
    if (!objTextPath_.empty()) objText = engine::Handle<engine::GameObject>(RequireChild(objTextPath_));
    if (!imgBgPath_.empty()) imgBg = engine::Handle<engine::Image>(Require<engine::Image>(imgBgPath_));
    if (!txtContentPath_.empty()) txtContent = engine::Handle<TextStyle>(Require<TextStyle>(txtContentPath_));
    if (!btnHidePath_.empty()) btnHide = engine::Handle<engine::GameObject>(RequireChild(btnHidePath_));
    if (auto* button = btnHide ? btnHide->GetComponent<engine::Button>() : nullptr) {
        auto self = engine::Handle<UIWarningHandle>(this);
        // The returned id is kept so that OnDestroy can remove exactly this listener.
        hideListener_ = button->onClick.AddListener([self] {
            if (self) self->Hide();
        });
    }
}

void UIWarningHandle::OnDestroy() {
    SceneSingleton::OnDestroy();
    // An id of 0 means that no listener was added.
    if (auto* button = btnHide ? btnHide->GetComponent<engine::Button>() : nullptr)
        if (hideListener_) button->onClick.RemoveListener(hideListener_);
}

// Types 1 and 2 share a body scale of 0.6. Type 2 flips the picture vertically and moves the text
// from 11.5 to -11.5 to match. Type 3 is type 1 with a body scale of 0.8.
void UIWarningHandle::SetUI(int type) {
    struct Layout {
        float body;
        engine::Vec3 picture, text;
    };
    // Left without values on purpose of the switch: the default case returns before anything reads
    // it.
    Layout layout;
    switch (type) {
        case 1: layout = {0.6f, {1, 1, 1}, {0, 11.5f, 0}}; break;
        case 2: layout = {0.6f, {1, -1, 1}, {0, -11.5f, 0}}; break;
        case 3: layout = {0.8f, {1, 1, 1}, {0, 11.5f, 0}}; break;
        default: return;  // the template's own layout
    }
    if (objMain) objMain->transform()->SetLocalScale({layout.body, layout.body, layout.body});
    if (imgBg) imgBg->transform()->SetLocalScale(layout.picture);
    if (objText) objText->transform()->SetLocalPosition(layout.text);
}

void UIWarningHandle::ShowWarning(int type, engine::GameObject* objPos, const std::string& strContent,
                                  engine::Vec3 endPos, float timeHide) {
    // showing_ covers the time from the call until Hide; completeShow is set when the glide ends
    // and is not cleared here, so a bubble that was fully shown does not open again.
    if (completeShow || showing_) return;
    showing_ = true;
    idType = type;
    SetUI(type);
    engine::Transform* t = transform();
    t->SetLocalScale(engine::Vec3::Zero());
    if (txtContent) txtContent->ChangeContent(strContent);
    // Only the object's x survives, since the next statement replaces y and z. For an endPos.y of
    // 120 the glide starts at 70, for -120 it starts at -70. Without a live object the bubble
    // keeps its own x.
    if (objPos && !objPos->IsDestroyed()) t->SetPosition(objPos->transform()->position());
    // It starts 50 units short of its spot, on the side of the object.
    t->SetLocalPosition({t->localPosition().x, endPos.y > 0 ? endPos.y - 50 : endPos.y + 50, 0});
    engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.3f).SetEase(engine::Ease::OutBack).SetTarget(gameObject());
    auto self = engine::Handle<UIWarningHandle>(this);
    // A negative time counts as zero. The wait begins when the glide ends, so a timeHide of 2
    // hides the bubble about 2.3 seconds after the call.
    const float wait = std::max(0.f, timeHide);
    engine::Tweens::LocalMove(t, endPos, 0.3f).SetEase(engine::Ease::OutBack).SetTarget(gameObject()).OnComplete([self, wait] {
        if (!self) return;
        self->completeShow = true;
        self->Invoke("Hide", [p = self.get()] { p->Hide(); }, wait);
    });
}

void UIWarningHandle::Hide() {
    showing_ = false;
    gameObject()->SetActive(false);
    // Invokes stop with the object, so the removal is timed by a tween that outlives the deactivation.
    auto self = engine::Handle<UIWarningHandle>(this);
    // The tween is given no target, unlike those in ShowWarning, so it is not tied to the object
    // that was just deactivated.
    engine::Tweens::DelayedCall(0.5f, [self] {
        if (self) self->Delete();
    });
}

void UIWarningHandle::Delete() {
    // Hide can run twice, from the button and from the timer, and each run schedules a removal;
    // this test lets only the first one destroy the object.
    if (!gameObject()->IsDestroyed()) engine::Destroy(gameObject());
}
