// The ready-made tweens: transforms, colours, fades, fills, plain values, jumps, punches, shakes
// and paths, each a writer plugged into the shared tween runner.
#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenCore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// At f == 1 these return `b` itself: a + (b - a) can miss it by a rounding step.
float Blend(float a, float b, float f) { return f == 1.f ? b : a + (b - a) * f; }
int Blend(int a, int b, float f) { return static_cast<int>(std::lround(a + (b - a) * static_cast<double>(f))); }
Vec2 Blend(Vec2 a, Vec2 b, float f) { return f == 1.f ? b : Vec2::Lerp(a, b, f); }
Vec3 Blend(Vec3 a, Vec3 b, float f) { return f == 1.f ? b : Vec3::Lerp(a, b, f); }
Color Blend(Color a, Color b, float f) { return f == 1.f ? b : Color::Lerp(a, b, f); }

float Add(float a, float b) { return a + b; }
int Add(int a, int b) { return a + b; }
Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
// Adds channel by channel, alpha included, with no clamping, so a relative colour can leave 0..1.
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

float Distance(float a, float b) { return std::fabs(b - a); }
float Distance(int a, int b) { return static_cast<float>(std::abs(b - a)); }
float Distance(Vec2 a, Vec2 b) { return Vec2::Distance(a, b); }
float Distance(Vec3 a, Vec3 b) { return Vec3::Distance(a, b); }
// Treats the colour as a point in four dimensions, so alpha counts as much as the others. Opaque
// black to opaque white is about 1.73 units, which a speed-based tween reads as its length.
float Distance(Color a, Color b) {
    float dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b, da = b.a - a.a;
    return std::sqrt(dr * dr + dg * dg + db * db + da * da);
}

// Degrees to add to `from` to face `to` the short way round, in (-180, 180].
float ShortestDelta(float from, float to) {
    // fmod keeps the sign of its first argument and stays within (-360, 360), so one correction of
    // a full turn is enough. From 350 to 10 it gives -340, which becomes +20; from 10 to 350 it
    // gives 340, which becomes -20.
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}

// `Get` and `Set` are plain lambdas for the common shortcuts, so a step calls into the target
// directly instead of through a std::function.
template <class T, class Get = std::function<T()>, class Set = std::function<void(T)>>
class ValuePlugin : public TweenPlugin {
public:
    ValuePlugin(Get get, Set set, T to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}

    // Fixes both ends from the target's present value. `to_` is left untouched, so capturing again
    // starts afresh from the asked value; with `relative` it is an offset, so start 3 and `to_` 5
    // end at 8.
    void Capture(bool relative) override {
        start_ = get_();
        end_ = relative ? Add(start_, to_) : to_;
    }
    // With incremental loops the finished ones are added to the progress, so each loop starts
    // where the last ended. For floats from 0 to 10, two finished loops and eased 0.5 make f 2.5
    // and write 25.
    void Apply(float, float eased, int loop, bool incremental) override {
        set_(Blend(start_, end_, incremental ? static_cast<float>(loop) + eased : eased));
    }
    // Measured between the captured ends, so it has a meaning only once Capture has run.
    float Length() const override { return Distance(start_, end_); }
    bool SupportsFrom() const override { return true; }
    // Swaps what Capture stored, so it has to follow it: a later Capture would overwrite both ends
    // and undo the swap.
    void MakeFrom() override { std::swap(start_, end_); }

protected:
    Get get_;
    Set set_;
    T to_;
    T start_{};
    T end_{};
};

// Euler angles; Fast turns each axis the short way and lands on the asked angle itself.
class RotatePlugin : public ValuePlugin<Vec3> {
public:
    RotatePlugin(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, RotateMode mode)
        : ValuePlugin(std::move(get), std::move(set), to), mode_(mode) {}

