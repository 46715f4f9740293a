#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/SequencedAnimations.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/ui/Image.h"
#include "support/EffectCanvasTest.h"

namespace {

using Kind = SimpleAnimType;

class SequencedAnimations : public testsupport::EffectCanvasTest {
protected:
    void TearDown() override {
        engine::Time::timeScale = 1.f;
        EffectCanvasTest::TearDown();
    }
    SimpleAnim* MakeSequence(std::vector<Kind> kinds) {
        target = Object("Icon", canvas, true);
        target->SetActive(false);
        auto* anim = target->AddComponent<SimpleAnim>();
        anim->list_anim = std::move(kinds);
        return anim;
    }
    float Scale() const { return target->transform()->localScale().x; }
    float Turn() const { return std::remainder(target->transform()->localEulerAngles().z, 360.f); }
    // The largest scale over the next `seconds`.
    float PeakScale(double seconds) {
        float peak = 0;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frame();
            peak = std::max(peak, Scale());
        }
        return peak;
    }
    engine::GameObject* target = nullptr;
};

}  // namespace

// Zoom and shake in one round, apart by the capping time, then a rest, then the zoom again.
TEST_F(SequencedAnimations, ARoundOfTwoPlaysBothThenRestsAndLoops) {
    SimpleAnim* anim = MakeSequence({Kind::Zoom, Kind::Shake});
    anim->round_before_rest = 2;
    anim->is_loop = true;
    anim->capping_time = 0.5f;
    target->SetActive(true);
    RunFor(0.45);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    RunFor(0.3);  // 0.75: growing toward 1.05
    EXPECT_GT(Scale(), 1.03f);
    RunFor(0.9);  // 1.65: the zoom ended at 1.4, the shake waits for 1.9
    EXPECT_NEAR(Scale(), 1.f, 0.001f);
    EXPECT_NEAR(Turn(), 0.f, 0.001f);
    RunFor(0.45);  // 2.1: turning toward -2
    EXPECT_LT(Turn(), -0.5f);
    RunFor(1.6);  // 3.7: the shake ended at 3.55, resting until 5.55
    EXPECT_NEAR(Turn(), 0.f, 0.01f);
    EXPECT_FLOAT_EQ(PeakScale(1.8), 1.f);
    RunFor(0.25);  // 5.75: the zoom again
    EXPECT_GT(Scale(), 1.02f);
}

struct StopCase {
    std::vector<Kind> kinds;
    bool zoomsFirst;
};
class SequenceStops : public SequencedAnimations, public ::testing::WithParamInterface<StopCase> {};

// A list stops at a kind that does not animate and never reaches what follows; an empty one plays nothing.
TEST_P(SequenceStops, NothingPlaysAfterAKindThatDoesNotAnimate) {
    MakeSequence(GetParam().kinds)->is_loop = true;
    target->SetActive(true);
    EXPECT_EQ(PeakScale(1.4) > 1.01f, GetParam().zoomsFirst);
    EXPECT_FLOAT_EQ(PeakScale(8), 1.f);
}

INSTANTIATE_TEST_SUITE_P(Lists, SequenceStops,
                         ::testing::Values(StopCase{{Kind::Zoom, Kind::Move, Kind::Zoom}, true},
                                           StopCase{{Kind::Zoom, Kind::None, Kind::Zoom}, true},
                                           StopCase{{Kind::Move, Kind::Zoom}, false}, StopCase{{}, false}));

// An appearing zoom grows from nothing after its delay; a hiding zoom shrinks and hides the object.
TEST_F(SequencedAnimations, AppearAndHideZoomsBracketTheObjectsLife) {
    SimpleAnim* anim = MakeSequence({Kind::AppearZoom, Kind::HideZoom});
    anim->anim_delay = 0.2f;
    target->SetActive(true);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(Scale(), 0.f);
    RunFor(0.6);
    EXPECT_NEAR(Scale(), 1.f, 0.001f);
    RunFor(2.22);  // 3.42: shrinking since 3.2, past the in-back's first swell
    EXPECT_TRUE(target->activeSelf());
    EXPECT_LT(Scale(), 0.95f);
    RunFor(0.12);
    EXPECT_FALSE(target->activeSelf());
}

// The achievements panel grows through 0.3 and 0.6 to full size in 0.6 s; only its first step
// moves while the game stands still.
TEST_F(SequencedAnimations, TheAchievementsPanelPopsInInThreeSteps) {
    engine::GameObject* panel = Object("Achievements", canvas, true);
    panel->AddComponent<UIAchievement>();
    const std::vector<std::pair<double, float>> steps = {{0.2, 0.3f}, {0.2, 0.6f}, {0.2, 1.f}};
    for (auto [wait, scale] : steps) {
        RunFor(wait);
        EXPECT_NEAR(panel->transform()->localScale().y, scale, 0.01f);
    }
    panel->SetActive(false);
    engine::Time::timeScale = 0.f;
    panel->SetActive(true);
    RunFor(0.5);
    EXPECT_NEAR(panel->transform()->localScale().y, 0.3f, 0.001f);
    engine::Time::timeScale = 1.f;
    RunFor(0.4);
    EXPECT_NEAR(panel->transform()->localScale().y, 1.f, 0.001f);
}

// The check mark fills from empty in 0.3 s each time it shows and is empty once hidden.
TEST_F(SequencedAnimations, TheCheckMarkFillsEachTimeItShows) {
    engine::GameObject* mark = Object("Check", canvas, true);
    mark->SetActive(false);
    auto* image = mark->AddComponent<engine::Image>();
    mark->AddComponent<CircleEffect>();
    for (int shown = 0; shown < 2; ++shown) {
        mark->SetActive(true);
        EXPECT_FLOAT_EQ(image->fillAmount(), 0.f);
        RunFor(0.15);
        EXPECT_GT(image->fillAmount(), 0.2f);
        EXPECT_LT(image->fillAmount(), 0.95f);
        RunFor(0.25);
        EXPECT_FLOAT_EQ(image->fillAmount(), 1.f);
        mark->SetActive(false);
        EXPECT_FLOAT_EQ(image->fillAmount(), 0.f);
    }
}

// The starter pack offer shrinks away in real time and is gone, also over a paused game.
TEST_F(SequencedAnimations, TheStarterPackShrinksAwayAndIsDestroyed) {
    engine::Handle<engine::GameObject> offer(Object("StarterPack", canvas, true));
    auto* pack = offer->AddComponent<StarterPackControler>();
    engine::Time::timeScale = 0.f;
    pack->closeStarterPack();
    pack->closeStarterPack();
    RunFor(0.17);
    ASSERT_TRUE(offer);
    EXPECT_LT(offer->transform()->localScale().x, 0.8f);
    RunFor(0.08);
    EXPECT_FALSE(offer);
}
