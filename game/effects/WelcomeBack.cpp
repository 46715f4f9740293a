/*
 * Takes the singleton slot before the base box sets itself up, and gives it up before the base
 * cleans up.
 */
#include "effects/WelcomeBack.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(WelcomeBack);

void WelcomeBack::Awake() {
    TakeInstance();
    BoxReward2020::Awake();
}

void WelcomeBack::OnDestroy() {
    GiveUpInstance();
    BoxReward2020::OnDestroy();
}