    void Capture(bool relative) override {
        ValuePlugin::Capture(relative);
        // A relative angle is an amount to turn and FastBeyond360 takes the angle literally, so
        // neither is shortened: a relative 540 makes one and a half turns.
        shortWay_ = mode_ == RotateMode::Fast && !relative;
        // The end is moved to the equivalent angle nearest the start, which may lie outside
        // 0..360. From 350 to 10 it becomes 370, so blending passes through 360 instead of turning
        // back through 180, and Length sees 20 degrees rather than 340.
        if (shortWay_)
            end_ = {start_.x + ShortestDelta(start_.x, to_.x), start_.y + ShortestDelta(start_.y, to_.y),
                    start_.z + ShortestDelta(start_.z, to_.z)};
    }
    void Apply(float linear, float eased, int loop, bool incremental) override {
        // At the end of a shortened turn the asked angle is written, 10 in place of the equal 370.
        // Two cases must not take this road: after MakeFrom the tween ends on the old start, not
        // on `to_`, and later incremental loops go on past it, 350 to 370 ending its second loop
        // at 390.
        if (shortWay_ && !from_ && eased == 1.f && (!incremental || loop == 0)) {
            set_(to_);
            return;
        }
        ValuePlugin::Apply(linear, eased, loop, incremental);
    }
    void MakeFrom() override {
        ValuePlugin::MakeFrom();
        // Remembered because Apply can no longer take `to_` for the end once the ends are swapped.
        from_ = true;
    }

private:
    RotateMode mode_;
    bool shortWay_ = false;
    bool from_ = false;
};

// A transform's position (world or local), scale or angles, read and written by a direct call
// each step rather than through a std::function.
struct Channel {
    // Each value needs a branch in both call operators below. The one without arguments reads and
    // the one taking a Vec3 writes, so a plugin can use the same Channel as getter and setter.
    enum class Of { Position, LocalPosition, LocalScale, LocalAngles };
    Transform* t = nullptr;
    Of of = Of::LocalPosition;

    Vec3 operator()() const {
        switch (of) {
            case Of::Position: return t->position();
            case Of::LocalPosition: return t->localPosition();
            case Of::LocalScale: return t->localScale();
            case Of::LocalAngles: return t->localEulerAngles();
        }
        // Not reached for the enumerators above, which return from the switch; it gives the
        // function a value on the remaining path.
        return {};
    }
    void operator()(Vec3 v) const {
        switch (of) {
            case Of::Position: t->SetPosition(v); return;
            case Of::LocalPosition: t->SetLocalPosition(v); return;
            case Of::LocalScale: t->SetLocalScale(v); return;
            case Of::LocalAngles: t->SetLocalEulerAngles(v); return;
        }
    }
};

Channel PositionOf(Transform* t, bool local) { return {t, local ? Channel::Of::LocalPosition : Channel::Of::Position}; }

// Arcs of `power` height over the straight way to the end; lands exactly on it.
class JumpPlugin : public TweenPlugin {
public:
    // A jump count of zero or less is taken as one.
    JumpPlugin(Channel at, Vec3 to, float power, int jumps)
        : get_(at), set_(at), to_(to), power_(power), jumps_(std::max(1, jumps)) {}

    void Capture(bool relative) override {
        start_ = get_();
        end_ = relative ? start_ + to_ : to_;
    }
    // Two clocks run here: the eased progress moves along the straight way, while the raw progress
    // drives the arcs, so the hops keep an even rhythm under any ease. `loop` and `incremental`
    // are ignored, so a repeated loop covers the same ground again.
    void Apply(float linear, float eased, int, bool) override {
        Vec3 p = Blend(start_, end_, eased);
        float f = linear * static_cast<float>(jumps_);
        // `frac` is the place within the current hop. The parabola 4 * frac * (1 - frac) is 0 at
        // take-off and landing and 1 halfway: with two jumps and power 3, linear 0.25 gives f 0.5,
        // frac 0.5 and a lift of 3. From linear 1 on the lift is forced to 0, so no new hop
        // begins.
        float frac = linear >= 1.f ? 0.f : f - std::floor(f);
        p.y += power_ * 4.f * frac * (1.f - frac);
        set_(p);
    }
    // The straight distance, without the height of the arcs.
    float Length() const override { return Vec3::Distance(start_, end_); }

private:
    Channel get_, set_;
    Vec3 to_, start_, end_;
    float power_;
    int jumps_;
};

// Swings out towards `punch`, then back and forth around the start, dying away to rest on it.
class PunchPlugin : public TweenPlugin {
public:
    // `vibrato` counts half swings and is at least 1. `elasticity` is held to 0..1: at 0 the
    // swings away from `punch` stay on the start, at 1 they go by the same fading strength as
    // those towards it.
    PunchPlugin(Channel at, Vec3 punch, int vibrato, float elasticity)
        : get_(at), set_(at), punch_(punch), vibrato_(std::max(1, vibrato)),
          elasticity_(Mathf::Clamp01(elasticity)) {}

