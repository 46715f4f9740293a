/*
 * Move picks a path kind and wraps the caller's callback so that it runs at most once; MoveControl
 * then takes an image from its pool or builds one, pops it in, tweens it and pools it again.
 * Single-item kinds chain these steps through callbacks, while multi-item kinds share one Flight
 * whose counter serves twice, first for gathering and then for landing. The callbacks hold handles
 * and test them, since an item or the control may be destroyed while a tween runs. Callbacks still
 * waiting when the control is destroyed are run by OnDestroy.
 */
#include "effects/AnimationController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(AnimationController);
REGISTER_COMPONENT(MoveControl);

namespace Grillmoor::Base::Animation {

namespace {

using engine::Vec3;

// Runs `next` when the tween ends normally; when it is killed first (its item was taken away),
// runs `abort` instead, so a flight always reaches its end.
void Then(engine::Tween& tween, std::function<void()> next, std::function<void()> abort) {
    // Shared by both callbacks and set before `next` runs, so a kill that comes with or after a
    // normal end does not run `abort` too; otherwise one item could be counted twice.
    auto done = std::make_shared<bool>(false);
    tween.OnComplete([done, next = std::move(next)] {
        *done = true;
        if (next) next();
    });
    tween.OnKill([done, abort = std::move(abort)] {
        if (!*done && abort) abort();
    });
}

// Runs the held callback unless it has run already.
void RunOnce(const std::shared_ptr<std::function<void()>>& held) {
    if (!*held) return;
    // The slot is emptied before the call, so a callback that leads back here finds nothing left
    // to run. The explicit null is needed because a moved-from std::function has an unspecified
    // state.
    auto run = std::move(*held);
    *held = nullptr;
    run();
}

float Distance(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool Alive(const engine::Handle<engine::GameObject>& item) { return item && !item->IsDestroyed(); }

}  // namespace

// One multi-item flight: its items, its counter and the caller's callback.
struct MoveControl::Flight {
    // In spawn order until GatherDone sorts them; from then on the order decides which item takes
    // off first.
    std::vector<engine::Handle<engine::GameObject>> items;
    int num = 0;
    // Items that have finished the current phase. GatherDone sets it back to 0, so Arrived counts
    // up to `num` afresh.
    int counter = 0;
    // Start offset of the next item to be launched, grown after each spawn; the first item
    // therefore starts at 0.
    float delay = 0.f;
    Vec3 target{};
    std::function<void()> onComplete;
    std::function<void(MoveControl&, const std::shared_ptr<Flight>&)> fly;  // the kind's flight phase
};

// ---- building blocks ----

float MoveControl::Unit() const {
    // Only a canvas on `parent` itself is consulted. With a scale factor of 1.5 one world unit
    // becomes 150; without a parent, a canvas or a positive factor it is 100.
    const engine::Canvas* canvas = parent ? parent->gameObject()->GetComponent<engine::Canvas>() : nullptr;
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    return WorldUnit * (scale > 0.f ? scale : 1.f);
}

Vec3 MoveControl::DiscPoint(float radius) const {
    const float angle = engine::Random::Range(0.f, 6.2831853f);
    // The square root spreads the points evenly over the disc's area; a plain random radius would
    // crowd them at the centre. With radius 1, a unit of 100 and a random value of 0.25, the point
    // lies 50 from the centre.
    const float r = std::sqrt(engine::Random::Value()) * radius * Unit();
    return {r * std::cos(angle), r * std::sin(angle), 0.f};
}

// Reuses the oldest live item of the pool or builds a new one, then overwrites the position,
// scale, sprite, colour and size an earlier flight left behind. The item comes back at scale 0, so
// it stays invisible until Appear scales it up.
engine::GameObject* MoveControl::Spawn(const std::string& sprite, engine::Vec2 size, Vec3 position) {
    engine::GameObject* item = nullptr;
    while (!pool.empty() && !item) {
        engine::Handle<engine::GameObject> next = pool.front();
        pool.pop_front();
        // An idle item can be destroyed while it waits; such entries are dropped and the search
        // goes on.
        if (Alive(next)) item = next.get();
    }
    if (!item) {
        engine::Transform* under = parent ? parent.get() : transform();
        item = engine::GameObject::Create("move_Item", under, true);
        auto* canvas = item->AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(sortingLayerName);
        canvas->SetSortingOrder(orderInLayer);
        auto* image = item->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        image->SetPreserveAspect(true);
        ++created_;
    }
    item->transform()->SetPosition(position);
    item->transform()->SetLocalScale({0, 0, 0});
    auto* image = item->GetComponent<engine::Image>();
    image->SetSprite(sprite);
    // Needed for reuse: a fade leaves the alpha at 0, and the next flight of that item would not
    // be seen.
    image->SetColor(engine::Color{1, 1, 1, 1});
    // Runs even when a size follows, since a size of (0, 0) means the sprite's own and a reused
    // item may still carry the size of its last flight.
    image->SetNativeSize();
    if (size.x != 0.f || size.y != 0.f) item->rectTransform()->SetSize(size);
    item->SetActive(true);
    // Keeps only the first item since Move cleared the handle, which is the one Move returns for a
    // multi-item flight.
    if (!firstSpawn_) firstSpawn_ = engine::Handle<engine::GameObject>(item);
    return item;
}

// Scales the item up to 1 in 0.5 s after `delay`. `onComplete` also runs when the pop-in is
// killed, then without a trail, so a callback must check that the item still exists before using
// it.
void MoveControl::Appear(engine::GameObject* item, std::function<void()> onComplete, Colors color, bool hasTrail,
                         float delay) {
    engine::Handle<MoveControl> self(this);
    engine::Handle<engine::GameObject> held(item);
    engine::Tween pop = engine::Tweens::Scale(item->transform(), 1.f, 0.5f)
                            .SetEase(engine::Ease::OutBack)
                            .SetDelay(delay)
                            .SetUpdate(true)
                            .SetTarget(item);
    Then(
        pop,
        [self, held, onComplete, color, hasTrail] {
            if (hasTrail && self && Alive(held)) self->AddTrail(held.get(), color);
            if (onComplete) onComplete();
        },
        onComplete);
}

void MoveControl::AddTrail(engine::GameObject* item, Colors color) {
    engine::GameObject* streak = engine::GameObject::Create("Trail", item->transform(), true);
    // First among the children, because Enqueue takes child 0 to be the streak.
    streak->transform()->SetSiblingIndex(0);
    streak->transform()->SetLocalPosition({0, 0, 0});
    streak->transform()->SetLocalScale({1, 1, 1});
    if (engine::RectTransform* rect = item->rectTransform()) streak->rectTransform()->SetSize(rect->rect().size());
    auto* image = streak->AddComponent<engine::Image>();
    image->SetSprite(trail);
    image->SetRaycastTarget(false);
    image->SetColor(engine::Color{color.main.r, color.main.g, color.main.b, 0.7f});
}

void MoveControl::Enqueue(engine::GameObject* item) {
    if (!item || item->IsDestroyed()) return;
    if (item->transform()->childCount() > 0) {
        // The trail stays where the item landed and fades out there.
        engine::GameObject* streak = item->transform()->GetChild(0)->gameObject();
        // The streak has to leave the item before the item is hidden and pooled: as a child it
        // would vanish with it, and the next flight would start with an old trail attached.
        streak->transform()->SetParent(parent ? parent.get() : transform(), true);
        engine::Handle<engine::GameObject> gone(streak);
        if (auto* image = streak->GetComponent<engine::Image>())
            engine::Tweens::Fade(image, 0.f, 0.3f).SetUpdate(true).SetTarget(streak).OnKill([gone] {
                // Destroying on kill rather than on completion also covers a fade that is cut
                // short; the handle check covers a streak that is already gone.
                if (Alive(gone)) engine::Destroy(gone.get());
            });
        else
            engine::Destroy(streak);
    }
    // Tweens still running on the item would otherwise go on changing it after another flight has
    // taken it from the pool. Their abort callbacks may run during this call.
    engine::Tweens::Kill(item);
    item->SetActive(false);
    item->transform()->SetLocalScale({0, 0, 0});
    // Nothing here tests whether the item is pooled already, so it must be handed in once per
    // flight; a duplicate entry would give one object to two flights.
    pool.emplace_back(item);
}

std::vector<Vec3> MoveControl::GetPath(Vec3 startPos, Vec3 endPos, float curveValue) {
    Vec3 control{(startPos.x + endPos.x) / 2.f, (startPos.y + endPos.y) / 2.f, (startPos.z + endPos.z) / 2.f};
    // The sign picks the corner and the size sets the lean. From (0, 0) to (100, 200) the midpoint
    // is (50, 100); -0.5 goes halfway to the lower corner (100, 0), giving (75, 50), and 0.5 goes
    // halfway to the upper corner (0, 200), giving (25, 150). With equal heights or a curve of 0
    // the control stays at the midpoint and the path is straight.
    if (startPos.y != endPos.y && curveValue != 0.f) {
        const bool upwards = startPos.y < endPos.y;
        const Vec3 lower = upwards ? Vec3{endPos.x, startPos.y, 0} : Vec3{startPos.x, endPos.y, 0};
        const Vec3 upper = upwards ? Vec3{startPos.x, endPos.y, 0} : Vec3{endPos.x, startPos.y, 0};
        const Vec3 corner = curveValue < 0.f ? lower : upper;
        const float t = std::min(std::fabs(curveValue), 1.f);
        control.x += (corner.x - control.x) * t;
        control.y += (corner.y - control.y) * t;
    }
    return {startPos, control, endPos};
}

void MoveControl::SortByDistance(std::vector<engine::Handle<engine::GameObject>>& items, Vec3 target) {
    auto distance = [target](const engine::Handle<engine::GameObject>& item) {
        // A dead item still needs a value for the comparison to stay consistent; 0 puts it at the
        // front, and the flight phase then counts it as arrived.
        return Alive(item) ? Distance(item->transform()->position(), target) : 0.f;
    };
    std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
}

float MoveControl::GetTime() { return engine::Random::Range(0.025f, 0.05f); }

namespace {

// Moves `obj` along start, control, end in `time` after `delay`, then pools it and calls back.
void FlyPath(MoveControl& mc, engine::GameObject* obj, Vec3 control, Vec3 target, float time, float delay,
             std::function<void()> onComplete) {
    engine::Handle<MoveControl> self(&mc);
    engine::Handle<engine::GameObject> held(obj);
    // The path is fixed here from where the item stands at the call; `delay` postpones only the
    // movement.
    engine::Tween flight =
        engine::Tweens::Path(obj->transform(), {obj->transform()->position(), control, target}, time,
                             engine::PathType::CatmullRom)
            .SetEase(engine::Ease::InOutQuad)
            .SetDelay(delay)
            .SetUpdate(true)
            .SetTarget(obj);
    Then(
        flight,
        [self, held, onComplete] {
            // Pooled before the callback runs, so a flight started from the callback can already
            // reuse this item. A killed flight goes straight to the callback and does not pool the
            // item here.
            if (self && Alive(held)) self->Enqueue(held.get());
            if (onComplete) onComplete();
        },
        onComplete);
}

}  // namespace

void MoveControl::Move_BezierNoSpawn(engine::GameObject* obj, Vec3 target, std::function<void()> onComplete,
                                     float curveValue, float delay) {
    const Vec3 control = GetPath(obj->transform()->position(), target, curveValue)[1];
    FlyPath(*this, obj, control, target, duration, delay, std::move(onComplete));
}

void MoveControl::Move_BezierNoSpawn_TargetPath(Vec3 target_path, engine::GameObject* obj, Vec3 target,
                                                std::function<void()> onComplete, float delay) {
    // Later items fly faster, so a staggered run lands close together.
    float time = duration - delay / 1.5f;
    // With delays of 0.1 and 0.475 s the times are about 0.93 and 0.68 s, so items that start
    // 0.375 s apart land only 0.125 s apart. A delay of 1.5 s or more would leave no time at all,
    // so the full duration is used instead.
    if (time <= 0.f) time = duration;
    FlyPath(*this, obj, target_path, target, time, delay, std::move(onComplete));
}

void MoveControl::Move_FadeNoSpawn(engine::GameObject* obj, std::function<void()> onComplete) {
    // `obj` must carry an Image, as the items built by Spawn do.
    auto* image = obj->GetComponent<engine::Image>();
    engine::Handle<MoveControl> self(this);
    engine::Handle<engine::GameObject> held(obj);
    engine::Tween fade = engine::Tweens::Fade(image, 0.f, duration).SetEase(engine::Ease::InOutQuad).SetUpdate(true);
    fade.SetTarget(obj);
    Then(
        fade,
        [self, held, onComplete] {
            // Here the callback comes first and the item is pooled after it, so the handle is
            // tested again in case the callback destroyed the item.
            if (onComplete) onComplete();
            if (self && Alive(held)) self->Enqueue(held.get());
        },
        onComplete);
}

void MoveControl::Scale_Earn(engine::Transform* transform, float scale_default) {
    if (!transform) return;
    // Stops a pulse that is still running, so quick repeated calls do not pull at the same scale.
    // The steps are absolute sizes, for a default of 1 they are 1.25, 0.8 and 1, so a restart from
    // any scale still ends at the default.
    engine::Tweens::Kill(transform);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(transform, scale_default * 1.25f, 0.1f).SetEase(engine::Ease::InQuad))
        .Append(engine::Tweens::Scale(transform, scale_default * 0.8f, 0.15f).SetEase(engine::Ease::InOutQuad))
        .Append(engine::Tweens::Scale(transform, scale_default, 0.1f).SetEase(engine::Ease::OutQuad))
        .SetUpdate(true)
        .SetTarget(transform);
}

// ---- single-item kinds ----

namespace {

// After the pop-in, runs `tween` made by `make` on the item; at its end calls back, then pools.
void AfterAppear(MoveControl& mc, engine::GameObject* item, MoveControl::Colors color, bool hasTrail,
                 std::function<engine::Tween(engine::GameObject*)> make, std::function<void()> onComplete) {
    engine::Handle<MoveControl> self(&mc);
    engine::Handle<engine::GameObject> held(item);
    mc.Appear(
        item,
        [self, held, make, onComplete] {
            // Also reached when the pop-in was killed, since Appear uses this function for both
            // ends. With nothing left to move, the flight finishes here by calling back.
            if (!self || !Alive(held)) {
                if (onComplete) onComplete();
                return;
            }
            // Setting the target here, whatever `make` built, lets a kill by item reach this
            // tween.
            engine::Tween move = make(held.get()).SetUpdate(true).SetTarget(held.get());
            Then(
                move,
                [self, held, onComplete] {
                    // The callback may destroy the item; Enqueue returns early for a null or
                    // destroyed object, so no check is needed after it.
                    if (onComplete) onComplete();
                    if (self) self->Enqueue(held.get());
                },
                onComplete);
        },
        color, hasTrail, 0.f);
}

}  // namespace

void MoveControl::Move_Linear(const std::string& sprite, engine::Vec2 size, Colors color, Vec3 start, Vec3 target,
                              std::function<void()> onComplete) {
    AfterAppear(
        *this, Spawn(sprite, size, start), color, true,
        [target](engine::GameObject* item) {
            return engine::Tweens::Move(item->transform(), target, duration).SetEase(engine::Ease::InBack);
        },
        std::move(onComplete));
}

void MoveControl::Move_Bezier(const std::string& sprite, engine::Vec2 size, Colors color, Vec3 start, Vec3 target,
                              std::function<void()> onComplete, float curveValue) {
    // Computed from `start`, where Spawn places the item. With 0.5 s of pop-in, a 0.2 s pause and
    // 1 s of flight, the item lands about 1.7 s after the call.
    const std::vector<Vec3> path = GetPath(start, target, curveValue);
    AfterAppear(
        *this, Spawn(sprite, size, start), color, true,
        [path](engine::GameObject* item) {
            return engine::Tweens::Path(item->transform(), path, duration, engine::PathType::CatmullRom)
                .SetEase(engine::Ease::InOutCubic)
                .SetDelay(0.2f);
        },
        std::move(onComplete));
}

void MoveControl::Move_BezierRandom(const std::string& sprite, engine::Vec2 size, Colors color, Vec3 start,
                                    Vec3 target, std::function<void()> onComplete) {
    Move_Bezier(sprite, size, color, start, target, std::move(onComplete), engine::Random::Range(-0.75f, 0.75f));
}

void MoveControl::Move_ZoomIn(const std::string& sprite, engine::Vec2 size, Vec3 start,
                              std::function<void()> onComplete) {
    // The item pops in and then shrinks to nothing where it stands, with no trail.
    AfterAppear(
        *this, Spawn(sprite, size, start), {}, false,
        [](engine::GameObject* item) {
            return engine::Tweens::Scale(item->transform(), 0.f, duration).SetEase(engine::Ease::InOutQuad);
        },
        std::move(onComplete));
}

void MoveControl::AppearThen(const std::string& sprite, engine::Vec2 size, Vec3 start,
                             std::function<void(MoveControl&, engine::GameObject*)> then,
                             std::function<void()> onComplete) {
    engine::GameObject* item = Spawn(sprite, size, start);
    engine::Handle<MoveControl> self(this);
    engine::Handle<engine::GameObject> held(item);
    Appear(
        item,
        [self, held, then = std::move(then), onComplete] {
            // Only one side calls back: `then` has to see to `onComplete` itself, because the
            // other branch runs only when the item or the control is gone.
            if (self && Alive(held)) then(*self, held.get());
            else if (onComplete) onComplete();
        },
        {}, false, 0.f);
}

void MoveControl::Move_Disappear(const std::string& sprite, engine::Vec2 size, Vec3 start,
                                 std::function<void()> onComplete) {
    AppearThen(
        sprite, size, start,
        [onComplete](MoveControl& mc, engine::GameObject* item) {
            mc.Enqueue(item);
            if (onComplete) onComplete();
        },
        onComplete);
}

void MoveControl::Move_Fade(const std::string& sprite, engine::Vec2 size, Vec3 start, std::function<void()> onComplete) {
    AppearThen(
        sprite, size, start,
        [onComplete](MoveControl& mc, engine::GameObject* item) { mc.Move_FadeNoSpawn(item, onComplete); },
        onComplete);
}

void MoveControl::Move_FlyUp(const std::string& sprite, engine::Vec2 size, Vec3 start,
                             std::function<void()> onComplete) {
    engine::GameObject* item = Spawn(sprite, size, start);
    // Pop-in, rise and fade start together and change scale, position and alpha, so they do not
    // disturb one another. The fade alone calls back and pools the item. With a unit of 100 the
    // rise is 200.
    Appear(item, nullptr, {}, false, 0.f);
    engine::Tweens::Move(item->transform(), {start.x, start.y + 2.f * Unit(), start.z}, duration)
        .SetEase(engine::Ease::InOutQuad)
        .SetUpdate(true)
        .SetTarget(item);
    Move_FadeNoSpawn(item, std::move(onComplete));
}

// ---- multi-item kinds ----

void MoveControl::Gather(const std::shared_ptr<Flight>& flight, engine::GameObject* item, float delay, bool expand,
                         Vec3 spreadTo) {
    engine::Handle<MoveControl> self(this);
    // Passed for both the normal end and a kill, so an item that is taken away still counts and
    // the others do not wait for it forever.
    auto counted = [self, flight] {
        if (self) self->GatherDone(flight);
    };
    if (!expand) {
        Appear(item, counted, {}, false, delay);
        return;
    }
    // The pop-in and the spread share the same delay and length, so only the spread reports. If
    // both did, each item would count twice and the flight would set off before all had gathered.
    Appear(item, nullptr, {}, false, delay);
    engine::Tween spread = engine::Tweens::Move(item->transform(), spreadTo, 0.5f)
                               .SetEase(engine::Ease::OutBack)
                               .SetDelay(delay)
                               .SetUpdate(true)
                               .SetTarget(item);
    Then(spread, counted, counted);
}

void MoveControl::GatherDone(const std::shared_ptr<Flight>& flight) {
    if (++flight->counter < flight->num) return;
    // Reset before `fly`, which calls Arrived at once for dead items; those calls belong to the
    // landing count.
    flight->counter = 0;
    SortByDistance(flight->items, flight->target);
    flight->fly(*this, flight);
}

void MoveControl::Arrived(const std::shared_ptr<Flight>& flight) {
    // Of six items the first five return here and the sixth runs the caller's callback.
    if (++flight->counter < flight->num) return;
    if (flight->onComplete) flight->onComplete();
}

namespace {

// The trails go on once the items have gathered, as Appear adds them for a single item.
void TrailAll(MoveControl& mc, const std::vector<engine::Handle<engine::GameObject>>& items, MoveControl::Colors color) {
    // Gather pops its items in without a trail, so they get one only now; an item that has a child
    // already is left alone.
    for (const auto& item : items)
        if (Alive(item) && item->transform()->childCount() == 0) mc.AddTrail(item.get(), color);
}

// The flight phase shared by the kinds that fly each item on its own bend, staggered.
std::function<void(MoveControl&, const std::shared_ptr<MoveControl::Flight>&)> Staggered(MoveControl::Colors color,
                                                                                        float bend, float spread) {
    return [color, bend, spread](MoveControl& mc, const std::shared_ptr<MoveControl::Flight>& f) {
        TrailAll(mc, f->items, color);
        float delay = 0.f;
        engine::Handle<MoveControl> self(&mc);
        for (const auto& item : f->items) {
            // Holding the flight by shared pointer keeps its counter and callback alive until the
            // last item has reported.
            auto arrived = [self, f] {
                if (self) self->Arrived(f);
            };
            // Each item draws its own bend: with 0.5 its control point lies anywhere between
            // halfway to the lower corner and halfway to the upper one. A dead item reports at
            // once, or the count would never reach `num`.
            if (Alive(item)) mc.Move_BezierNoSpawn(item.get(), f->target, arrived, engine::Random::Range(-bend, bend), delay);
            else arrived();
            delay += MoveControl::GetTime() / spread;
        }
    };
}

}  // namespace

std::shared_ptr<MoveControl::Flight> MoveControl::NewFlight(int num, Vec3 target, std::function<void()> onComplete,
                                                            FlyPhase fly) {
    auto flight = std::make_shared<Flight>();
    flight->num = num;
    flight->target = target;
    flight->onComplete = std::move(onComplete);
    // The flight is handed to `fly` as an argument and must not be captured by it: the flight owns
    // `fly`, so a captured shared pointer would keep both alive for good.
    flight->fly = std::move(fly);
    return flight;
}

void MoveControl::Launch(const std::shared_ptr<Flight>& flight, const std::string& sprite, engine::Vec2 size,
                         Vec3 start, float radius, bool expand, float stagger) {
    for (int i = 0; i < flight->num; ++i) {
        engine::GameObject* item = nullptr;
        if (expand) {
            item = Spawn(sprite, size, start);
            flight->items.emplace_back(item);
            // The item starts at `start` and travels to its random point while popping in; in the
            // other branch it is spawned at that point and only pops in.
            Gather(flight, item, flight->delay, true, start + DiscPoint(radius));
        } else {
            item = Spawn(sprite, size, start + DiscPoint(radius));
            flight->items.emplace_back(item);
            Gather(flight, item, flight->delay, false, {});
        }
        // The gaps add up, so with six items and a stagger of 1 the last one starts 0.125 to 0.25
        // s after the first.
        flight->delay += GetTime() / stagger;
    }
}

void MoveControl::Move_MultiBezier_Expand(const std::string& sprite, engine::Vec2 size, Colors color, Vec3 start,
                                          Vec3 target, std::function<void()> onComplete) {
    Launch(NewFlight(6, target, std::move(onComplete), Staggered(color, 0.5f, 1.f)), sprite, size, start, 1.f, true,
           1.f);
}

void MoveControl::Move_MultiBezier_Appear(const std::string& sprite, engine::Vec2 size, Colors color, Vec3 start,
                                          Vec3 target, std::function<void()> onComplete) {
    Launch(NewFlight(6, target, std::move(onComplete), Staggered(color, 0.25f, 1.f)), sprite, size, start, 1.f, false,
           1.f);
}

void MoveControl::Move_MultiBezier_Numerous(const std::string& sprite, engine::Vec2 size, Colors color, Vec3 start,
                                            Vec3 target, std::function<void()> onComplete, int value) {
    // Move passes 0 when the caller gives no count, so that case ends here too: a single item
    // flies on the default curve and the callback still runs when it lands.
    if (value < 1) {
        Move_Bezier(sprite, size, color, start, target, std::move(onComplete));
        engine::Log::Error("value param is smaller than 0 or has not set, please recheck!");
        return;
    }
    const int num = std::min(value, MaxItems);
    // More items get smaller gaps, so the stagger of one phase stays under 0.3 s for any count.
    // With 60 items `spread` is 10 and a gap is at most 0.005 s, which makes 0.295 s per phase;
    // gathering and flying then take at most 0.295 + 0.5 + 0.295 + 1 = 2.09 s, within
    // FlightSeconds.
    const float spread = static_cast<float>(num) / 6.f;
    Launch(NewFlight(num, target, std::move(onComplete), Staggered(color, 0.5f, spread)), sprite, size, start, 1.f,
           false, spread);
}

void MoveControl::Move_MultiBezier_Double(const std::string& sprite, engine::Vec2 size, Colors color, Vec3 start,
                                          Vec3 target, std::function<void()> onComplete) {
    auto fly = [color](MoveControl& mc, const std::shared_ptr<Flight>& f) {
        TrailAll(mc, f->items, color);
        auto from = [&](size_t i) {
            // When the item is gone the target replaces its position; GetPath then gets two equal
            // points and returns the target itself as the control point.
            return i < f->items.size() && Alive(f->items[i]) ? f->items[i]->transform()->position() : f->target;
        };
        // Two bends taken once: even items take the one, odd items the other.
        const Vec3 a = GetPath(from(0), f->target, 0.5f)[1];
        const Vec3 b = GetPath(from(1), f->target, -0.25f)[1];
        engine::Handle<MoveControl> self(&mc);
        for (size_t i = 0; i < f->items.size(); ++i) {
            auto arrived = [self, f] {
                if (self) self->Arrived(f);
            };
            if (Alive(f->items[i]))
                mc.Move_BezierNoSpawn_TargetPath(i % 2 == 0 ? a : b, f->items[i].get(), f->target, arrived,
                                                 0.1f + 0.075f * static_cast<float>(i));
            else arrived();
        }
    };
    Launch(NewFlight(6, target, std::move(onComplete), fly), sprite, size, start, 0.5f, false, 1.f);
}

void MoveControl::OnDestroy() {
    std::vector<std::shared_ptr<std::function<void()>>> left;
    // Swapped out first, so a callback that starts another flight and so changes `inFlight` cannot
    // upset the loop. Entries whose flight has landed are empty, and RunOnce skips them.
    left.swap(inFlight);
    for (const auto& held : left) RunOnce(held);
}

// ---- the controller ----

void AnimationController::Awake() {
    // While another controller is registered, this one stops here and sets up neither persistence
    // nor a MoveControl.
    if (Current() && Current() != this) return;
    if (gameObject()->isRoot()) engine::MarkPersistent(gameObject());
    // A control that is already assigned wins, then one found on the same object; a new one is
    // added only when both are lacking.
    if (!moveControl) {
        MoveControl* mc = gameObject()->GetComponent<MoveControl>();
        if (!mc) mc = gameObject()->AddComponent<MoveControl>();
        moveControl = engine::Handle<MoveControl>(mc);
    }
    // Unit reads the canvas scale through `parent`, and Spawn puts new items under it, so it falls
    // back to the control's own transform.
    if (!moveControl->parent) moveControl->parent = engine::Handle<engine::Transform>(moveControl->transform());
}

AnimationController* AnimationController::Instance() {
    return CreatedOnFirstUse([] {
        // Created without a parent, which makes it a root object, the condition Awake checks
        // before marking it persistent.
        engine::GameObject* holder = engine::GameObject::Create("AnimationController", nullptr, true);
        auto* canvas = holder->AddComponent<engine::Canvas>();
        canvas->SetSortingLayerName("Effects");
        canvas->SetSortingOrder(3);
        holder->AddComponent<MoveControl>();
        return holder;
    });
}

engine::GameObject* AnimationController::Move(const std::string& sprite, engine::Vec2 size,
                                              GameSetting::FlyColors colors, engine::Vec3 start, engine::Vec3 target,
                                              GiftMoveType moveType, std::function<void()> onComplete, int value) {
    AnimationController* controller = Instance();
    MoveControl* mc = controller ? controller->moveControl.get() : nullptr;
    if (!mc) {
        engine::Log::Error("AnimationController.Move: no flight controller; the reward '" + sprite + "' lands at once");
        if (onComplete) onComplete();
        return nullptr;
    }
    std::function<void()> done;
    if (onComplete) {
        // RunOnce empties a slot but leaves it in the list, so used slots are cleared out here
        // when the next callback is added.
        std::erase_if(mc->inFlight, [](const auto& held) { return !*held; });
        // The list and the flight share this one slot. Landing and OnDestroy both go through
        // RunOnce, so whichever comes first runs the callback and the other finds it empty.
        auto held = std::make_shared<std::function<void()>>(std::move(onComplete));
        mc->inFlight.push_back(held);
        done = [held] { RunOnce(held); };
    }
    // Cleared so that the first Spawn of this call fills it; a leftover handle would make Move
    // return an item of an earlier flight.
    mc->firstSpawn_ = {};
    switch (moveType) {
        case GiftMoveType::Linear: mc->Move_Linear(sprite, size, colors, start, target, done); break;
        case GiftMoveType::Bezier: mc->Move_Bezier(sprite, size, colors, start, target, done); break;
        case GiftMoveType::Multi_Bezier_Expand:
            mc->Move_MultiBezier_Expand(sprite, size, colors, start, target, done);
            break;
        case GiftMoveType::Disappear: mc->Move_Disappear(sprite, size, start, done); break;
        case GiftMoveType::ZoomIn: mc->Move_ZoomIn(sprite, size, start, done); break;
        case GiftMoveType::FlyUp: mc->Move_FlyUp(sprite, size, start, done); break;
        case GiftMoveType::Fade: mc->Move_Fade(sprite, size, start, done); break;
        case GiftMoveType::Multi_Bezier_Appear:
            mc->Move_MultiBezier_Appear(sprite, size, colors, start, target, done);
            break;
        case GiftMoveType::Multi_Bezier_Numerous:
            mc->Move_MultiBezier_Numerous(sprite, size, colors, start, target, done, value);
            break;
        case GiftMoveType::Multi_Bezier_Double:
            mc->Move_MultiBezier_Double(sprite, size, colors, start, target, done);
            break;
        case GiftMoveType::Bezier_Random: mc->Move_BezierRandom(sprite, size, colors, start, target, done); break;
        default:
            // The last entry is the one pushed above, as nothing has run in between; without a
            // callback nothing was pushed, hence the test.
            if (done) mc->inFlight.pop_back();  // nothing flies, so nothing may call back, not even at teardown
            return nullptr;
    }
    engine::GameObject* first = mc->firstSpawn_.get();
    mc->firstSpawn_ = {};
    return first;
}

}  // namespace Grillmoor::Base::Animation
