/*
 * Listens to the animation events of a skeleton and dispatches EventSpineBoxReward when the
 * configured name comes by.
 */
#include "effects/AnimBoxTrigger.h"

#include "core/events/EventDispatcher.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/render/ArtCatalog.h"

REGISTER_COMPONENT(AnimBoxTrigger);

void AnimBoxTrigger::HandleEvent(engine::TrackEntry&, const engine::AnimationEvent& e) {
    // An unset name must not match, otherwise an animation event with an empty name would trigger
    // the reward signal.
    if (!CannonPaper.empty() && e.name == CannonPaper) EventDispatcher::Instance().Dispatch<EventName::EventSpineBoxReward>();
}

bool AnimBoxTrigger::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"SpineAni", "CannonPaper"}, error) &&
           engine::ReadProp(props, "SpineAni", spinePath_, error) &&
           engine::ReadProp(props, "CannonPaper", CannonPaper, error);
}
