#pragma once
// Tweens and sequences: moves, scales, rotations, fades, colours, fills, sizes, values, jumps,
// punches and paths, with eases, delays, loops and callbacks. A tween dies with its target.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;
class RectTransform;
class Graphic;
class CanvasGroup;
class SpriteRenderer;
class Image;
class ScrollRect;

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// The ease a tween has unless told otherwise.
inline constexpr Ease DefaultEase = Ease::OutQuad;
float Evaluate(Ease ease, float t);  // 0..1 -> eased 0..1 (may overshoot for back/elastic)

enum class LoopType { Restart, Yoyo, Incremental };
enum class PathType { Linear, CatmullRom };
enum class RotateMode { Fast, FastBeyond360 };

struct TweenCore;

// A handle to a running tween or sequence; copies refer to the same tween. Safe to use after
// the tween ended (calls do nothing).
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: forever
    Tween& SetUpdate(bool unscaledTime);  // true: runs on real time, also while time scale is 0
    Tween& SetId(std::string id);
    Tween& SetTarget(Object* target);  // dies with it; kill/complete by target
    Tween& SetAutoKill(bool autoKill);
    Tween& SetSpeedBased(bool speedBased = true);  // duration read as units per second
    Tween& SetRelative(bool relative = true);
    Tween& From();  // go from the end value to the current one
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void Restart();
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    const std::shared_ptr<TweenCore>& core() const { return core_; }

private:
    std::shared_ptr<TweenCore> core_;
};

// A timeline of tweens and callbacks.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}
    Sequence& Append(Tween t);
    Sequence& Join(Tween t);  // alongside the last appended
    Sequence& Insert(float atPosition, Tween t);
    Sequence& Prepend(Tween t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atPosition, std::function<void()> fn);
};

struct Tweens {
    // Transforms.
    static Tween Move(Transform* t, Vec3 to, float duration);
    static Tween MoveX(Transform* t, float to, float duration);
    static Tween MoveY(Transform* t, float to, float duration);
    static Tween LocalMove(Transform* t, Vec3 to, float duration);
    static Tween LocalMoveX(Transform* t, float to, float duration);
    static Tween LocalMoveY(Transform* t, float to, float duration);
    static Tween AnchorPos(RectTransform* t, Vec2 to, float duration);
    static Tween AnchorPosX(RectTransform* t, float to, float duration);
    static Tween AnchorPosY(RectTransform* t, float to, float duration);
    static Tween SizeDelta(RectTransform* t, Vec2 to, float duration);
    static Tween Scale(Transform* t, Vec3 to, float duration);
    static Tween Scale(Transform* t, float to, float duration);
    static Tween ScaleX(Transform* t, float to, float duration);
    static Tween ScaleY(Transform* t, float to, float duration);
    static Tween Rotate(Transform* t, Vec3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* t, Vec3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween Jump(Transform* t, Vec3 to, float jumpPower, int numJumps, float duration);
    static Tween LocalJump(Transform* t, Vec3 to, float jumpPower, int numJumps, float duration);
    static Tween PunchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
    static Tween PunchPosition(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
    static Tween PunchRotation(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
    static Tween ShakePosition(Transform* t, float duration, float strength = 1.f, int vibrato = 10);
    static Tween Path(Transform* t, std::vector<Vec3> points, float duration, PathType type = PathType::Linear,
                      int resolution = 10);
    static Tween LocalPath(Transform* t, std::vector<Vec3> points, float duration, PathType type = PathType::Linear,
                           int resolution = 10);

    // Colours and fades.
    static Tween Fade(Graphic* g, float toAlpha, float duration);
    static Tween Fade(CanvasGroup* g, float toAlpha, float duration);
    static Tween Fade(SpriteRenderer* s, float toAlpha, float duration);
    static Tween ColorTo(Graphic* g, Color to, float duration);
    static Tween ColorTo(SpriteRenderer* s, Color to, float duration);
    static Tween FillAmount(Image* image, float to, float duration);
    static Tween NormalizedPos(ScrollRect* s, Vec2 to, float duration);
    static Tween VerticalNormalizedPos(ScrollRect* s, float to, float duration);
    static Tween HorizontalNormalizedPos(ScrollRect* s, float to, float duration);

    // Plain values through getter and setter; `owner` (optional) bounds its life.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                    Object* owner = nullptr);
    static Tween To(std::function<int()> get, std::function<void(int)> set, int to, float duration,
                    Object* owner = nullptr);
    static Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration,
                    Object* owner = nullptr);
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration,
                    Object* owner = nullptr);
    // Calls `fn` after `delay` (a callback-only tween).
    static Tween DelayedCall(float delay, std::function<void()> fn, bool unscaledTime = false);

    static Sequence NewSequence();

    static int Kill(const std::string& id, bool complete = false);
    static int Kill(const Object* target, bool complete = false);
    static int Complete(const std::string& id);
    static int Complete(const Object* target);
    static bool IsTweening(const Object* target);
    static bool IsTweening(const std::string& id);
    static void KillAll(bool complete = false);
    static int ActiveCount();

    // Advances every tween; the frame loop calls it in the tween phase.
    static void Update(float deltaTime, float unscaledDeltaTime);
};

}  // namespace engine
