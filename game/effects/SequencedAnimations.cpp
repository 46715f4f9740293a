#include "effects/SequencedAnimations.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(SimpleAnim);
REGISTER_COMPONENT(UIAchievement);
REGISTER_COMPONENT(CircleEffect);
REGISTER_COMPONENT(StarterPackControler);

namespace {

bool KindFromName(const std::string& name, SimpleAnimType& out) {
    static const std::pair<const char*, SimpleAnimType> kinds[] = {
        {"None", SimpleAnimType::None},         {"Zoom", SimpleAnimType::Zoom},
        {"Shake", SimpleAnimType::Shake},       {"Move", SimpleAnimType::Move},
        {"AppearZoom", SimpleAnimType::AppearZoom}, {"HideZoom", SimpleAnimType::HideZoom},
    };
    for (const auto& [n, kind] : kinds)
        if (name == n) {
            out = kind;
            return true;
        }
    return false;
}

engine::Tween Turn(engine::Transform* t, float z, float duration, engine::Ease ease) {
    return engine::Tweens::LocalRotate(t, {0, 0, z}, duration).SetEase(ease);
}

}  // namespace

void SimpleAnim::OnEnable() {
    current_index = 0;
    current_round = 0;
    StartRoutine(IE_StartAnim(start_delay));
}

void SimpleAnim::OnDisable() { running_.Kill(); }

engine::Routine SimpleAnim::IE_StartAnim(float delay) {
    if (delay > 0) co_await engine::Wait(delay);
    if (current_index < 0 || current_index >= static_cast<int>(list_anim.size())) co_return;
    Play(list_anim[static_cast<size_t>(current_index)]);
}

bool SimpleAnim::Play(SimpleAnimType kind) {
    engine::Transform* t = transform();
    const float d = anim_duration;
    engine::Handle<SimpleAnim> self(this);
    auto done = [self] {
        if (self) self->Done();
    };
    engine::Sequence s = engine::Tweens::NewSequence();
    switch (kind) {
    case SimpleAnimType::Zoom:
        s.Append(engine::Tweens::Scale(t, 1.05f, d).SetEase(engine::Ease::Linear))
            .Append(engine::Tweens::Scale(t, 1.f, 2 * d).SetEase(engine::Ease::OutBack));
        break;
    case SimpleAnimType::Shake:
        s.Append(Turn(t, -2, d, engine::Ease::InSine))
            .Append(Turn(t, 2, 2 * d, engine::Ease::InOutSine))
            .Append(Turn(t, -1, d, engine::Ease::InOutSine))
            .Append(Turn(t, 1, d, engine::Ease::InOutSine))
            .Append(Turn(t, 0, d / 2, engine::Ease::OutSine));
        break;
    case SimpleAnimType::AppearZoom:
        t->SetLocalScale({0, 0, 0});
        s.AppendInterval(anim_delay).Append(engine::Tweens::Scale(t, 1.f, d).SetEase(engine::Ease::OutBack));
        break;
    case SimpleAnimType::HideZoom: {
        engine::Handle<engine::GameObject> object(gameObject());
        running_ = s.AppendInterval(anim_delay)
                       .Append(engine::Tweens::Scale(t, 0.f, d).SetEase(engine::Ease::InBack))
                       .SetTarget(t)
                       .OnComplete([object] {
                           if (object) object->SetActive(false);
                       });
        return false;
    }
    case SimpleAnimType::None:
    case SimpleAnimType::Move:
        s.Kill();
        return false;
    }
    running_ = s.SetTarget(t).OnComplete(done);
    return true;
}

void SimpleAnim::Done() {
    if (isActiveAndEnabled()) StartRoutine(IE_OnDoneAnim());
}

engine::Routine SimpleAnim::IE_OnDoneAnim() {
    ++current_index;
    ++current_round;
    if (current_index >= static_cast<int>(list_anim.size())) {
        co_await engine::Wait(rest_duration);
        if (!is_loop) co_return;
        current_index = 0;
        current_round = 0;
    } else if (current_round < round_before_rest) {
        co_await engine::Wait(capping_time);
    } else {
        co_await engine::Wait(rest_duration);
        current_round = 0;
    }
    StartRoutine(IE_StartAnim(0));
}

bool SimpleAnim::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props,
                                {"list_anim", "start_delay", "anim_delay", "is_loop", "capping_time", "anim_duration",
                                 "rest_duration", "round_before_rest"},
                                error))
        return false;
    std::vector<std::string> names;
    if (!engine::ReadProp(props, "list_anim", names, error)) return false;
    list_anim.clear();
    for (const std::string& n : names) {
        SimpleAnimType kind{};
        if (!KindFromName(n, kind)) {
            error = "list_anim has an unknown kind '" + n + "'";
            return false;
        }
        list_anim.push_back(kind);
    }
    return engine::ReadProp(props, "start_delay", start_delay, error) &&
           engine::ReadProp(props, "anim_delay", anim_delay, error) && engine::ReadProp(props, "is_loop", is_loop, error) &&
           engine::ReadProp(props, "capping_time", capping_time, error) &&
           engine::ReadProp(props, "anim_duration", anim_duration, error) &&
           engine::ReadProp(props, "rest_duration", rest_duration, error) &&
           engine::ReadProp(props, "round_before_rest", round_before_rest, error);
}

void UIAchievement::RunDotween() {
    engine::Transform* t = transform();
    first_.Kill();
    popIn_.Kill();
    // Only the first step ignores the time scale, so the panel starts to show over a paused game.
    first_ = engine::Tweens::Scale(t, engine::Vec3{0.3f, 0.3f, 1}, 0.2f).SetUpdate(true).SetTarget(t);
    engine::Handle<UIAchievement> self(this);
    first_.OnComplete([self, t] {
        if (!self) return;
        self->popIn_ = engine::Tweens::NewSequence();
        self->popIn_.Append(engine::Tweens::Scale(t, engine::Vec3{0.6f, 0.6f, 0}, 0.2f))
            .Append(engine::Tweens::Scale(t, engine::Vec3{1, 1, 0}, 0.2f))
            .SetTarget(t);
    });
}

void CircleEffect::OnEnable() {
    if (auto* image = GetComponent<engine::Image>()) image->SetFillAmount(0);
    StartRoutine(Fill());
}

engine::Routine CircleEffect::Fill() {
    co_await engine::EndOfFrame();
    auto* image = GetComponent<engine::Image>();
    if (!image) co_return;
    fill_ = engine::Tweens::FillAmount(image, 1.f, 0.3f).SetTarget(image);
}

void CircleEffect::OnDisable() {
    fill_.Kill();
    if (auto* image = GetComponent<engine::Image>()) image->SetFillAmount(0);
}

void StarterPackControler::closeStarterPack() {
    if (closing_) return;  // a second tap while it shrinks changes nothing
    closing_ = true;
    engine::Transform* t = transform();
    engine::Handle<engine::GameObject> object(gameObject());
    engine::Tweens::Scale(t, 0.f, 0.2f).SetEase(engine::Ease::InBack).SetUpdate(true).SetTarget(t).OnComplete([object] {
        if (object) engine::Destroy(object.get());
    });
}
