// Debug lines stay out of the log unless they are switched on.
#include <gtest/gtest.h>

#include "engine/platform/DebugLog.h"
#include "engine/platform/Log.h"

namespace {

TEST(DebugLog, LinesReachTheLogOnlyWhileSwitchedOn) {
    engine::Log::StartCapture(true);
    engine::DebugLog::SetEnabled(false);
    // The switch is off here, so this line is dropped for good; turning it on afterwards must not
    // bring it back.
    engine::DebugLog::Write("socket message a");
    engine::DebugLog::SetEnabled(true);
    engine::DebugLog::Write("socket message b");
    // The switch is shared by the whole program, so it goes back off before other tests run.
    engine::DebugLog::SetEnabled(false);
    const std::vector<engine::LogLine> lines = engine::Log::Captured();
    engine::Log::StopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "debug: socket message b");
    EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
}

}  // namespace
