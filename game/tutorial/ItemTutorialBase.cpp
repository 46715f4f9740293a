#include "tutorial/ItemTutorialBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/ui/Text.h"
#include "events/SeasonPassManager.h"

REGISTER_COMPONENT(PositionTarget);
REGISTER_COMPONENT(ConversationTutorial);

void ItemTutorialBase::OnTutorial(engine::Vec3, const std::any&, std::function<void()> fn) {
    if (panel) panel->SetActive(true);
    callback = std::move(fn);
    last_tutorial_step_load_time = engine::Time::time;
}

void ItemTutorialBase::SetSize(float width, float height) {
    if (!panel) return;
    if (auto* rt = panel->transform()->As<engine::RectTransform>()) rt->SetSize({width, height});
}

bool ItemTutorialBase::AcceptsTap() const {
    return callback && engine::Time::time - last_tutorial_step_load_time >= click_delay;
}

void ItemTutorialBase::OnClick() {
    if (!AcceptsTap()) return;
    // A copy: the callback usually replaces itself.
    std::function<void()> run = callback;
    run();
}

void ItemTutorialBase::OnClear() {
    if (panel) {
        panel->transform()->SetLocalPosition(panelHome);
        panel->SetActive(false);
    }
    callback = nullptr;
}

// ---------------------------------------------------------------- pointer slot

void PositionTarget::Awake() {
    if (engine::Transform* focus = transform()->Find("Focus")) GroupFocus = engine::Handle<engine::Transform>(focus);
    else ReportBindingFailure("PositionTarget: no Focus below " + gameObject()->name());
    // The hand's picture sits inside its focus group, off the anchor so the fingertip is on it.
    engine::Transform* p = transform()->Find("Panel");
    if (!p && GroupFocus) p = GroupFocus->Find("Panel");
    if (p) {
        panel = engine::Handle<engine::GameObject>(p->gameObject());
        panelHome = p->localPosition();
    }
    if (engine::Transform* image = fit_ != Fit::None && GroupFocus ? GroupFocus->Find("Image") : nullptr)
        if (auto* rt = image->As<engine::RectTransform>()) {
            fitImage_ = engine::Handle<engine::RectTransform>(rt);
            fitHome_ = rt->sizeDelta();
        }
}

bool PositionTarget::Configure(const engine::Json& props, std::string& error) {
    std::string fit;
    if (!engine::CheckKnownKeys(props, {"fit"}, error) || !engine::ReadProp(props, "fit", fit, error)) return false;
    if (fit == "round") fit_ = Fit::Round;
    else if (fit == "frame") fit_ = Fit::Frame;
    else if (!fit.empty()) {
        error = "\"fit\" must be \"round\" or \"frame\"";
        return false;
    }
    return true;
}

void PositionTarget::OnTutorial(engine::Vec3 scale, const std::any& data, std::function<void()>) {
    if (panel) {
        panel->transform()->SetLocalPosition(panelHome);
        panel->transform()->SetLocalScale({1, 1, 1});
    }
    // A flat scale would make the slot's transform impossible to invert for taps.
    transform()->SetLocalScale({scale.x, scale.y, 1.f});
    if (const PosTarget* target = std::any_cast<PosTarget>(&data)) SetPositionTarget(*target);
}

bool PositionTarget::SetPositionTarget(PosTarget posTarget) {
    ++placements_;
    placed = posTarget;
    engine::Vec3 where{};
    targetObject = {};
    onObject = false;
    if (LocalTarget(posTarget, where)) {
        found = true;
        if (GroupFocus) GroupFocus->SetLocalPosition(where);
        return true;
    }
    targetObject = engine::Handle<engine::GameObject>(TargetObject(posTarget));
    onObject = static_cast<bool>(targetObject);
    found = FindTarget(posTarget, where);
    // A screen object is aimed at by the middle of what it draws, wherever its pivot stands.
    if (engine::RectTransform* box = found && onObject ? targetObject->rectTransform() : nullptr)
        if (const engine::Rect r = box->WorldRect(); r.width > 0 && r.height > 0) where = {r.center().x, r.center().y, where.z};
    if (found && GroupFocus) GroupFocus->SetPosition({where.x, where.y, GroupFocus->position().z});
    FitToTarget();
    return found;
}

