#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Records each advance into a shared log, and may act on others while it is advanced.
class Probe : public Animated {
public:
    Probe(int tag, std::vector<int>& log) : tag_(tag), log_(log) {}
    void AdvanceAnimation() override {
        log_.push_back(tag_);
        if (during) during();
    }
    std::function<void()> during;

private:
    int tag_;
    std::vector<int>& log_;
};

class AnimationPhase : public testsupport::EngineTest {};

// Advanced in creation order; one destroyed by an earlier one's advance is skipped that frame, and
// one created during the frame's advances waits for the next frame.
TEST_F(AnimationPhase, DestroyedDuringTheFrameAreSkippedAndNewOnesWaitAFrame) {
    std::vector<int> log;
    auto first = std::make_unique<Probe>(1, log);
    auto second = std::make_unique<Probe>(2, log);
    auto third = std::make_unique<Probe>(3, log);
    std::unique_ptr<Probe> late;
    first->during = [&] {
        third.reset();
        if (!late) late = std::make_unique<Probe>(4, log);
    };
    const int before = AnimationSystem::LiveCount();
    Frame();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    EXPECT_EQ(AnimationSystem::LiveCount(), before);  // the third went, the late one came

    log.clear();
    first->during = nullptr;
    Frame();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 4}));
}

// Many destroyed between frames (a scene torn down) leave none behind to advance.
TEST_F(AnimationPhase, ManyDestroyedBetweenFramesAreNotAdvanced) {
    std::vector<int> log;
    std::vector<std::unique_ptr<Probe>> probes;
    for (int i = 0; i < 200; ++i) probes.push_back(std::make_unique<Probe>(i, log));
    const int before = AnimationSystem::LiveCount();
    probes.erase(probes.begin(), probes.begin() + 150);
    EXPECT_EQ(AnimationSystem::LiveCount(), before - 150);
    Frame();
    ASSERT_EQ(log.size(), 50u);
    EXPECT_EQ(log.front(), 150);
    EXPECT_EQ(log.back(), 199);
}

}  // namespace
