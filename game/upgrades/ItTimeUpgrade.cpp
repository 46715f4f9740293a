/*
 * Runs the hint's skeleton on two timers: enabling hides it and schedules both a one-off showing
 * with the "in" clip and a repeating "idle" clip, and disabling cancels the two by name.
 */
#include "upgrades/ItTimeUpgrade.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(ItTimeUpgrade);

bool ItTimeUpgrade::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"skeletonObject"}, error) && engine::ReadProp(props, "skeletonObject", skeletonPath_, error);
}

void ItTimeUpgrade::Awake() {
    if (!skeletonPath_.empty())
        ItTimeSkeleton = engine::Handle<engine::SkeletonGraphic>(Require<engine::SkeletonGraphic>(skeletonPath_));
}

void ItTimeUpgrade::OnEnable() {
    if (ItTimeSkeleton) ItTimeSkeleton->gameObject()->SetActive(false);
    // The first showing waits for the screen's own pop-in; later ones follow at once.
    Invoke("ActiveAnim", [this] {
        if (!ItTimeSkeleton) return;
        ItTimeSkeleton->gameObject()->SetActive(true);
        Play("in");
    }, isInit ? 0.1f : 0.4f);
    // Both delays count from enabling, so the first "idle" starts 3.633 s after "in" on the first
    // showing (4.033 - 0.4) and 3.933 s after it on later ones. Changing one delay shifts that
    // gap.
    InvokeRepeating("SetAnim", [this] { Play("idle"); }, 4.033f, 3.3f);
    isInit = true;
}

void ItTimeUpgrade::OnDisable() {
    CancelInvoke("ActiveAnim");
    CancelInvoke("SetAnim");
}

void ItTimeUpgrade::Play(const char* animation) {
    if (!ItTimeSkeleton) return;
    ItTimeSkeleton->Initialize(true);
    ItTimeSkeleton->animationState().SetAnimation(0, animation, false);
}
