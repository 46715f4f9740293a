/*
 * Maps a tween's linear progress to eased progress by handing each Ease value to the tweeny curve
 * of the same shape. The tween runner calls it for single tweens and for the playhead of a whole
 * sequence.
 */
#include <tweeny/easing.h>

#include "engine/tween/Tween.h"

namespace engine {

// Input outside 0..1 is pinned to the ends, and the negated test also sends NaN to 0. The result
// is not held to that range: the Back and Elastic curves overshoot it on purpose, so callers must
// cope with values below 0 or above 1.
float Evaluate(Ease ease, float t) {
    // The curves are only asked about the inside of the range: several of them miss 0 or 1 by
    // a hair at the ends (the exponential ones by 2^-10), and a tween must land exactly.
    if (!(t > 0.f)) return 0.f;
    if (t >= 1.f) return 1.f;
    using E = tweeny::easing;
    // Each curve runs from 0 to 1, so its result is a plain fraction: InQuad at 0.5 gives 0.25,
    // OutQuad gives 0.75.
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return E::sinusoidalIn.run(t, 0.f, 1.f);
        case Ease::OutSine: return E::sinusoidalOut.run(t, 0.f, 1.f);
        case Ease::InOutSine: return E::sinusoidalInOut.run(t, 0.f, 1.f);
        case Ease::InQuad: return E::quadraticIn.run(t, 0.f, 1.f);
        case Ease::OutQuad: return E::quadraticOut.run(t, 0.f, 1.f);
        case Ease::InOutQuad: return E::quadraticInOut.run(t, 0.f, 1.f);
        case Ease::InCubic: return E::cubicIn.run(t, 0.f, 1.f);
        case Ease::OutCubic: return E::cubicOut.run(t, 0.f, 1.f);
        case Ease::InOutCubic: return E::cubicInOut.run(t, 0.f, 1.f);
        case Ease::InQuart: return E::quarticIn.run(t, 0.f, 1.f);
        case Ease::OutQuart: return E::quarticOut.run(t, 0.f, 1.f);
        case Ease::InOutQuart: return E::quarticInOut.run(t, 0.f, 1.f);
        case Ease::InQuint: return E::quinticIn.run(t, 0.f, 1.f);
        case Ease::OutQuint: return E::quinticOut.run(t, 0.f, 1.f);
        case Ease::InOutQuint: return E::quinticInOut.run(t, 0.f, 1.f);
        case Ease::InExpo: return E::exponentialIn.run(t, 0.f, 1.f);
        case Ease::OutExpo: return E::exponentialOut.run(t, 0.f, 1.f);
        case Ease::InOutExpo: return E::exponentialInOut.run(t, 0.f, 1.f);
        case Ease::InCirc: return E::circularIn.run(t, 0.f, 1.f);
        case Ease::OutCirc: return E::circularOut.run(t, 0.f, 1.f);
        case Ease::InOutCirc: return E::circularInOut.run(t, 0.f, 1.f);
        case Ease::InBack: return E::backIn.run(t, 0.f, 1.f);
        case Ease::OutBack: return E::backOut.run(t, 0.f, 1.f);
        case Ease::InOutBack: return E::backInOut.run(t, 0.f, 1.f);
        case Ease::InElastic: return E::elasticIn.run(t, 0.f, 1.f);
        case Ease::OutElastic: return E::elasticOut.run(t, 0.f, 1.f);
        case Ease::InOutElastic: return E::elasticInOut.run(t, 0.f, 1.f);
        case Ease::InBounce: return E::bounceIn.run(t, 0.f, 1.f);
        case Ease::OutBounce: return E::bounceOut.run(t, 0.f, 1.f);
        case Ease::InOutBounce: return E::bounceInOut.run(t, 0.f, 1.f);
    }
    // Reached only by a value that matches no case, which then plays as linear.
    return t;
}

}  // namespace engine
