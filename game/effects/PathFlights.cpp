/*
 * Runs short timed effects that need no per-frame code: Start and DestroyConis set up tweens or
 * delayed calls, and callbacks do what follows. Configure only stores strings and numbers from the
 * template; FlyEffectComobo turns its paths into component handles in Awake, before Start uses
 * them. Flights ask EffectPaths for their points by name and skip the path when none come back.
 */
#include "effects/PathFlights.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "effects/EffectPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(CoinEffects);
REGISTER_COMPONENT(DestroyObject);
REGISTER_COMPONENT(FlyEffectComobo);
REGISTER_COMPONENT(ControlPan);

void CoinEffects::DestroyConis() {
    engine::Transform* t = transform();
    const auto points = EffectPaths::Points("movecoins", "Coin group");
    if (!points.empty()) engine::Tweens::Path(t, points, 1.f).SetEase(engine::Ease::OutQuad).SetTarget(gameObject());
    // Both tweens end together: 0.25 s of delay plus 0.75 s of slide match the path's 1 s. With no
    // path found, the slide runs alone.
    engine::Tweens::LocalMoveX(t, 0.f, 0.75f).SetEase(engine::Ease::InCubic).SetDelay(0.25f).SetTarget(gameObject());
}

bool DestroyObject::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"path", "Coins"}, error)) return false;
    return engine::ReadProp(props, "path", path, error) && engine::ReadProp(props, "Coins", Coins, error);
}

void DestroyObject::Initialize(engine::Transform*, engine::Transform* parent, engine::Vec3 localPosition,
                               engine::Vec3 localScale) {
    // The parent comes first, because the position and scale that follow are relative to it.
    transform()->SetParent(parent, false);
    transform()->SetLocalPosition(localPosition);
    transform()->SetLocalScale(localScale);
}

void DestroyObject::Start() {
    const auto points = EffectPaths::Points(path, "Counter flight");
    // Without its path the object has nowhere to go and stays where it is.
    if (points.empty()) return;
    engine::Handle<DestroyObject> self(this);
    engine::Tweens::Path(transform(), points, 1.f)
        .SetEase(engine::Ease::InCirc)
        .SetTarget(gameObject())
        .OnComplete([self] {
            if (!self) return;
            if (engine::GameObject* target = self->_target.get()) {
                engine::Transform* t = target->transform();
                // The pulse grows to 1.5 by 0.3 s, holds, then shrinks to 1 from 0.5 to 0.8 s. Its
                // tweens are tagged with the counter's transform because this object is destroyed
                // straight after.
                engine::Tweens::Scale(t, 1.5f, 0.3f).SetTarget(t);
                engine::Tweens::Scale(t, 1.f, 0.3f).SetDelay(0.5f).SetTarget(t);
            }
            engine::Destroy(self->gameObject());
        });
}

bool FlyEffectComobo::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"imgCoin", "txtNumCombo", "numCombo"}, error)) return false;
    return engine::ReadProp(props, "imgCoin", imgCoinPath_, error) &&
           engine::ReadProp(props, "txtNumCombo", txtPath_, error) && engine::ReadProp(props, "numCombo", numCombo, error);
}

void FlyEffectComobo::Awake() {
    // A handle assigned beforehand wins over the template path; with neither, it stays null and
    // the later methods skip it.
    if (!imgCoin && !imgCoinPath_.empty()) imgCoin = engine::Handle<engine::Image>(Require<engine::Image>(imgCoinPath_));
    if (!txtNumCombo && !txtPath_.empty()) txtNumCombo = engine::Handle<engine::Text>(Require<engine::Text>(txtPath_));
}

void FlyEffectComobo::Start() {
    // The third world has no coin picture of its own in the map atlas and takes the second's.
    if (imgCoin && !GameSetting::ButtonMapAtlas.empty())
        imgCoin->SetSprite(GameSetting::ButtonMapAtlas, GameSetting::IDWorldMap == 1 ? "Ui_topbarmap_coin" : "Ui_topbarmap_coin2");
    engine::Handle<FlyEffectComobo> self(this);
    // The label shows from 0.4 to 1.5 seconds after Start. SetUI reads numCombo only then, so a
    // value set before 0.4 s still counts; 5 reads "+ 5".
    engine::Tweens::DelayedCall(0.4f, [self] {
        if (self) self->SetUI();
    }).SetTarget(gameObject());
    engine::Tweens::DelayedCall(1.5f, [self] {
        if (self) self->FlyEffect();
    }).SetTarget(gameObject());
}

void FlyEffectComobo::SetUI() {
    if (txtNumCombo) {
        txtNumCombo->SetText("+ " + std::to_string(numCombo));
        txtNumCombo->gameObject()->SetActive(true);
    }
    if (imgCoin) imgCoin->gameObject()->SetActive(true);
}

void FlyEffectComobo::FlyEffect() {
    if (txtNumCombo) txtNumCombo->gameObject()->SetActive(false);
    if (imgCoin) imgCoin->gameObject()->SetActive(false);
}
