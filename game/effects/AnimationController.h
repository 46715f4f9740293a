#pragma once
// Reward icon flights: copies of a reward's icon fly from where it is shown to its counter on a top
// bar along one of the GiftMoveType paths, and the caller's callback runs once when they have landed.
// The controller and its pool of flying images live on a persistent canvas, so a flight outlives the
// screen that started it.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/state/GameSetting.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Grillmoor::Base::Animation {

class MoveControl : public engine::Behaviour {
public:
    using Colors = GameSetting::FlyColors;
    MoveControl() { receivesFrameCalls_ = false; }

    engine::Handle<engine::Transform> parent;               // the canvas the items fly on
    std::string trail = "Effects/trail";                    // sprite of the streak behind an item
    std::deque<engine::Handle<engine::GameObject>> pool;    // idle items, oldest first
    static constexpr float duration = 1.f;
    std::string sortingLayerName = "Effects";
    int orderInLayer = 3;
    // Canvas units of one world unit of the original layout: random spreads and the fly-up height
    // are given in world units.
    static constexpr float WorldUnit = 100.f;

    engine::GameObject* Spawn(const std::string& sprite, engine::Vec2 size, engine::Vec3 position);
    void Appear(engine::GameObject* item, std::function<void()> onComplete, Colors color, bool hasTrail, float delay);
    void AddTrail(engine::GameObject* item, Colors color);
    void Enqueue(engine::GameObject* item);
    // Start, control point and end; the control point leans from the midpoint toward a corner of
    // the box spanned by start and end, by min(|curveValue|, 1).
    static std::vector<engine::Vec3> GetPath(engine::Vec3 startPos, engine::Vec3 endPos, float curveValue);
    // Nearest to `target` first; equal distances keep their order.
    static void SortByDistance(std::vector<engine::Handle<engine::GameObject>>& items, engine::Vec3 target);
    void Move_BezierNoSpawn(engine::GameObject* obj, engine::Vec3 target, std::function<void()> onComplete,
                            float curveValue, float delay);
    void Move_BezierNoSpawn_TargetPath(engine::Vec3 target_path, engine::GameObject* obj, engine::Vec3 target,
                                       std::function<void()> onComplete, float delay);
    void Move_FadeNoSpawn(engine::GameObject* obj, std::function<void()> onComplete);
    // The stagger between two items: 0.025 to 0.05 s.
    static float GetTime();
    // The earn pulse of a counter icon, ending at `scale_default`.
    static void Scale_Earn(engine::Transform* transform, float scale_default);

    void Move_Linear(const std::string& sprite, engine::Vec2 size, Colors color, engine::Vec3 start,
                     engine::Vec3 target, std::function<void()> onComplete);
    void Move_Bezier(const std::string& sprite, engine::Vec2 size, Colors color, engine::Vec3 start,
                     engine::Vec3 target, std::function<void()> onComplete, float curveValue = -0.5f);
    void Move_BezierRandom(const std::string& sprite, engine::Vec2 size, Colors color, engine::Vec3 start,
                           engine::Vec3 target, std::function<void()> onComplete);
    void Move_Disappear(const std::string& sprite, engine::Vec2 size, engine::Vec3 start,
                        std::function<void()> onComplete);
    void Move_ZoomIn(const std::string& sprite, engine::Vec2 size, engine::Vec3 start, std::function<void()> onComplete);
    void Move_FlyUp(const std::string& sprite, engine::Vec2 size, engine::Vec3 start, std::function<void()> onComplete);
    void Move_Fade(const std::string& sprite, engine::Vec2 size, engine::Vec3 start, std::function<void()> onComplete);
    void Move_MultiBezier_Expand(const std::string& sprite, engine::Vec2 size, Colors color, engine::Vec3 start,
                                 engine::Vec3 target, std::function<void()> onComplete);
    void Move_MultiBezier_Appear(const std::string& sprite, engine::Vec2 size, Colors color, engine::Vec3 start,
                                 engine::Vec3 target, std::function<void()> onComplete);
    void Move_MultiBezier_Numerous(const std::string& sprite, engine::Vec2 size, Colors color, engine::Vec3 start,
                                   engine::Vec3 target, std::function<void()> onComplete, int value);
    void Move_MultiBezier_Double(const std::string& sprite, engine::Vec2 size, Colors color, engine::Vec3 start,
                                 engine::Vec3 target, std::function<void()> onComplete);