void PositionTarget::FitToTarget() {
    engine::RectTransform* image = fitImage_.get();
    if (!image) return;
    image->SetSizeDelta(fitHome_);
    engine::RectTransform* box = found && onObject && targetObject ? targetObject->rectTransform() : nullptr;
    // A frame scaled past 4 marks a whole area of the screen, not one object.
    if (!box || std::abs(transform()->localScale().x) > 4) return;
    const engine::Vec3 scale = image->lossyScale();
    if (std::abs(scale.x) < 1e-4f || std::abs(scale.y) < 1e-4f) return;  // a slot shrunk to nothing cuts no hole
    constexpr float Margin = 12.f;  // room around the object, in the picture's own units
    // An object still popping in (its own scale below 1) is taken in at the size it comes to rest at.
    const engine::Rect r = box->WorldRect();
    const engine::Vec3 own = box->localScale();
    const float restX = std::abs(own.x) > 1e-4f ? std::max(1.f, 1.f / std::abs(own.x)) : 1.f;
    const float restY = std::abs(own.y) > 1e-4f ? std::max(1.f, 1.f / std::abs(own.y)) : 1.f;
    const float w = r.width * restX / std::abs(scale.x) + 2 * Margin, h = r.height * restY / std::abs(scale.y) + 2 * Margin;
    if (fit_ == Fit::Frame) {
        image->SetSizeDelta({w, h});
        return;
    }
    // A ring through the object's corners, never smaller than the template's.
    const float across = std::hypot(w, h);
    image->SetSizeDelta({std::max(fitHome_.x, across), std::max(fitHome_.y, across)});
}

bool PositionTarget::LocalTarget(PosTarget posTarget, engine::Vec3& out) {
    // The season pass lays its rows out differently for its first season.
    const bool firstPass = SeasonPassManager::IDSeasonPass() == 1;
    switch (posTarget) {
        case PosTarget::freeSSP: out = firstPass ? engine::Vec3{-484, -231, 0} : engine::Vec3{-484, 77, 0}; return true;
        case PosTarget::lockSSP: out = firstPass ? engine::Vec3{50, -13, 0} : engine::Vec3{50, -210, 0}; return true;
        default: return false;
    }
}

// ---------------------------------------------------------------- speech bubble

void ConversationTutorial::Awake() {
    if (engine::Transform* p = transform()->Find("Panel")) panel = engine::Handle<engine::GameObject>(p->gameObject());
    if (engine::Transform* g = transform()->Find("Panel/GroupText")) {
        GroupText = engine::Handle<engine::GameObject>(g->gameObject());
        if (engine::Transform* t = g->Find("Text")) txtTutorial = engine::Handle<engine::Text>(t->gameObject()->GetComponent<engine::Text>());
    }
    if (engine::Transform* t = transform()->Find("Panel/TapToContinue")) tapToContinue = engine::Handle<engine::GameObject>(t->gameObject());
    if (!panel || !txtTutorial) ReportBindingFailure("ConversationTutorial: the bubble lacks Panel/GroupText/Text");
}

void ConversationTutorial::OnTutorial(engine::Vec3 position, const std::any& data, std::function<void()> fn) {
    ItemTutorialBase::OnTutorial(position, data, std::move(fn));
    requestedPosition = position;
    transform()->SetLocalPosition(position);
}

void ConversationTutorial::OnConversation(const std::string& text, float dir, bool show) {
    // A mirrored bubble keeps its text reading the right way.
    if (panel) panel->transform()->SetLocalScale({dir, 1, 1});
    if (GroupText) GroupText->transform()->SetLocalScale({dir, 1, 1});
    if (txtTutorial) txtTutorial->SetText(text);
    if (tapToContinue) tapToContinue->SetActive(show);
}

void ConversationTutorial::OnClear() {
    if (panel) panel->SetActive(false);
    ItemTutorialBase::OnClear();
}