    void Capture(bool) override { start_ = get_(); }
    void Apply(float, float eased, int, bool) override {
        // The exact start is written at both ends, so no sine rounding is left behind and an ease
        // that overshoots 0..1 adds no swing of its own.
        if (eased >= 1.f || eased <= 0.f) {
            set_(start_);
            return;
        }
        // The sine makes `vibrato_` half swings over the loop and (1 - eased) shrinks them. With
        // vibrato 10, eased 0.05 is the first peak, 0.95 of `punch`; eased 0.15 is the first swing
        // back, -0.85 of it times the elasticity.
        float s = std::sin(eased * static_cast<float>(vibrato_) * Mathf::PI);
        if (s < 0) s *= elasticity_;
        set_(start_ + punch_ * (s * (1.f - eased)));
    }

private:
    Channel get_, set_;
    Vec3 punch_, start_;
    int vibrato_;
    float elasticity_;
};

// Jitters in the plane through random, shrinking offsets and settles back on the start.
class ShakePlugin : public TweenPlugin {
public:
    ShakePlugin(Channel at, float strength, int shakes)
        : get_(at), set_(at), strength_(strength), shakes_(std::max(1, shakes)) {}

    void Capture(bool) override {
        start_ = get_();
        // One more entry than there are shakes, with the first and last left at zero, so the
        // motion both leaves from and returns to the start.
        offsets_.assign(static_cast<size_t>(shakes_) + 1, Vec3{});
        for (int i = 1; i < shakes_; ++i) {
            float angle = Random::Range(0.f, 2.f * Mathf::PI);
            // The radius falls evenly: with strength 1 and four shakes the offsets between the two
            // zeros are 0.75, 0.5 and 0.25 long. The directions are drawn anew at each Capture,
            // and z is not moved.
            float size = strength_ * (1.f - static_cast<float>(i) / static_cast<float>(shakes_));
            offsets_[static_cast<size_t>(i)] = {std::cos(angle) * size, std::sin(angle) * size, 0};
        }
    }
    void Apply(float, float eased, int, bool) override {
        float f = Mathf::Clamp01(eased) * static_cast<float>(shakes_);
        // Capped so that i + 1 stays inside `offsets_`. With four shakes, eased 1 gives f 4 and i
        // 3, and a blend of 1 then lands on the last, zero offset.
        int i = std::min(shakes_ - 1, static_cast<int>(f));
        set_(start_ + Vec3::Lerp(offsets_[static_cast<size_t>(i)], offsets_[static_cast<size_t>(i) + 1], f - i));
    }

private:
    Channel get_, set_;
    float strength_;
    int shakes_;
    Vec3 start_;
    std::vector<Vec3> offsets_;
};

// Runs from p1 at t 0 to p2 at t 1; p0 and p3 only bend it. The slope at p1 is half of p2 - p0 and
// at p2 half of p3 - p1, so neighbouring spans join without a kink.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 + (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
           0.5f;
}

// From the current position through the points; moves at an even pace by distance along the way.
// What a step reads comes first, within the cache line the plugin starts on.
class alignas(64) PathPlugin : public TweenPlugin {
public:
    // The lower bound on `resolution` keeps Capture from dividing by zero, and the upper one
    // limits how many samples a span can take.
    PathPlugin(Channel at, std::vector<Vec3> points, PathType type, int resolution)
        : set_(at), get_(at), points_(std::move(points)), type_(type), resolution_(std::clamp(resolution, 1, 1000)) {}

