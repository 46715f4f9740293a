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
    void Idle(bool idle) { SetIdle(idle); }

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

// An idle one is passed over and still counts as live; woken, it is advanced in its creation place.
TEST_F(AnimationPhase, IdleOnesAreSkippedAndWokenOnesKeepTheirPlace) {
    std::vector<int> log;
    auto first = std::make_unique<Probe>(1, log);
    auto second = std::make_unique<Probe>(2, log);
    auto third = std::make_unique<Probe>(3, log);
    const int before = AnimationSystem::LiveCount();
    second->Idle(true);
    Frame();
    EXPECT_EQ(log, (std::vector<int>{1, 3}));
    EXPECT_EQ(AnimationSystem::LiveCount(), before);

    log.clear();
    second->Idle(false);
    third->Idle(true);  // and back before the next frame: still one slot, in its place
    third->Idle(false);
    Frame();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));

    second->Idle(true);
    second.reset();
    EXPECT_EQ(AnimationSystem::LiveCount(), before - 1);
    log.clear();
    Frame();
    EXPECT_EQ(log, (std::vector<int>{1, 3}));
}

// Woken during the frame's advances, one whose turn is still to come is advanced that frame and one
// whose turn has passed waits; one put to sleep before its turn is not advanced.
TEST_F(AnimationPhase, WokenDuringTheFrameIsAdvancedOnlyIfItsTurnIsToCome) {
    std::vector<int> log;
    std::vector<std::unique_ptr<Probe>> p;
    for (int i = 1; i <= 5; ++i) p.push_back(std::make_unique<Probe>(i, log));
    p[1]->Idle(true);
    p[3]->Idle(true);
    Frame();  // the idle slots are swept out of the list
    ASSERT_EQ(log, (std::vector<int>{1, 3, 5}));

    log.clear();
    p[0]->during = [&] { p[3]->Idle(false); };  // its turn is to come
    p[2]->during = [&] {
        p[1]->Idle(false);  // its turn has passed
        p[4]->Idle(true);
    };
    Frame();
    EXPECT_EQ(log, (std::vector<int>{1, 3, 4}));

    log.clear();
    p[0]->during = p[2]->during = nullptr;
    p[4]->Idle(false);
    Frame();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
