#include "effects/WelcomeBack.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(WelcomeBack);

void WelcomeBack::Awake() {
    if (!instance_) instance_ = engine::Handle<WelcomeBack>(this);
    BoxReward2020::Awake();
}

void WelcomeBack::OnDestroy() {
    if (instance_.get() == this) instance_ = {};
    BoxReward2020::OnDestroy();
}