    // Items made so far; the pool only grows, so this is the most ever in the air at once.
    int itemsCreated() const { return created_; }
    // The upper bound on the items of one flight; a larger request flies this many.
    static constexpr int MaxItems = 60;

    // Callbacks of flights still in the air; a controller that goes away calls them, so no reward
    // waits for a landing that cannot come.
    std::vector<std::shared_ptr<std::function<void()>>> inFlight;
    void OnDestroy() override;

    // One multi-item flight, shared by its items' callbacks.
    struct Flight;
    void Arrived(const std::shared_ptr<Flight>& flight);

private:
    using FlyPhase = std::function<void(MoveControl&, const std::shared_ptr<Flight>&)>;
    static std::shared_ptr<Flight> NewFlight(int num, engine::Vec3 target, std::function<void()> onComplete, FlyPhase fly);
    // Spawns the flight's items around `start` within `radius` world units, spreading them out from
    // `start` when `expand`, each `GetTime() / stagger` after the one before.
    void Launch(const std::shared_ptr<Flight>& flight, const std::string& sprite, engine::Vec2 size, engine::Vec3 start,
                float radius, bool expand, float stagger);
    // Spawns one item, pops it in and hands it to `then`; `onComplete` runs instead when it is gone.
    void AppearThen(const std::string& sprite, engine::Vec2 size, engine::Vec3 start,
                    std::function<void(MoveControl&, engine::GameObject*)> then, std::function<void()> onComplete);
    void Gather(const std::shared_ptr<Flight>& flight, engine::GameObject* item, float delay, bool expand,
                engine::Vec3 spreadTo);
    void GatherDone(const std::shared_ptr<Flight>& flight);
    float Unit() const;
    engine::Vec3 DiscPoint(float radius) const;
    int created_ = 0;
    engine::Handle<engine::GameObject> firstSpawn_;  // the first item of the flight being started
    friend class AnimationController;
};

class AnimationController : public SceneSingleton<AnimationController> {
public:
    using GiftMoveType = Grillmoor::Base::Animation::GiftMoveType;
    AnimationController() { receivesFrameCalls_ = false; }

    // Seconds of real time by which a flight of any kind has landed.
    static constexpr float FlightSeconds = 2.1f;

    static inline const engine::Handle<AnimationController>& instance = current_;
    // The first controller stays in charge; a later copy flies nothing of its own.
    static constexpr bool KeepFirst = true;
    static constexpr bool KeepWhileDisabled = true;
    engine::Handle<MoveControl> moveControl;

    // The registered controller; the first call makes one on a persistent canvas of its own.
    static AnimationController* Instance();

    // Copies of `sprite` at `size` ((0, 0) keeps the sprite's size) fly from `start` to `target`
    // (world positions) on the path of `moveType`; `onComplete` runs once when the last has landed,
    // also when an item is taken away mid-flight. `value` is the item count of
    // Multi_Bezier_Numerous. A kind outside the table flies nothing and never calls back. Returns
    // the first item, or null when nothing flies.
    static engine::GameObject* Move(const std::string& sprite, engine::Vec2 size, GameSetting::FlyColors colors,
                                    engine::Vec3 start, engine::Vec3 target, GiftMoveType moveType,
                                    std::function<void()> onComplete, int value = 0);

    void Awake() override;
};

}  // namespace Grillmoor::Base::Animation

using Grillmoor::Base::Animation::AnimationController;
using Grillmoor::Base::Animation::MoveControl;
