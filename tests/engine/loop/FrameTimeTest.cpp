#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

using namespace engine;

namespace {

class FrameTime : public ::testing::Test {
protected:
    void SetUp() override { Engine::Init(); }
    void TearDown() override {
        Engine::Shutdown();
        Time::Reset();
    }
};

// Every value of the frame's clock, by name, so a test can write and read each one on its own.
struct Field {
    const char* name;
    double (*get)();
    void (*set)(double);
};

#define FLOAT_FIELD(f) {#f, [] { return static_cast<double>(Time::f); }, [](double v) { Time::f = static_cast<float>(v); }}
const Field Fields[] = {
    FLOAT_FIELD(timeScale),    FLOAT_FIELD(fixedDeltaTime), FLOAT_FIELD(maximumDeltaTime),
    FLOAT_FIELD(deltaTime),    FLOAT_FIELD(unscaledDeltaTime), FLOAT_FIELD(time),
    FLOAT_FIELD(unscaledTime), FLOAT_FIELD(realtimeSinceStartup), FLOAT_FIELD(fixedTime),
    {"frameCount", [] { return static_cast<double>(Time::frameCount); }, [](double v) { Time::frameCount = static_cast<int>(v); }},
    {"timeAsDouble", [] { return Time::timeAsDouble; }, [](double v) { Time::timeAsDouble = v; }},
    {"unscaledTimeAsDouble", [] { return Time::unscaledTimeAsDouble; }, [](double v) { Time::unscaledTimeAsDouble = v; }},
    {"realtimeAsDouble", [] { return Time::realtimeAsDouble; }, [](double v) { Time::realtimeAsDouble = v; }},
};
#undef FLOAT_FIELD

TEST_F(FrameTime, EachValueKeepsItsOwnStorageAndResetRestoresItsDefault) {
    // Distinct whole numbers, exact in a float: a value that shares storage with another reads back wrong.
    for (size_t i = 0; i < std::size(Fields); ++i) Fields[i].set(100.0 + static_cast<double>(i));
    for (size_t i = 0; i < std::size(Fields); ++i)
        EXPECT_EQ(Fields[i].get(), 100.0 + static_cast<double>(i)) << Fields[i].name;

    Time::Reset();
    const double defaults[] = {1.0, 0.02f, 1.f / 3.f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    static_assert(std::size(defaults) == std::size(Fields));
    for (size_t i = 0; i < std::size(Fields); ++i) EXPECT_EQ(Fields[i].get(), defaults[i]) << Fields[i].name;
}

TEST_F(FrameTime, AFrameClampsThenScalesItsStepAndEveryClockFollows) {
    struct Step {
        double real;
        float scale;
        float maxDelta;
        double scaled;  // the step scaled time takes
    };
    const Step steps[] = {
        {0.1, 1.f, 1.f / 3.f, 0.1},
        {0.1, 1.f, 0.05f, 0.05f},     // a long frame is clamped, in scaled time only
        {0.1, 2.f, 1.f / 3.f, 0.2},   // scaled after the clamp
        {0.5, 2.f, 0.25f, 0.5},
        {0.1, -1.f, 1.f / 3.f, 0.0},  // a negative scale stops time, it never runs it back
        {-0.2, 1.f, 1.f / 3.f, 0.0},  // a clock going back is taken as no time at all
    };
    double scaledTotal = 0, realTotal = 0;
    int frames = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "real " << s.real << " scale " << s.scale << " max " << s.maxDelta);
        Time::timeScale = s.scale;
        Time::maximumDeltaTime = s.maxDelta;
        Engine::Frame(s.real);
        const double real = s.real > 0 ? s.real : 0.0;
        scaledTotal += static_cast<double>(std::min<double>(real, s.maxDelta)) * std::max(0.f, s.scale);
        realTotal += real;
        ++frames;
        EXPECT_NEAR(Time::deltaTime, s.scaled, 1e-6);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, static_cast<float>(real));
        EXPECT_DOUBLE_EQ(Time::timeAsDouble, scaledTotal);
        EXPECT_DOUBLE_EQ(Time::unscaledTimeAsDouble, realTotal);
        EXPECT_DOUBLE_EQ(Time::realtimeAsDouble, realTotal);
        EXPECT_FLOAT_EQ(Time::time, static_cast<float>(scaledTotal));
        EXPECT_FLOAT_EQ(Time::unscaledTime, static_cast<float>(realTotal));
        EXPECT_FLOAT_EQ(Time::realtimeSinceStartup, static_cast<float>(realTotal));
        EXPECT_EQ(Time::frameCount, frames);
        // The settable values are the game's: a frame leaves them as they were set.
        EXPECT_EQ(Time::timeScale, s.scale);
        EXPECT_EQ(Time::maximumDeltaTime, s.maxDelta);
    }
}

TEST_F(FrameTime, FixedStepsAdvanceFixedTimeByTheirStep) {
    Time::fixedDeltaTime = 0.02f;
    Engine::Frame(0.05);  // two whole steps, a hundredth carried over
    EXPECT_FLOAT_EQ(Time::fixedTime, 0.04f);
    Engine::Frame(0.01);  // the carried hundredth makes the third
    EXPECT_FLOAT_EQ(Time::fixedTime, 0.06f);
    EXPECT_EQ(Time::fixedDeltaTime, 0.02f);
}

}  // namespace
