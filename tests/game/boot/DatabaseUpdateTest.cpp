// Installing a downloaded database: the live tables change only in one swap, so a refused archive or
// an install killed part way leaves the previous tables in use, and the next attempt succeeds.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "data/database/ConnectDBCore.h"
#include "data/database/DatabaseUpdate.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "support/EngineTest.h"
#include "support/ZipFixture.h"

namespace fs = std::filesystem;

namespace {

const std::string VersionKey = "VersionDB" + engine::Application::version();

class DatabaseInstall : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        fs::create_directories(ConnectDBCore::DownloadedDatabaseFolder());
        ASSERT_TRUE(engine::Files::WriteTextAtomic(ConnectDBCore::DownloadedDatabaseFolder() + "/Food.json",
                                                   "[{\"ID\":1,\"marker\":\"previous\"}]"));
        engine::Prefs::SetString(VersionKey, "5");
        archive = dataDir + "/Database.zip";
        std::string tables = testsupport::MakeZip({ { "Database/Food.json", "[{\"ID\":1,\"marker\":\"new\"}]" },
                                                    { "Database/Shop.json", "[]" } });
        ASSERT_TRUE(engine::Files::WriteTextAtomic(archive, tables));
    }
    bool UsesPrevious() { return ConnectDBCore::LoadFileJson("Food").find("previous") != std::string::npos; }

    // Runs the install in a child process that stops at `step` and is killed there with SIGKILL.
    void KillInstallAt(const char* step) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            DatabaseUpdate::stepHook = [&](const char* name) {
                if (std::string(name) != step) return;
                char c = 1;
                (void)!write(ready[1], &c, 1);
                pause();
            };
            DatabaseUpdate::Install(archive);
            _exit(3);  // the install never stopped where it was told to
        }
        close(ready[1]);
        char c = 0;
        ssize_t got = read(ready[0], &c, 1);
        close(ready[0]);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(got, 1) << "the install never reached " << step;
        ASSERT_TRUE(WIFSIGNALED(status));
    }

    std::string archive;
};

TEST_F(DatabaseInstall, SwapsInTheNewTablesOnlyWhenEveryOneParses) {
    ASSERT_TRUE(DatabaseUpdate::Install(archive));
    EXPECT_FALSE(UsesPrevious());
    EXPECT_TRUE(engine::Files::Exists(ConnectDBCore::DownloadedDatabaseFolder() + "/Shop.json"));
    EXPECT_FALSE(fs::exists(DatabaseUpdate::StagingFolder()));
    EXPECT_FALSE(fs::exists(ConnectDBCore::DownloadedDatabaseFolder() + ".old"));
}

TEST_F(DatabaseInstall, ARefusedArchiveChangesNothing) {
    struct Case { const char* name; std::string bytes; };
    const Case cases[] = {
        { "not a zip", "<html>error</html>" },
        { "a table that does not parse", testsupport::MakeZip({ { "Database/Food.json", "{\"ID\":" } }) },
        { "no tables", testsupport::MakeZip({ { "readme.txt", "hello" } }) },
        { "an entry that climbs out", testsupport::MakeZip({ { "../Food.json", "[]" } }) },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(engine::Files::WriteTextAtomic(archive, c.bytes));
        EXPECT_FALSE(DatabaseUpdate::Install(archive)) << c.name;
        EXPECT_TRUE(UsesPrevious()) << c.name;
        EXPECT_FALSE(fs::exists(DatabaseUpdate::StagingFolder())) << c.name;
    }
    EXPECT_FALSE(engine::Files::Exists(dataDir + "/Food.json"));
}

TEST_F(DatabaseInstall, AnInstallKilledPartWayLeavesThePreviousTablesAndIsRetried) {
    for (const char* step : { "extracted", "checked" }) {
        KillInstallAt(step);
        EXPECT_TRUE(UsesPrevious()) << step;
        EXPECT_EQ(engine::Prefs::GetString(VersionKey), "5") << step;
    }
    // The next start's attempt clears what the killed ones left and goes through.
    ASSERT_TRUE(DatabaseUpdate::Install(archive));
    EXPECT_FALSE(UsesPrevious());
    EXPECT_FALSE(fs::exists(DatabaseUpdate::StagingFolder()));
}

}  // namespace
