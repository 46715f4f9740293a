/*
 * Makes a message bubble from its prefab, shows it for a time and reports taps and hiding through
 * callbacks. Both creators take the same path: Make instantiates, Init or InitMulti sets text and
 * callbacks, the transform is reset, and onLoadCb receives the finished bubble. Neither starts the
 * timer; that takes a call to OnShow. Hiding only deactivates the bubble, so it can be shown again
 * until Dispose destroys it.
 */
#include "social/MsgIndicatorController.h"

#include "core/language/I18nManager.h"
#include "core/util/UIUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "social/team/TeamUi.h"

REGISTER_COMPONENT(MsgIndicatorController);

MsgIndicatorController* MsgIndicatorController::Make(engine::Transform* parent) {
    engine::GameObject* go = engine::Prefabs::Instantiate(TemplatePath, parent);
    MsgIndicatorController* bubble = go ? go->GetComponent<MsgIndicatorController>() : nullptr;
    // A prefab without the component is destroyed again, so a failed call leaves no stray object
    // under parent.
    if (!bubble && go) engine::Destroy(go);
    return bubble;
}

MsgIndicatorController* MsgIndicatorController::Create(const std::string& msg, Callback onClickCb, Callback onHideCb,
                                                       const std::function<void(MsgIndicatorController*)>& onLoadCb,
                                                       engine::Transform* parent) {
    MsgIndicatorController* bubble = Make(parent);
    if (!bubble) return nullptr;
    bubble->Init(msg, std::move(onClickCb), std::move(onHideCb));
    // The reset comes before onLoadCb, so a position the callback sets is not undone by it.
    UIUtils::Reset(bubble->transform());
    if (onLoadCb) onLoadCb(bubble);
    return bubble;
}

MsgIndicatorController* MsgIndicatorController::CreateWithMulti(const std::string& msg, const I18nParams& dic_multi,
                                                                Callback onClickCb, Callback onHideCb,
                                                                const std::function<void(MsgIndicatorController*)>& onLoadCb,
                                                                engine::Transform* parent) {
    MsgIndicatorController* bubble = Make(parent);
    if (!bubble) return nullptr;
    bubble->InitMulti(msg, dic_multi, std::move(onClickCb), std::move(onHideCb));
    UIUtils::Reset(bubble->transform());
    if (onLoadCb) onLoadCb(bubble);
    return bubble;
}

void MsgIndicatorController::Awake() {
    rect_ = transform()->AsRect();
    txtMsg = TeamUi::H(TeamUi::Find<engine::Text>(transform(), "Msg"));
    btnClick = TeamUi::H(gameObject()->GetComponent<engine::Button>());
}

void MsgIndicatorController::Start() {
    if (!btnClick) return;
    engine::Handle<MsgIndicatorController> self(this);
    // The listener reads onClick at the tap, not now, so callbacks given to a later Init are the
    // ones that run. The handle turns the tap into nothing once the bubble is gone.
    btnClick->onClick.AddListener([self] {
        if (self && self->onClick) self->onClick();
    });
}

void MsgIndicatorController::Init(const std::string& msg, Callback onClickCb, Callback onHideCb) {
    TeamUi::SetText(txtMsg.get(), msg);
    onClick = std::move(onClickCb);
    onHide = std::move(onHideCb);
}

void MsgIndicatorController::InitMulti(const std::string& msg, const I18nParams& dic_multi, Callback onClickCb,
                                       Callback onHideCb) {
    if (txtMsg) I18nManager::BindLabel(txtMsg.get(), msg, dic_multi);
    onClick = std::move(onClickCb);
    onHide = std::move(onHideCb);
}

// Calling this on a visible bubble skips the activation but still schedules OnHide.
void MsgIndicatorController::OnShow(float time) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    engine::Handle<MsgIndicatorController> self(this);
    Invoke("OnHide", [self] { if (self) self->OnHide(); }, time);
}

void MsgIndicatorController::OnHide() {
    // The callback runs before the deactivation, so it still finds a visible bubble active. It
    // runs on each call, even when the bubble is already hidden.
    if (onHide) onHide();
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

// Does not go through OnHide, so onHide is not called.
void MsgIndicatorController::Dispose() { engine::Destroy(gameObject()); }

void MsgIndicatorController::SetRectTransform(float x, float y) {
    // Covers a call that comes before Awake has stored the rect.
    if (!rect_) rect_ = transform()->AsRect();
    if (rect_) rect_->SetAnchoredPosition({ x, y });
}
