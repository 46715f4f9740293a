/*
 * Waits for a skeleton to finish "say" and then restarts it on a looping "idle". Start subscribes
 * to the completion event and OnDestroy unsubscribes with the id Start kept.
 */
#include "effects/UICharacterHandle.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(UICharacterHandle);

void UICharacterHandle::Start() {
    animationCharacter = engine::Handle<engine::SkeletonGraphic>(gameObject()->GetComponent<engine::SkeletonGraphic>());
    engine::SkeletonGraphic* graphic = animationCharacter.get();
    if (!graphic) return;
    graphic->startingLoop = false;
    auto self = engine::Handle<UICharacterHandle>(this);
    listener_ = graphic->animationState().Complete.Add([self](engine::TrackEntry& entry) {
        if (self) self->Complete(entry.animationName());
    });
}

void UICharacterHandle::Complete(const std::string& animation) {
    engine::SkeletonGraphic* graphic = animationCharacter.get();
    // Other names are ignored, "idle" included; otherwise each finished idle loop would initialise
    // the skeleton again.
    if (animation != "say" || !graphic) return;
    // Not from inside the skeleton's own completion call, whose tracks re-initialising would clear.
    Invoke("Idle", [this] {
        // The graphic is looked up again because this runs after the event, when it may be gone.
        if (engine::SkeletonGraphic* g = animationCharacter.get()) {
            g->startingAnimation = "idle";
            g->startingLoop = true;
            g->Initialize(true);
        }
    }, 0.f);
}

void UICharacterHandle::OnDestroy() {
    // An id of 0 means Start found no graphic and added no listener.
    if (engine::SkeletonGraphic* graphic = animationCharacter.get(); graphic && listener_)
        graphic->animationState().Complete.Remove(listener_);
}
