// Scroll-view tweens, kept apart so only this file depends on the scroll view.
#include "engine/tween/TweenCore.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// Same writer as the other value tweens, spelled out for the two types a scroll view needs.
template <class T>
class ScrollPlugin : public TweenPlugin {
public:
    ScrollPlugin(std::function<T()> get, std::function<void(T)> set, T to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}
    // Reads the start from the view at the time of the call. A relative tween treats `to_` as an
    // offset: from 0.2 with `to_` 0.3 it ends at 0.5. `to_` itself stays unchanged, so a second
    // capture works from the asked value again.
    void Capture(bool relative) override {
        start_ = get_();
        end_ = relative ? start_ + to_ : to_;
    }
    void Apply(float, float eased, int loop, bool incremental) override {
        // Incremental loops carry on from where the last one ended: with start 0.2, end 0.5, one
        // finished loop and eased 0.5, f is 1.5 and the view gets 0.65. At exactly 1 `end_` is
        // written as it stands, since the sum can miss it by a rounding step.
        float f = incremental ? static_cast<float>(loop) + eased : eased;
        set_(f == 1.f ? end_ : start_ + (end_ - start_) * f);
    }
    bool SupportsFrom() const override { return true; }
    // Must come after Capture, which overwrites both ends.
    void MakeFrom() override { std::swap(start_, end_); }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T to_, start_{}, end_{};
};

template <class T>
Tween Scroll(ScrollRect* s, const char* what, std::function<T()> get, std::function<void(T)> set, T to,
             float duration) {
    // The callers' lambdas hold `s` without reading it here, so a null view gets as far as
    // NewBoundCore, which refuses it.
    return Tween(tweenimpl::NewBoundCore(s, what, std::make_unique<ScrollPlugin<T>>(std::move(get), std::move(set), to),
                                         duration));
}

}  // namespace

Tween Tweens::NormalizedPos(ScrollRect* s, Vec2 to, float duration) {
    return Scroll<Vec2>(
        s, "NormalizedPos", [s] { return s->normalizedPosition(); }, [s](Vec2 v) { s->SetNormalizedPosition(v); }, to,
        duration);
}
Tween Tweens::VerticalNormalizedPos(ScrollRect* s, float to, float duration) {
    return Scroll<float>(
        s, "VerticalNormalizedPos", [s] { return s->verticalNormalizedPosition(); },
        [s](float v) { s->SetVerticalNormalizedPosition(v); }, to, duration);
}
Tween Tweens::HorizontalNormalizedPos(ScrollRect* s, float to, float duration) {
    return Scroll<float>(
        s, "HorizontalNormalizedPos", [s] { return s->horizontalNormalizedPosition(); },
        [s](float v) { s->SetHorizontalNormalizedPosition(v); }, to, duration);
}

}  // namespace engine
