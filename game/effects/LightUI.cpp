/*
 * Drives a shine effect in repeating cycles: a band of light sweeps across while width, softness,
 * brightness, rotation and highlight may change along the way. Start loads the preset of the kind,
 * writes the starting look and schedules the first cycle. Do_Animation then starts the sweep and
 * the parameter tweens, and the end of the sweep calls Do_Animation again, so the location tween
 * alone keeps the loop going. A change of mode or preset is picked up when the next cycle begins.
 */
#include "effects/LightUI.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Random.h"
#include "engine/ui/ShineEffect.h"

namespace Grillmoor::Base::Animation {

REGISTER_COMPONENT_AS(LightUI, "LightUI");

namespace {

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// These writers share one signature so that TweenParameter can take any of them as a function
// pointer. They keep values within 0 to 1, with a floor of 0.01 for softness; rotation passes
// through as it is.
void WriteWidth(engine::ShineEffect& e, float v) { e.SetWidth(Clamp01(v)); }
void WriteSoftness(engine::ShineEffect& e, float v) { e.SetSoftness(std::clamp(v, 0.01f, 1.f)); }
void WriteBrightness(engine::ShineEffect& e, float v) { e.SetBrightness(Clamp01(v)); }
void WriteRotation(engine::ShineEffect& e, float v) { e.SetRotation(v); }
void WriteHighlight(engine::ShineEffect& e, float v) { e.SetHighlight(Clamp01(v)); }

float Draw(engine::Vec2 range) { return engine::Random::Range(range.x, range.y); }

// Two-element arrays hold a start and an end value. The Fractions pairs say which part of
// `duration` the change takes up, from x to y, and an empty pair means no change. start_delay and
// start_Time are ranges to draw from, used only when their random flag is set.
struct Preset {
    float duration, delay;
    bool randomDelay;
    engine::Vec2 start_delay;
    float first_delay;
    bool randomStartTime;
    engine::Vec2 start_Time;
    float width[2];
    engine::Vec2 widthFractions;
    float softness[2];
    engine::Vec2 softnessFractions;
    float brightness[2];
    engine::Vec2 brightnessFractions;
    float rotation[2];
    engine::Vec2 rotationFractions;
    float highlight[2];
    engine::Vec2 highlightFractions;
};

// The values are matched to the fields by position, so a field added to Preset must be added at
// the same place in all three. Here rotation goes from 125 to 135 over the last 37% of a 6 s
// sweep.
constexpr Preset ImagePreset{6, 2, true, {0, 5}, 0, true, {0, 5}, {0.2f, 0.2f}, {}, {1, 1}, {}, {1, 1}, {},
                             {125, 135}, {0.63f, 1}, {1, 1}, {}};
constexpr Preset ButtonPreset{4, 2, true, {1, 3}, 0, true, {3.5f, 5}, {0.3f, 0.3f}, {}, {0.9f, 0.9f}, {},
                              {0.1f, 0.1f}, {}, {135, 135}, {}, {1, 1}, {}};
constexpr Preset IconTopbarPreset{0.75f, 4, false, {0, 5}, 0, false, {0, 5}, {0.8f, 0.8f}, {}, {1, 1}, {},
                                  {0.5f, 0.6f}, {0.4f, 0.71f}, {100, 100}, {}, {1, 1}, {}};

// Turns a name into its index in `names`. An absent key succeeds and leaves `out` alone, so the
// caller's default stands. The match is exact, including case.
bool ReadKind(const engine::Json& props, const char* key, int count, const char* const* names, int& out,
              std::string& error) {
    if (!props.contains(key)) return true;
    std::string text;
    if (!engine::ReadString(props[key], text)) {
        error = std::string(key) + " must be a name";
        return false;
    }
    for (int i = 0; i < count; ++i)
        if (text == names[i]) {
            out = i;
            return true;
        }
    error = std::string(key) + " names no kind: " + text;
    return false;
}

}  // namespace

bool LightUI::Configure(const engine::Json& props, std::string& error) {
    // The index found is cast straight to the enum, so these names must stand in the order of the
    // enum's values.
    static const char* const TypeNames[] = {"Image", "Button", "Custom", "IconTopbar"};
    static const char* const AnimNames[] = {"None", "Move"};
    if (!engine::CheckKnownKeys(
            props,
            {"typeUI", "anim", "duration", "delay", "randomDelay", "start_delay", "first_delay", "randomStartTime",
             "start_Time", "width_start", "width_end", "width_duration", "softness_start", "softness_end",
             "softness_duration", "brightness_start", "brightness_end", "brightness_duration", "rotation_start",
             "rotation_end", "rotation_duration", "highlight_start", "highlight_end", "highlight_duration"},
            error))
        return false;
    int kind = static_cast<int>(type), mode = static_cast<int>(anim);
    // "type" names the component itself in a template, so the preset kind goes by "typeUI".
    if (!ReadKind(props, "typeUI", 4, TypeNames, kind, error) || !ReadKind(props, "anim", 2, AnimNames, mode, error))
        return false;
    // Assigned only once both names have been read, so a bad name changes neither.
    type = static_cast<TypeUI>(kind);
    anim = static_cast<TypeAnim>(mode);
    using engine::ReadProp;
    // Stops at the first value that cannot be read; those before it are already stored. For every
    // kind but Custom, Start later replaces these numbers with the preset's.
    return ReadProp(props, "duration", duration, error) && ReadProp(props, "delay", delay, error) &&
           ReadProp(props, "randomDelay", randomDelay, error) && ReadProp(props, "start_delay", start_delay, error) &&
           ReadProp(props, "first_delay", first_delay, error) &&
           ReadProp(props, "randomStartTime", randomStartTime, error) &&
           ReadProp(props, "start_Time", start_Time, error) && ReadProp(props, "width_start", width_start, error) &&
           ReadProp(props, "width_end", width_end, error) && ReadProp(props, "width_duration", width_duration, error) &&
           ReadProp(props, "softness_start", softness_start, error) &&
           ReadProp(props, "softness_end", softness_end, error) &&
           ReadProp(props, "softness_duration", softness_duration, error) &&
           ReadProp(props, "brightness_start", brightness_start, error) &&
           ReadProp(props, "brightness_end", brightness_end, error) &&
           ReadProp(props, "brightness_duration", brightness_duration, error) &&
           ReadProp(props, "rotation_start", rotation_start, error) &&
           ReadProp(props, "rotation_end", rotation_end, error) &&
           ReadProp(props, "rotation_duration", rotation_duration, error) &&
           ReadProp(props, "highlight_start", highlight_start, error) &&
           ReadProp(props, "highlight_end", highlight_end, error) &&
           ReadProp(props, "highlight_duration", highlight_duration, error);
}

void LightUI::Start() {
    FindEffect();
    ConfigTypeUI(true);
    ConfigTypeAnim();
}

// Killing the location tween also ends the loop, since its completion is what starts the next
// cycle.
void LightUI::OnDestroy() {
    firstCycle_.Kill();
    for (engine::Tween* t :
         {&tween_location, &tween_width, &tween_softness, &tween_brightness, &tween_rotation, &tween_highlight})
        t->Kill();
}

// Looks the effect up again as long as none is held, so one added later is found at the next
// cycle.
bool LightUI::FindEffect() {
    if (!effect) effect = engine::Handle<engine::ShineEffect>(GetComponent<engine::ShineEffect>());
    return static_cast<bool>(effect);
}

// Copies the numbers without touching the effect: a sweep under way keeps the values it started
// with.
void LightUI::Set_TypeUI(TypeUI kind) {
    type = kind;
    ConfigTypeUI(false);
}

void LightUI::Set_TypeAnim(TypeAnim mode) {
    anim = mode;
    // A running loop is not scheduled again, because that would cut its sweep short. Switched to
    // None, it finishes the sweep, and Do_Animation then clears isActive.
    if (!isActive) ConfigTypeAnim();
}

// Custom has no preset and keeps the numbers it has. `isRef` also writes the starting look to the
// effect at once.
void LightUI::ConfigTypeUI(bool isRef) {
    const Preset* p = type == TypeUI::Image        ? &ImagePreset
                      : type == TypeUI::Button     ? &ButtonPreset
                      : type == TypeUI::IconTopbar ? &IconTopbarPreset
                                                   : nullptr;
    if (p) {
        duration = p->duration;
        delay = p->delay;
        randomDelay = p->randomDelay;
        start_delay = p->start_delay;
        first_delay = p->first_delay;
        randomStartTime = p->randomStartTime;
        start_Time = p->start_Time;
        width_start = p->width[0], width_end = p->width[1], width_duration = p->widthFractions;
        softness_start = p->softness[0], softness_end = p->softness[1], softness_duration = p->softnessFractions;
        brightness_start = p->brightness[0], brightness_end = p->brightness[1];
        brightness_duration = p->brightnessFractions;
        rotation_start = p->rotation[0], rotation_end = p->rotation[1], rotation_duration = p->rotationFractions;
        highlight_start = p->highlight[0], highlight_end = p->highlight[1];
        highlight_duration = p->highlightFractions;
    }
    if (isRef) Reference();
}

// Puts the band back at location 0 and every parameter at its start value. Without an effect it
// does nothing.
void LightUI::Reference() {
    if (!FindEffect()) return;
    engine::ShineEffect& e = *effect;
    e.SetLocation(0);
    WriteWidth(e, width_start);
    WriteSoftness(e, softness_start);
    WriteBrightness(e, brightness_start);
    WriteRotation(e, rotation_start);
    WriteHighlight(e, highlight_start);
}

void LightUI::ConfigTypeAnim() {
    if (anim != TypeAnim::Move) {
        isActive = false;
        return;
    }
    isActive = true;
    float wait = randomStartTime ? Draw(start_Time) : first_delay;
    auto self = engine::Handle<LightUI>(this);
    // Drops a first cycle that is still pending, for example when Set_TypeAnim(Move) was called
    // before Start, so that only one is waiting.
    firstCycle_.Kill();
    firstCycle_ = engine::Tweens::DelayedCall(wait, [self] {
                      if (self) self->Do_Animation();
                  }).SetTarget(gameObject());
}

void LightUI::Do_Animation() {
    if (anim == TypeAnim::None) {
        isActive = false;
        return;
    }
    Do_Local();
    Do_Width();
    Do_Softness();
    Do_Brightness();
    Do_Rotation();
    Do_Highlight();
}

void LightUI::Do_Local() {
    // Undoes what the last cycle changed, such as a rotation that ended at 135 and must begin at
    // 125 again. It comes before the wait, so the band rests at the start during the pause.
    Reference();
    // The previous sweep has ended when a cycle begins; killing it must not start yet another cycle.
    tween_location.Kill();
    // The pause comes before each sweep. With the button preset it is 1 to 3 s ahead of a 4 s
    // sweep, so a cycle lasts 5 to 7 s; the top bar icon has a fixed 4 s and 0.75 s.
    float wait = randomDelay ? Draw(start_delay) : delay;
    auto self = engine::Handle<LightUI>(this);
    float location = 0;
    tween_location = engine::Tweens::To(
                         [location]() mutable { return location; },
                         [self](float v) {
                             if (self && self->effect) self->effect->SetLocation(Clamp01(v));
                         },
                         1.f, duration, gameObject())
                         .SetDelay(wait)
                         .SetEase(engine::Ease::InOutQuad)
                         .OnComplete([self] {
                             if (self) self->Do_Animation();
                         });
}

// Runs one parameter from `from` to `to` within its share of the sweep time. For the image
// preset's rotation the fractions 0.63 and 1 of 6 s give a delay of 3.78 s and a span of 2.22 s.
// The delay counts from this call; the pause Do_Local draws is not added.
void LightUI::TweenParameter(engine::Tween& tween, float from, float to, engine::Vec2 fractions,
                             void (*write)(engine::ShineEffect&, float)) {
    float span = duration * (fractions.y - fractions.x);
    // Covers the empty fraction pairs and the parameters that stay constant; for these Reference
    // has already written the value.
    if (span <= 0 || from == to) return;
    // The old tween has to go before `from` is written, or it could write over the new start
    // value.
    tween.Kill(true);
    if (FindEffect()) write(*effect, from);
    auto self = engine::Handle<LightUI>(this);
    float value = from;
    tween = engine::Tweens::To(
                [value]() mutable { return value; },
                [self, write](float v) {
                    // Both are checked at each step, as the component or the effect may be
                    // destroyed while the tween runs.
                    if (self && self->effect) write(*self->effect, v);
                },
                to, span, gameObject())
                .SetDelay(duration * fractions.x)
                .SetEase(engine::Ease::InOutQuad);
}

void LightUI::Do_Width() { TweenParameter(tween_width, width_start, width_end, width_duration, WriteWidth); }
void LightUI::Do_Softness() {
    TweenParameter(tween_softness, softness_start, softness_end, softness_duration, WriteSoftness);
}
void LightUI::Do_Brightness() {
    TweenParameter(tween_brightness, brightness_start, brightness_end, brightness_duration, WriteBrightness);
}
void LightUI::Do_Rotation() {
    TweenParameter(tween_rotation, rotation_start, rotation_end, rotation_duration, WriteRotation);
}
void LightUI::Do_Highlight() {
    TweenParameter(tween_highlight, highlight_start, highlight_end, highlight_duration, WriteHighlight);
}

}  // namespace Grillmoor::Base::Animation
