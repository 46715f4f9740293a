/*
 * Runs the removal as a routine on this component: a real-time wait, then destruction of the whole
 * object it sits on.
 */
#include "core/util/LoadAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/loop/Routine.h"

REGISTER_COMPONENT(LoadAds);

void LoadAds::SefDestroyLoad(float seconds) { StartRoutine(DestroyAfter(seconds)); }

engine::Routine LoadAds::DestroyAfter(float seconds) {
    co_await engine::WaitRealtime(seconds);
    engine::Destroy(gameObject());
}
