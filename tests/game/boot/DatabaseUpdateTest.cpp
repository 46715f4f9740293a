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
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "support/EngineTest.h"
#include "support/ZipFixture.h"

namespace fs = std::filesystem;

namespace {

// Judges an install by what the game would load afterwards. The fixture plants a live Food table
// marked "previous" and an archive whose Food table is marked "new", so reading the table back
// tells which set is in use. Each test then swaps the archive's bytes or kills the install at a
// named step, and looks at the marker, the staging folder and the log. The installed version is
// kept in the preferences under a key that carries the application's version.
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
    // Reads through the game's own loader instead of opening the file, so it reports the table the
    // game would get. Any text without the marker counts as not previous.
    bool UsesPrevious() { return ConnectDBCore::LoadFileJson("Food").find("previous") != std::string::npos; }

    // Runs the install in a child process that stops at `step` and is killed there with SIGKILL.
    void KillInstallAt(const char* step) {
        // The child writes one byte here once it reaches the step, so the parent kills it at a
        // known point and not after a guessed delay.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            // Set after the fork, so the hook exists only in the child and later installs in the
            // parent run straight through.
            DatabaseUpdate::stepHook = [&](const char* name) {
                if (std::string(name) != step) return;
                char c = 1;
                (void)!write(ready[1], &c, 1);
                // Sleeps until a signal comes, which holds the install at this step until the
                // parent's SIGKILL.
                pause();
            };
            DatabaseUpdate::Install(archive);
            _exit(3);  // the install never stopped where it was told to
        }
        // The parent must drop its own write end: if the child exits without writing, the read
        // below then returns 0 at end of file, where an open copy would keep it waiting for good.
        close(ready[1]);
        char c = 0;
        ssize_t got = read(ready[0], &c, 1);
        close(ready[0]);
        // A child that has already exited keeps its process id until waitpid collects it, so the
        // signal cannot hit another process. The child is collected before the checks, so a failed
        // one leaves no process behind.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(got, 1) << "the install never reached " << step;
        // True only for a death by signal; the exit with code 3 would fail here.
        ASSERT_TRUE(WIFSIGNALED(status));
    }

    std::string archive;
};

// Shop.json holds an empty list, which is a valid table and must arrive with the rest. Neither the
// staging folder nor the ".old" folder may remain after the swap.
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
    // The cases share one fixture, so each also shows that the refusals before it left the live
    // table as it was.
    for (const Case& c : cases) {
        ASSERT_TRUE(engine::Files::WriteTextAtomic(archive, c.bytes));
        EXPECT_FALSE(DatabaseUpdate::Install(archive)) << c.name;
        EXPECT_TRUE(UsesPrevious()) << c.name;
        EXPECT_FALSE(fs::exists(DatabaseUpdate::StagingFolder())) << c.name;
    }
    EXPECT_FALSE(engine::Files::Exists(dataDir + "/Food.json"));
}

// Tables that parse but that the game cannot play: the archive is refused before the swap, with one
// line naming the table, the row and the field.
TEST_F(DatabaseInstall, TablesWithValuesTheGameCannotPlayAreRefusedBeforeTheSwap) {
    struct Case { const char* table; const char* text; const char* where; };
    // The expected text names a row by its key when the table is an object ("row 1") and by its
    // place, counted from one, when it is a list ("row #2"). In the second Map case the range runs
    // backwards, from 8 to 5.
    const Case cases[] = {
        { "GamePlay11", R"({"1":{"Level":1,"CusNum":0,"Goal":40}})", "table GamePlay11 row 1 field CusNum is 0" },
        { "Map", R"({"1":{"id":1,"ResStart":1,"ResEnd":2147483647,"maxLevelMap":90}})", "table Map row 1 field ResEnd" },
        { "Map", R"({"2":{"id":2,"ResStart":8,"ResEnd":5,"maxLevelMap":130}})", "table Map row 2 field ResEnd is 5" },
        { "Shop", R"([{"ID":1,"Gems":120},{"ID":2,"Gems":-120}])", "table Shop row #2 field Gems is -120" },
        { "GamePlay13", R"({"15":{"Level":15,"CusNum":9,"RewardGem":2000000000,"GemRewardHard":2000000000}})",
          "table GamePlay13 row 15 field GemRewardHard is 2000000000" },
        { "Tutorials", R"([{"Level":1,"StepTutorialLevel":[{"CusID":[1]},{"CusID":[1e300]}]}])",
          "table Tutorials row #1 StepTutorialLevel #2 field CusID is 1e+300" },
        { "MoreTutorialGP", R"([{"Type":"Spin","StepTutorial":[{"ShowConverstion":1e300,"converPosy":-40}]}])",
          "field ShowConverstion" },
    };
    for (const Case& c : cases) {
        engine::Log::StartCapture(true);
        // A good Food table travels with each bad one, so finding the previous marker afterwards
        // proves that a single bad table holds back the whole archive.
        ASSERT_TRUE(engine::Files::WriteTextAtomic(
            archive, testsupport::MakeZip({ { "Database/Food.json", "[{\"ID\":1,\"marker\":\"new\"}]" },
                                            { std::string("Database/") + c.table + ".json", c.text } })));
        EXPECT_FALSE(DatabaseUpdate::Install(archive)) << c.where;
        EXPECT_TRUE(UsesPrevious()) << c.where;
        EXPECT_TRUE(engine::Log::CapturedContains(c.where, engine::LogLevel::Error)) << c.where;
        EXPECT_FALSE(fs::exists(DatabaseUpdate::StagingFolder())) << c.where;
    }
}

// The rules must let the game's own tables through, screen positions below zero included.
TEST_F(DatabaseInstall, TheShippedTablesPassTheRangeCheck) {
    std::vector<testsupport::ZipFile> files;
    for (const auto& entry : fs::directory_iterator(std::string(GRILLMOOR_SOURCE_ASSETS) + "/db")) {
        if (entry.path().extension() != ".json") continue;
        std::string text;
        ASSERT_TRUE(engine::Files::ReadText(entry.path().string(), text));
        files.push_back({ "Database/" + entry.path().filename().string(), text });
    }
    // Keeps the test from passing on a wrong or nearly empty folder, where there would be little
    // to check.
    ASSERT_GT(files.size(), 100u);
    engine::Log::StartCapture(true);
    ASSERT_TRUE(engine::Files::WriteTextAtomic(archive, testsupport::MakeZip(files)));
    EXPECT_TRUE(DatabaseUpdate::Install(archive));
    EXPECT_FALSE(UsesPrevious());
    EXPECT_FALSE(engine::Log::CapturedContains("keeping the current database", engine::LogLevel::Error));
}

TEST_F(DatabaseInstall, AnInstallKilledPartWayLeavesThePreviousTablesAndIsRetried) {
    // Nothing is tidied between the two rounds, so the second install already starts on top of
    // what the first killed one left.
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
