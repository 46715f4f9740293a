#pragma once
// The celebration that the item cell and the per-restaurant cards play alike after a purchase.
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace UpgradeCardMotion {
// The item's picture grows from nothing past its size and settles; a mirrored picture stays mirrored.
void PopPicture(engine::Transform* picture);
// A burst under the card's "Effect" child, replacing the one before it, gone once it has grown.
void SpawnBurst(engine::Transform* card, engine::Handle<engine::GameObject>& current);
}  // namespace UpgradeCardMotion
