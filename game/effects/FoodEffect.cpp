/*
 * Sends its object along a named scene path once, from Start, and destroys it when the flight
 * completes. The path name has to be set before Start; with an empty name the picture stays where
 * it is.
 */
#include "effects/FoodEffect.h"

#include <nlohmann/json.hpp>

#include "effects/EffectPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(FoodEffect);

bool FoodEffect::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"time", "pathName"}, error)) return false;
    return engine::ReadProp(props, "time", time, error) && engine::ReadProp(props, "pathName", pathName, error);
}

void FoodEffect::Start() {
    if (pathName.empty()) return;
    const auto points = EffectPaths::Points(pathName, "Food flight");
    // Both endings share this: a path without points removes the picture at once, and the handle
    // covers an object destroyed before its flight ends.
    engine::Handle<engine::GameObject> self(gameObject());
    auto gone = [self] {
        if (self) engine::Destroy(self.get());
    };
    if (points.empty()) {
        gone();
        return;
    }
    engine::Tweens::Path(transform(), points, time).SetEase(engine::Ease::OutQuad).SetTarget(gameObject()).OnComplete(gone);
}
