/*
 * Animates a looping fill bar from the frame time and switches its own object off when its time is
 * up.
 */
#include "shop/LoadingIAP.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/loop/Time.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(LoadingIAP);

void LoadingIAP::Awake() { LoadBar = engine::Handle<engine::Image>(Require<engine::Image>("LoadBar")); }

void LoadingIAP::OnEnable() {
    // Both counters restart with each showing; a leftover timeCount would hide the bar again on
    // its first update.
    timeLeft = 0.f;
    timeCount = 0.f;
}

void LoadingIAP::Update() {
    const float dt = engine::Time::deltaTime;
    if (timeLeft <= FillSeconds) {
        timeLeft += dt;
        if (LoadBar) LoadBar->SetFillAmount(timeLeft / FillSeconds);
    } else {
        timeLeft = 0.f;
    }
    timeCount += dt;
    if (timeCount >= ShownSeconds) gameObject()->SetActive(false);
}
