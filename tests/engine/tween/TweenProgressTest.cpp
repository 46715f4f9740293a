// A tween's value on each step is exactly the one its timeline gives, in its first loop and the
// later ones, whichever way the runner takes through a step: the kitchen's replays depend on the
// same values, to the last bit, from one build to the next.
#include <cmath>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct ProgressCase {
    const char* name;
    float duration;
    int loops;
    LoopType type;
    float delay;
};

void PrintTo(const ProgressCase& row, std::ostream* os) { *os << row.name; }

// The value a linear tween from 0 to 10 shows at `position` seconds, worked out from its timeline.
float Expected(const ProgressCase& row, double position) {
    const double local = position - row.delay;
    if (local <= 0) return 0.f;
    const int loop = static_cast<int>(std::floor(local / row.duration));
    float t = static_cast<float>((local - loop * static_cast<double>(row.duration)) / row.duration);
    if (row.type == LoopType::Yoyo && (loop & 1)) t = 1.f - t;
    return 0.f + (10.f - 0.f) * t;
}

class TweenProgress : public testsupport::EngineTest, public ::testing::WithParamInterface<ProgressCase> {};

}  // namespace

TEST_P(TweenProgress, EveryStepShowsTheValueOfItsTimeline) {
    const ProgressCase& row = GetParam();
    float value = 0;
    Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 10.f, row.duration)
        .SetEase(Ease::Linear)
        .SetLoops(row.loops, row.type)
        .SetDelay(row.delay);
    const double full = row.delay + static_cast<double>(row.duration) * row.loops;
    double position = 0;
    int checked = 0;
    while (true) {
        Frame();
        position += Time::deltaTime;
        if (position >= full) break;
        ASSERT_EQ(value, Expected(row, position)) << row.name << " at " << position << " s";
        ++checked;
    }
    EXPECT_GT(checked, 60);
    EXPECT_EQ(value, row.type == LoopType::Yoyo && (row.loops % 2 == 0) ? 0.f : 10.f);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, TweenProgress,
    ::testing::Values(ProgressCase{"one loop", 1.3f, 1, LoopType::Restart, 0.f},
                      ProgressCase{"restarts", 0.7f, 4, LoopType::Restart, 0.f},
                      ProgressCase{"yoyo after a delay", 0.45f, 4, LoopType::Yoyo, 0.35f},
                      ProgressCase{"a third of a second", 1.f / 3.f, 6, LoopType::Restart, 0.1f}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });
