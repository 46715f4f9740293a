// A program that ends normally leaves a small journal beside the store for the next start and folds
// a large one into the store; either way the next start reads back every write. The store's
// destructor, which a plain exit runs, closes it the same way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "PlatformTestFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"

using engine::Files;
using engine::Prefs;

namespace {

struct ExitCase {
    const char* name;
    int keys;
    int valueBytes;
    bool journalLeft;
};

class PrefsAtExit : public ::testing::TestWithParam<ExitCase> {
protected:
    void TearDown() override { Prefs::Close(); }
    platform_test::TestFolder folder;
};

TEST_P(PrefsAtExit, EveryWriteIsReadBackAfterANormalExit) {
    const ExitCase& c = GetParam();
    const std::string store = folder / "prefs.db";
    Prefs::Close();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!Prefs::Open(store)) ::_exit(2);
        for (int i = 0; i < c.keys; ++i) Prefs::SetString("key" + std::to_string(i), std::string(c.valueBytes, 'a' + i % 26));
        // The program's own way out: the store closes for exit, then the process ends without
        // the static destructors, which here would be those of every test run before this one.
        Prefs::CloseForExit();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

    EXPECT_EQ(Files::Exists(store + "-wal"), c.journalLeft);
    ASSERT_TRUE(Prefs::Open(store));
    ASSERT_EQ(Prefs::AllKeys().size(), static_cast<size_t>(c.keys));
    for (int i = 0; i < c.keys; ++i)
        ASSERT_EQ(Prefs::GetString("key" + std::to_string(i)), std::string(c.valueBytes, 'a' + i % 26)) << i;
}

INSTANTIATE_TEST_SUITE_P(Journal, PrefsAtExit, ::testing::Values(
    ExitCase{"small", 40, 16, true},
    ExitCase{"large", 600, 3000, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
