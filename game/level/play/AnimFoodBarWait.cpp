/*
 * Pulses the object's scale through a fixed series of sizes that ends at 0.6, starting over on
 * each call. On an inactive object it only sets the scale to zero.
 */
#include "level/play/AnimFoodBarWait.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(AnimFoodBarWait);

void AnimFoodBarWait::RunTween() {
    engine::Transform* t = transform();
    if (!gameObject()->activeInHierarchy()) {
        t->SetLocalScale({0, 0, 0});
        return;
    }
    pulse_.Kill();
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Append(engine::Tweens::Scale(t, engine::Vec3{0, 0, 1}, 0.1f));
    for (float k : {0.15f, 0.3f, 0.45f, 0.6f, 0.45f, 0.5f, 0.6f}) s.Append(engine::Tweens::Scale(t, engine::Vec3{k, k, 0}, 0.075f));
    pulse_ = s;
}
