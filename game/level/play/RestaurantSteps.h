#pragma once
// The steps every restaurant handler takes the same way, whichever family it belongs to: the
// level start after the unlocks, the one-time unlock sound, item levels, the reveal of an unlocked
// food and the dish flight above the kitchen. ManageRestarant and the data-driven
// ManageRestarantnew are separate classes by design; both call these.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

struct RestaurantSteps {
    using Objects = std::vector<engine::Handle<engine::GameObject>>;

    // The named list of `owner`, empty when the template has none.
    static Objects ObjectsOf(engine::GameObject* owner, std::string_view list);
    static engine::GameObject* At(const Objects& objects, size_t index);

    // Clears the end-of-level flags a previous level may have left.
    static void ClearLevelEnd();
    // Starts the level: boosters taken, tutorials loaded, the driver's clock running, input open.
    static void StartLevel();
    // The unlock sound, at most once per level (`played` remembers it).
    static void PlayUnlockSound(bool& played);
    // Upgrade level of item `IDItem` of the running restaurant, clamped into 1 to 3.
    static int ItemLevel(int IDItem);

    // The reveal of an unlocked food: the first effect, `beforeFood` later the food (bounced when
    // `bounce`), `beforeSecond` later the second effect, both effects gone `hold` after that.
    static engine::Routine Reveal(engine::Handle<engine::GameObject> effect1, engine::Handle<engine::GameObject> effect2,
                                  engine::Handle<engine::GameObject> food, float beforeFood, float beforeSecond,
                                  float hold, bool bounce);

    // Where a flying dish copy lives: the gameplay canvas's parent, or the scene root.
    static engine::Transform* FlightParent();
    // Draws a UI copy on `layer`, above the kitchen.
    static void OnLayer(engine::GameObject* copy, const std::string& layer);
    // Flies `copy` between two world points and removes it on arrival; without an effect player in
    // the scene the copy goes at once and the serve goes on unseen.
    static void Launch(engine::GameObject* copy, engine::Vec3 from, engine::Vec3 to, float radius, float duration);
};