    // Turns the points into samples that each carry the distance from the start, which is what
    // lets Apply keep an even pace however far apart the points are.
    void Capture(bool relative) override {
        std::vector<Vec3> way;
        way.reserve(points_.size() + 1);
        way.push_back(get_());
        // Relative points are offsets from the starting position, not from the point before:
        // starting at x 5, offsets 1 and 3 lead to 6 and 8.
        for (Vec3 p : points_) way.push_back(relative ? way[0] + p : p);
        nodes_.clear();
        auto add = [this](Vec3 p) {
            nodes_.push_back({p, nodes_.empty() ? 0.f : nodes_.back().length + Vec3::Distance(nodes_.back().at, p)});
        };
        // With only a start and one point the mirrored ends would make the curve a straight line
        // anyway, so two samples do.
        if (type_ == PathType::Linear || way.size() < 3) {
            nodes_.reserve(way.size());
            for (Vec3 p : way) add(p);
        } else {
            // Mirrored end points keep the curve's ends pointing along the first and last spans.
            const size_t n = way.size();
            // The index is signed because the first span asks for point -1 and the last for point
            // n.
            auto at = [&](long i) {
                if (i < 0) return way[0] * 2.f - way[1];
                if (i >= static_cast<long>(n)) return way[n - 1] * 2.f - way[n - 2];
                return way[static_cast<size_t>(i)];
            };
            // `resolution_` samples per span plus the start: four points at resolution 10 make 31.
            nodes_.reserve((n - 1) * static_cast<size_t>(resolution_) + 1);
            add(way[0]);
            for (long i = 0; i + 1 < static_cast<long>(n); ++i) {
                const Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
                const bool lastSpan = i + 2 == static_cast<long>(n);
                // Starts at 1 because the span's first point is already there, as the start or as
                // the last sample of the span before. Adding it again would make a span of no
                // length.
                for (int s = 1; s <= resolution_; ++s) {
                    // The curve ends exactly on the last point.
                    if (lastSpan && s == resolution_) {
                        add(way.back());
                        break;
                    }
                    const float t = static_cast<float>(s) / static_cast<float>(resolution_);
                    add(CatmullRom(p0, p1, p2, p3, t));
                }
            }
        }
        total_ = nodes_.back().length;
        // Back to the first span, since the old index may lie beyond the new samples. It must be
        // at least 1, as Apply reads the sample before it.
        span_ = 1;
    }
    void Apply(float, float eased, int, bool) override {
        if (nodes_.empty()) return;
        const Node* n = nodes_.data();
        const size_t count = nodes_.size();
        // The total is kept beside the nodes' pointer: a step reads only the two samples it lands between.
        const float total = total_;
        // Overshoot past 1 rests on the last point, and a way of no length stays on its first
        // until then. Past this check there are at least two samples, because a single one has
        // length 0.
        if (eased >= 1.f || total <= 0) {
            set_(eased >= 1.f ? n[count - 1].at : n[0].at);
            return;
        }
        // An ease that dips below 0 waits at the start. For samples at distances 0, 2 and 6, eased
        // 0.5 gives d 3, which falls in the second span, a quarter of the way along.
        float d = Mathf::Clamp01(eased) * total;
        // Steps mostly land in the span of the last one or the next: the first sample beyond d.
        size_t i = span_;
        if (!(n[i - 1].length <= d && d < n[i].length)) {
            // The bound on i + 1 comes first, so the sample beyond is read only if there is one.
            if (i + 1 < count && n[i].length <= d && d < n[i + 1].length) {
                ++i;
            } else {
                // Reached on larger jumps, such as a new loop, or when moving backwards. The
                // search finds the first sample beyond d, so samples at the same distance, as from
                // repeated points, are stepped over. If rounding brings d up to the total the
                // search runs off the end, and the clamp returns it to the last span.
                i = static_cast<size_t>(std::upper_bound(n, n + count, d, [](float v, const Node& node) {
                                            return v < node.length;
                                        }) - n);
                i = std::clamp<size_t>(i, 1, count - 1);
            }
            span_ = i;
        }
        float span = n[i].length - n[i - 1].length;
        // The last span can have no length when the way ends in a repeated point; its two samples
        // then coincide and f 0 avoids the division by zero.
        float f = span > 0 ? (d - n[i - 1].length) / span : 0.f;
        set_(Vec3::Lerp(n[i - 1].at, n[i].at, f));
    }
    // The distance through the samples, so for a curve it is the sum of short straight pieces and
    // depends a little on the resolution.
    float Length() const override { return nodes_.empty() ? 0.f : nodes_.back().length; }

private:
    // A sample point and the distance along the way up to it, side by side for the step's lookup.
    struct Node {
        Vec3 at;
        float length;
    };
    std::vector<Node> nodes_;
    size_t span_ = 1;  // the span the last step fell in: nodes_[span_ - 1].length <= d < nodes_[span_].length
    float total_ = 0;  // the way's length: nodes_.back().length
    Channel set_;
    Channel get_;
    std::vector<Vec3> points_;
    PathType type_;
    int resolution_;
};

