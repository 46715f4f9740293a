/*
 * Flies an icon along a three-point path to a top bar slot chosen by ID, then shows the slot and
 * hides the icon. OnEnable records the starting point, which MoveEffect needs, so it has to run
 * before Start.
 */
#include "effects/BoostpriceEffect.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(BoostpriceEffect);

bool BoostpriceEffect::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"ID"}, error)) return false;
    return engine::ReadProp(props, "ID", ID, error);
}

void BoostpriceEffect::OnEnable() {
    pos = transform()->position();
    // A fixed point of the level's world, where the icon turns toward the bar.
    posJump = {6.24f, -1.47f, 0.f};
}

void BoostpriceEffect::MoveEffect() {
    LevelGate& level = Required<LevelGate>::Get();
    // Without a bar there is nowhere to fly, and the icon stays where it is; an unknown ID or a
    // missing slot ends the same way.
    if (!level.TopBarPart(LevelGate::TopBarPiece::Bar)) return;
    engine::Handle<engine::GameObject> slot;
    switch (ID) {
        case 1: slot = engine::Handle<engine::GameObject>(level.TopBarPart(LevelGate::TopBarPiece::DoubleCoins)); break;
        case 2: slot = engine::Handle<engine::GameObject>(level.TopBarPart(LevelGate::TopBarPiece::NoBurn)); break;
        case 3: slot = engine::Handle<engine::GameObject>(level.TopBarPart(LevelGate::TopBarPiece::HelpingHand)); break;
        default: return;
    }
    if (!slot) return;
    // The slot's position is read once at launch, so a slot that moves during the one-second
    // flight is not followed.
    lstSpawn = {pos, posJump, slot->transform()->position()};
    engine::Handle<engine::GameObject> self(gameObject());
    engine::Tweens::Path(transform(), lstSpawn, 1.f)
        .SetEase(engine::Ease::InQuad)
        .SetTarget(gameObject())
        .OnComplete([self, slot] {
            // The slot lights up even if the icon was destroyed meanwhile.
            if (slot) slot->SetActive(true);
            if (self) self->SetActive(false);
        });
}
