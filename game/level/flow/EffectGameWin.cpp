/*
 * Plays the win banner's entrance. Awake looks up the two optional children, and Start then sets
 * the sound, the delayed star effect, the drop and the character's place going at once, without
 * waiting for any of them to finish.
 */
#include "level/flow/EffectGameWin.h"

#include <nlohmann/json.hpp>

#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(EffectGameWin);

bool EffectGameWin::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"x", "yStart", "yEnd"}, error) && engine::ReadProp(props, "x", x, error) &&
           engine::ReadProp(props, "yStart", yStart, error) && engine::ReadProp(props, "yEnd", yEnd, error);
}

void EffectGameWin::Awake() {
    if (engine::Transform* t = transform()->Find("StarFly")) starFly = engine::Handle<engine::GameObject>(t->gameObject());
    if (engine::Transform* t = transform()->Find("Character")) spineChar = engine::Handle<engine::GameObject>(t->gameObject());
}

void EffectGameWin::Start() {
    if (AudioManage* audio = AudioManage::instance.get()) {
        audio->StopSound();
        audio->PlayGameWin();
    }
    // The handle is tested again inside the call because the child may be gone 0.25 s later. The
    // two moves take 0.15 s and 0.4 s, so the stars come on 0.1 s into the drop.
    if (starFly) Invoke("StarFly", [this] { if (starFly) starFly->SetActive(true); }, 0.25f);
    engine::Transform* t = transform();
    const float fx = static_cast<float>(x);
    const float end = static_cast<float>(yEnd);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalMove(t, {fx, static_cast<float>(yStart), 0.f}, 0.15f))
        .Append(engine::Tweens::LocalMove(t, {fx, end, 0.f}, 0.4f))
        .SetTarget(gameObject());
    if (spineChar) spineChar->transform()->SetLocalPosition({-435.f, -386.f, 0.f});
}
