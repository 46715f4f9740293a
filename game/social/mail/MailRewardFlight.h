#pragma once
// The flight of claimed mail gifts to the top bars: the reward views made over the gift cells or
// the row, where each kind lands, and what the top bars do when it has landed.
#include "core/events/SharedEnums.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class ItemRewardIAP2020;

namespace MailRewardFlight {

// A shown reward view of `type` and `value`, made from `view` under `parent`.
ItemRewardIAP2020* CreateOneItems(engine::GameObject* view, engine::Transform* parent, REWARD_TYPE type, int value);

// Where `type` lands: hearts (and no ads) on the heart icon, coins and gems on theirs, of the mini
// top bar when it shows, else of the map top bar; the medal on the daily tasks; every other kind on
// `otherTarget`. (0, 0, 0) when none of them is on screen.
engine::Vec3 GetPosEnd(REWARD_TYPE type, engine::GameObject* otherTarget);
bool Nowhere(const engine::Vec3& at);

// The counters of both top bars count again.
void RefreshCounters();
// A reward has landed: its sound, the counters and the top bar's landing of its kind.
void Arrived(REWARD_TYPE type);

}  // namespace MailRewardFlight