template <class T>
Tween Value(const Object* bound, const char* what, std::function<T()> get, std::function<void(T)> set, T to,
            float duration) {
    return Tween(tweenimpl::NewBoundCore(
        bound, what, std::make_unique<ValuePlugin<T>>(std::move(get), std::move(set), to), duration));
}

// Keeps the lambdas' own types in the plugin, where Value wraps them in std::function. It costs
// one plugin class per shortcut.
template <class T, class Get, class Set>
Tween Direct(const Object* bound, const char* what, Get get, Set set, T to, float duration) {
    return Tween(tweenimpl::NewBoundCore(
        bound, what, std::make_unique<ValuePlugin<T, Get, Set>>(std::move(get), std::move(set), to), duration));
}

// The plugin is built before NewBoundCore looks at `bound`, so a plugin's constructor may store a
// null transform but must not read through it.
template <class P, class... Args>
Tween Custom(const Object* bound, const char* what, float duration, Args&&... args) {
    return Tween(tweenimpl::NewBoundCore(bound, what, std::make_unique<P>(std::forward<Args>(args)...), duration));
}

Tween MoveAxis(Transform* t, float to, float duration, bool local, bool y, const char* what) {
    const Channel at = PositionOf(t, local);
    return Direct<float>(
        t, what, [at, y] { Vec3 p = at(); return y ? p.y : p.x; },
        [at, y](float v) {
            // The whole position is read again each step and one coordinate replaced, so an X and
            // a Y tween can run on the same transform without undoing each other.
            Vec3 p = at();
            (y ? p.y : p.x) = v;
            at(p);
        },
        to, t ? duration : 0);
}

Tween RotateTo(Transform* t, Vec3 to, float duration, RotateMode mode, bool local, const char* what) {
    // The empty functions are never called, as NewBoundCore makes no tween for a null target.
    if (!t) return Custom<RotatePlugin>(nullptr, what, 0, std::function<Vec3()>{}, std::function<void(Vec3)>{}, to, mode);
    std::function<Vec3()> get = [t] { return t->localEulerAngles(); };
    std::function<void(Vec3)> set = [t](Vec3 e) { t->SetLocalEulerAngles(e); };
    if (!local) {
        // Only z has a world meaning in this 2D engine.
        get = [t] { Vec3 e = t->localEulerAngles(); return Vec3{e.x, e.y, t->rotationZ()}; };
        // x and y go in with the present local z, and the world angle is set last so that it
        // decides the final z.
        set = [t](Vec3 e) {
            t->SetLocalEulerAngles({e.x, e.y, t->localEulerAngles().z});
            t->SetRotationZ(e.z);
        };
    }
    return Custom<RotatePlugin>(t, what, duration, std::move(get), std::move(set), to, mode);
}

Tween JumpTo(Transform* t, Vec3 to, float power, int jumps, float duration, bool local, const char* what) {
    return Custom<JumpPlugin>(t, what, t ? duration : 0, PositionOf(t, local), to, power, jumps);
}

enum class PunchKind { Position, Scale, Rotation };

// Punches work on local values, so a moving parent carries the swing along.
Tween PunchOf(Transform* t, PunchKind kind, Vec3 punch, float duration, int vibrato, float elasticity,
              const char* what) {
    Channel at{t, Channel::Of::LocalPosition};
    if (kind == PunchKind::Scale) at.of = Channel::Of::LocalScale;
    if (kind == PunchKind::Rotation) at.of = Channel::Of::LocalAngles;
    return Custom<PunchPlugin>(t, what, duration, at, punch, vibrato, elasticity);
}

Tween PathOf(Transform* t, std::vector<Vec3> points, float duration, PathType type, int resolution, bool local,
             const char* what) {
    // A null transform passes this check on purpose of the order: NewBoundCore then reports the
    // missing target rather than the missing points.
    if (t && points.empty()) {
        Log::Error(std::string("Tweens::") + what + ": a path needs at least one point; no tween made");
        return Tween();
    }
    return Custom<PathPlugin>(t, what, duration, PositionOf(t, local), std::move(points), type, resolution);
}

}  // namespace

