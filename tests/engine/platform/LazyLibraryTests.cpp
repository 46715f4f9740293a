#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/net/WebSocketModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/LazyLibrary.h"
#include "engine/platform/Log.h"
#include "engine/platform/SystemLibraries.h"

using engine::LazyLibrary;
using engine::Log;
using engine::LogLevel;

namespace {

class LazyLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { Log::StartCapture(true); }
    void TearDown() override { Log::StopCapture(); }
    static int ErrorLines() {
        int n = 0;
        for (const auto& line : Log::Captured())
            if (line.level == LogLevel::Error) ++n;
        return n;
    }
};

// A library the machine lacks turns its feature off with one line naming the library and the
// feature, however often it is asked for.
TEST_F(LazyLibraryTest, MissingLibraryIsReportedOnceAndGivesNoFunctions) {
    LazyLibrary lib("imaginary widgets", {"libgrillmoor-absent-1.so.0", "libgrillmoor-absent-2.so.0"});
    EXPECT_FALSE(lib.Available());
    EXPECT_EQ(lib.Symbol("anything"), nullptr);
    EXPECT_FALSE(lib.Available());
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_TRUE(Log::CapturedContains("libgrillmoor-absent-1.so.0", LogLevel::Error));
    EXPECT_TRUE(Log::CapturedContains("imaginary widgets off", LogLevel::Error));
    EXPECT_NE(lib.failure().find("libgrillmoor-absent-2.so.0"), std::string::npos);
}

// The first name that opens is used; its functions are the library's own.
TEST_F(LazyLibraryTest, OpensTheFirstNameThatExistsAndBindsItsFunctions) {
    LazyLibrary lib("maths", {"libgrillmoor-absent.so.0", "libm.so.6"});
    EXPECT_FALSE(lib.loaded());
    ASSERT_TRUE(lib.Available());
    EXPECT_TRUE(lib.failure().empty());
    auto cbrtFn = reinterpret_cast<double (*)(double)>(lib.Symbol("cbrt"));
    ASSERT_NE(cbrtFn, nullptr);
    EXPECT_DOUBLE_EQ(cbrtFn(27.0), 3.0);
    EXPECT_EQ(lib.Symbol("grillmoor_no_such_function"), nullptr);
    EXPECT_EQ(ErrorLines(), 0);
    EXPECT_TRUE(Log::CapturedContains("grillmoor_no_such_function", LogLevel::Warning));
}

// Each deferred system library opens on this machine, so the forwarders reach real code.
TEST_F(LazyLibraryTest, EveryDeferredSystemLibraryOpens) {
    for (LazyLibrary* lib : {&engine::SystemLibraries::Sdl(), &engine::SystemLibraries::SdlTtf(),
                             &engine::SystemLibraries::Icu(), &engine::SystemLibraries::LibZip(),
                             &engine::SystemLibraries::Crypto(), &engine::SystemLibraries::Curl()})
        EXPECT_TRUE(lib->Available()) << lib->failure();
}

// The game's own modules are found from a test program of the build tree, one folder below them, and
// each answers its own version of its table and no other.
TEST_F(LazyLibraryTest, TheGameModulesAreFoundBesideOrAboveTheProgram) {
    struct Module {
        const char* file;
        const char* entry;
        int version;
    };
    for (const Module& m : {Module{"libgrillmoor_physics.so", GRILLMOOR_PHYSICS_ENTRY, GRILLMOOR_PHYSICS_API_VERSION},
                            Module{"libgrillmoor_websocket.so", GRILLMOOR_WEBSOCKET_ENTRY, GRILLMOOR_WEBSOCKET_API_VERSION}}) {
        const std::vector<std::string> paths = LazyLibrary::BesideProgram(m.file);
        ASSERT_EQ(paths.size(), 3u);
        EXPECT_EQ(paths[1], paths[0].substr(0, paths[0].rfind('/')) + "/../" + m.file);
        LazyLibrary lib(m.file, paths);
        ASSERT_TRUE(lib.Available()) << lib.failure();
        auto entry = reinterpret_cast<const void* (*)(int)>(lib.Symbol(m.entry));
        ASSERT_NE(entry, nullptr) << m.file;
        EXPECT_NE(entry(m.version), nullptr) << m.file;
        EXPECT_EQ(entry(m.version + 1), nullptr) << m.file;
    }
    EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
