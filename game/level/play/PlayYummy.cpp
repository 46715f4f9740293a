/*
 * Plays one randomly picked praise word together with a smile, then switches its own object off.
 * Awake looks up the two child objects, PlayAnim starts both animations and schedules HideObject,
 * and HideObject ends the show. PlayAnim does not switch the object on again, so that is left to
 * its caller.
 */
#include "level/play/PlayYummy.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"

REGISTER_COMPONENT(PlayYummy);

namespace {
void PlayOnce(engine::GameObject* go, const char* animation) {
    if (!go) return;
    if (auto* graphic = go->GetComponent<engine::SkeletonGraphic>()) graphic->animationState().SetAnimation(0, animation, false);
    else if (auto* world = go->GetComponent<engine::SkeletonAnimation>()) world->animationState().SetAnimation(0, animation, false);
}
}  // namespace

void PlayYummy::Awake() {
    // A handle that is already set is kept; the lookup by child name is just the fallback.
    if (!ObjSkeleton)
        if (engine::Transform* t = transform()->Find("Words")) ObjSkeleton = engine::Handle<engine::GameObject>(t->gameObject());
    if (!ObjSmile)
        if (engine::Transform* t = transform()->Find("Smile")) ObjSmile = engine::Handle<engine::GameObject>(t->gameObject());
}

void PlayYummy::PlayAnim() {
    static const char* words[] = {"good", "tasty", "yummy"};
    // pick - 1 indexes words, so pick must stay within 1 to 3; a 3 gives "yummy" at scale 40
    // instead of 50.
    const int pick = engine::Random::Range(1, 4);
    lastWord_ = words[pick - 1];
    const float scale = pick == 3 ? 40.f : 50.f;
    PlayOnce(ObjSkeleton.get(), lastWord_);
    if (ObjSkeleton) ObjSkeleton->transform()->SetLocalScale({scale, scale, scale});
    PlayOnce(ObjSmile.get(), "smile");
    Invoke("HideObject", [this] { HideObject(); }, 2.f);
}

void PlayYummy::HideObject() { gameObject()->SetActive(false); }
