/*
 * Shows or hides a map marker by the world's key count and lets it drift between random points.
 * Awake hooks up the button and the visibility event, OnEnable places the marker and starts the
 * drift, and each finished leg starts another. OnDisable stops the leg and saves the position for
 * the next OnEnable.
 */
#include "effects/AnimComingSoon.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(AnimComingSoon);

bool AnimComingSoon::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"StartPos", "posrandom", "timeFly", "btnCom"}, error) ||
        !engine::ReadProp(props, "StartPos", StartPos, error) || !engine::ReadProp(props, "timeFly", timeFly, error) ||
        !engine::ReadProp(props, "btnCom", buttonPath_, error))
        return false;
    // The list is optional: without it the marker is still shown but does not drift.
    if (!props.contains("posrandom")) return true;
    if (!props["posrandom"].is_array()) {
        error = "posrandom must be a list of positions";
        return false;
    }
    for (const engine::Json& p : props["posrandom"]) {
        engine::Vec3 v;
        if (!engine::ReadVec3(p, v)) {
            error = "posrandom holds a bad position";
            return false;
        }
        posrandom.push_back(v);
    }
    return true;
}

void AnimComingSoon::Awake() {
    if (!buttonPath_.empty()) btnCom = engine::Handle<engine::Button>(Require<engine::Button>(buttonPath_));
    if (btnCom) {
        auto self = engine::Handle<AnimComingSoon>(this);
        clickListener_ = btnCom->onClick.AddListener([self] {
            if (self) self->ClickbtnCom();
        });
    }
    // Registered from Awake until OnDestroy, not per enable, because a hidden marker has to hear
    // this event to come back.
    EventDispatcher::Instance().AddListener<EventName::ChangeActiveCoomingSoon>(EVENT_HANDLER(ChangeActive));
    ApplyVisibility();
}

void AnimComingSoon::OnDestroy() {
    if (btnCom && clickListener_) btnCom->onClick.RemoveListener(clickListener_);
    EventDispatcher::Instance().RemoveListener<EventName::ChangeActiveCoomingSoon>(EVENT_HANDLER(ChangeActive));
}

void AnimComingSoon::ApplyVisibility() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    // With 89 keys the marker is hidden, with 90 it shows. When there is no DataManager the active
    // state stays as it was.
    gameObject()->SetActive(data->GetWorldMapKeys(GameSetting::IDWorldMap) >= KeysToShow);
}

void AnimComingSoon::ChangeActive() { ApplyVisibility(); }

void AnimComingSoon::OnEnable() {
    ApplyVisibility();
    engine::Transform* t = transform();
    engine::Vec3 from = StartPos;
    // A zero poswhenOff counts as nothing saved. The saved point is used only if the marker also
    // stands away from StartPos; otherwise it begins at StartPos.
    if (!Same(t->localPosition(), StartPos) && !Same(poswhenOff, engine::Vec3::Zero())) from = poswhenOff;
    t->SetLocalPosition(from);
    Anim();
}

void AnimComingSoon::Anim() {
    transform()->SetLocalScale(engine::Vec3::One());
    if (posrandom.empty()) return;
    // The current point can be drawn again, in which case the marker rests there for a full
    // timeFly before the next draw.
    const engine::Vec3 to = posrandom[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(posrandom.size())))];
    auto self = engine::Handle<AnimComingSoon>(this);
    engine::Tweens::LocalMove(transform(), to, timeFly).SetEase(engine::Ease::Linear).SetTarget(gameObject()).OnComplete([self] {
        if (self && self->gameObject()->activeInHierarchy()) self->Anim();
    });
}

void AnimComingSoon::OnDisable() {
    // A leg under way stops with the marker; the next show drifts on from here.
    engine::Tweens::Kill(gameObject());
    // Stopping at StartPos saves nothing, so an earlier poswhenOff is kept.
    if (!Same(transform()->localPosition(), StartPos)) poswhenOff = transform()->localPosition();
}

void AnimComingSoon::ClickbtnCom() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (UIController* ui = UIController::Instance()) ui->InitComingSoon();
}