Tween Tweens::Move(Transform* t, Vec3 to, float duration) {
    return Direct<Vec3>(
        t, "Move", [t] { return t->position(); }, [t](Vec3 p) { t->SetPosition(p); }, to, t ? duration : 0);
}
Tween Tweens::MoveX(Transform* t, float to, float duration) { return MoveAxis(t, to, duration, false, false, "MoveX"); }
Tween Tweens::MoveY(Transform* t, float to, float duration) { return MoveAxis(t, to, duration, false, true, "MoveY"); }
Tween Tweens::LocalMove(Transform* t, Vec3 to, float duration) {
    return Direct<Vec3>(
        t, "LocalMove", [t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, to,
        t ? duration : 0);
}
Tween Tweens::LocalMoveX(Transform* t, float to, float duration) {
    return MoveAxis(t, to, duration, true, false, "LocalMoveX");
}
Tween Tweens::LocalMoveY(Transform* t, float to, float duration) {
    return MoveAxis(t, to, duration, true, true, "LocalMoveY");
}

Tween Tweens::AnchorPos(RectTransform* t, Vec2 to, float duration) {
    return Direct<Vec2>(
        t, "AnchorPos", [t] { return t->anchoredPosition(); }, [t](Vec2 v) { t->SetAnchoredPosition(v); }, to, duration);
}
Tween Tweens::AnchorPosX(RectTransform* t, float to, float duration) {
    return Direct<float>(
        t, "AnchorPosX", [t] { return t->anchoredPosition().x; }, [t](float v) { t->SetAnchoredPositionX(v); }, to,
        duration);
}
Tween Tweens::AnchorPosY(RectTransform* t, float to, float duration) {
    return Direct<float>(
        t, "AnchorPosY", [t] { return t->anchoredPosition().y; }, [t](float v) { t->SetAnchoredPositionY(v); }, to,
        duration);
}
Tween Tweens::SizeDelta(RectTransform* t, Vec2 to, float duration) {
    return Direct<Vec2>(
        t, "SizeDelta", [t] { return t->sizeDelta(); }, [t](Vec2 v) { t->SetSizeDelta(v); }, to, duration);
}

Tween Tweens::Scale(Transform* t, Vec3 to, float duration) {
    return Direct<Vec3>(
        t, "Scale", [t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, to, duration);
}
// Uses the same factor on z too.
Tween Tweens::Scale(Transform* t, float to, float duration) { return Scale(t, Vec3{to, to, to}, duration); }
Tween Tweens::ScaleX(Transform* t, float to, float duration) {
    return Direct<float>(
        t, "ScaleX", [t] { return t->localScale().x; },
        [t](float v) {
            Vec3 s = t->localScale();
            s.x = v;
            t->SetLocalScale(s);
        },
        to, duration);
}
Tween Tweens::ScaleY(Transform* t, float to, float duration) {
    return Direct<float>(
        t, "ScaleY", [t] { return t->localScale().y; },
        [t](float v) {
            Vec3 s = t->localScale();
            s.y = v;
            t->SetLocalScale(s);
        },
        to, duration);
}

Tween Tweens::Rotate(Transform* t, Vec3 toEuler, float duration, RotateMode mode) {
    return RotateTo(t, toEuler, duration, mode, false, "Rotate");
}
Tween Tweens::LocalRotate(Transform* t, Vec3 toEuler, float duration, RotateMode mode) {
    return RotateTo(t, toEuler, duration, mode, true, "LocalRotate");
}

Tween Tweens::Jump(Transform* t, Vec3 to, float jumpPower, int numJumps, float duration) {
    return JumpTo(t, to, jumpPower, numJumps, duration, false, "Jump");
}
Tween Tweens::LocalJump(Transform* t, Vec3 to, float jumpPower, int numJumps, float duration) {
    return JumpTo(t, to, jumpPower, numJumps, duration, true, "LocalJump");
}

Tween Tweens::PunchScale(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return PunchOf(t, PunchKind::Scale, punch, duration, vibrato, elasticity, "PunchScale");
}
Tween Tweens::PunchPosition(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return PunchOf(t, PunchKind::Position, punch, duration, vibrato, elasticity, "PunchPosition");
}
Tween Tweens::PunchRotation(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return PunchOf(t, PunchKind::Rotation, punch, duration, vibrato, elasticity, "PunchRotation");
}

Tween Tweens::ShakePosition(Transform* t, float duration, float strength, int vibrato) {
    // Shakes the local position, with `vibrato` as the number of shakes.
    return Custom<ShakePlugin>(t, "ShakePosition", duration, PositionOf(t, true), strength, vibrato);
}

Tween Tweens::Path(Transform* t, std::vector<Vec3> points, float duration, PathType type, int resolution) {
    return PathOf(t, std::move(points), duration, type, resolution, false, "Path");
}
Tween Tweens::LocalPath(Transform* t, std::vector<Vec3> points, float duration, PathType type, int resolution) {
    return PathOf(t, std::move(points), duration, type, resolution, true, "LocalPath");
}

// Writes alpha alone, so the other channels can change meanwhile. ColorTo writes alpha as well, so
// when both run on one graphic the later write in a frame wins.
Tween Tweens::Fade(Graphic* g, float toAlpha, float duration) {
    return Direct<float>(
        g, "Fade", [g] { return g->color().a; }, [g](float a) { g->SetColorAlpha(a); }, toAlpha, duration);
}
Tween Tweens::Fade(CanvasGroup* g, float toAlpha, float duration) {
    return Direct<float>(
        g, "Fade", [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, toAlpha, duration);
}
Tween Tweens::Fade(SpriteRenderer* s, float toAlpha, float duration) {
    return Direct<float>(
        s, "Fade", [s] { return s->color.a; }, [s](float a) { s->color.a = a; }, toAlpha, duration);
}
Tween Tweens::ColorTo(Graphic* g, Color to, float duration) {
    return Direct<Color>(
        g, "ColorTo", [g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, to, duration);
}
Tween Tweens::ColorTo(SpriteRenderer* s, Color to, float duration) {
    return Direct<Color>(
        s, "ColorTo", [s] { return s->color; }, [s](Color c) { s->color = c; }, to, duration);
}
// The target is clamped along with the written value: a linear fill from 0 to 1.5 would otherwise
// be full after two thirds of the time and then stand still.
Tween Tweens::FillAmount(Image* image, float to, float duration) {
    // A fill outside 0..1 means nothing to the image; overshooting eases still clamp.
    return Value<float>(
        image, "FillAmount", [image] { return image->fillAmount(); },
        [image](float v) { image->SetFillAmount(Mathf::Clamp01(v)); }, Mathf::Clamp01(to), duration);
}

namespace {

template <class T>
Tween Generic(std::function<T()> get, std::function<void(T)> set, T to, float duration, Object* owner) {
    if (!get || !set) {
        Log::Error("Tweens::To: a getter and a setter are both needed; no tween made");
        return Tween();
    }
    // An owner bounds the tween's life through NewBoundCore. Without one the core is registered
    // directly, with no bound object or target, so whatever the getter and setter refer to must
    // outlive the tween, and calls by target do not find it unless SetTarget is used.
    if (owner) return Value<T>(owner, "To", std::move(get), std::move(set), to, duration);
    auto core = std::make_shared<TweenCore>();
    core->plugin = std::make_unique<ValuePlugin<T>>(std::move(get), std::move(set), to);
    // A negative duration counts as 0.
    core->duration = std::max(0.f, duration);
    return Tween(tweenimpl::Register(std::move(core)));
}

}  // namespace

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float duration, Object* owner) {
    return Generic<float>(std::move(get), std::move(set), to, duration, owner);
}
// Integer steps are rounded from the captured ends, not added to the last value, so rounding
// errors do not pile up.
Tween Tweens::To(std::function<int()> get, std::function<void(int)> set, int to, float duration, Object* owner) {
    return Generic<int>(std::move(get), std::move(set), to, duration, owner);
}
Tween Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration, Object* owner) {
    return Generic<Vec3>(std::move(get), std::move(set), to, duration, owner);
}
Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration, Object* owner) {
    return Generic<Color>(std::move(get), std::move(set), to, duration, owner);
}

}  // namespace engine
