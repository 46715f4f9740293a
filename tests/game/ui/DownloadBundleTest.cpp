// The season-pass bundle queue: items are fetched one after another from the address that fits the
// app version, each recorded only once its bundle opened, and a lookup finds assets only of their kind.
#include <gtest/gtest.h>

#include <filesystem>

#include "events/DownloadBundle.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/AssetBundle.h"
#include "support/BundleFixture.h"
#include "support/EngineTest.h"
#include "support/InternetSwitch.h"
#include "support/LoopbackServer.h"

namespace fs = std::filesystem;

namespace {

// Builds a zip whose single entry, called `name`, is a bundle holding one sprite, banner, and one
// template, Panel. One asset of each kind is what the lookup test needs to tell them apart.
std::string SeasonArchive(const std::string& name) {
    return testsupport::MakeZip({ { name, testsupport::MakeBundle(
        "{\"sprites\":{\"banner\":{\"size\":[8,8],\"color\":\"#123456\"}},\"templates\":{\"Panel\":\"Panel.json\"}}",
        { { "Panel.json", "{\"name\":\"Panel\"}" } }) } });
}

// Digits are joined as they stand, so 2.6.9 becomes 269, while text without a number gives 0.
// Queue relies on this figure being below 270.
TEST(SeasonPassVersion, DropsTheDots) {
    EXPECT_EQ(DownloadBundle::VersionNumber("2.6.9"), 269);
    EXPECT_EQ(DownloadBundle::VersionNumber("2.7.0"), 270);
    EXPECT_EQ(DownloadBundle::VersionNumber("2.8.0"), 280);
    EXPECT_EQ(DownloadBundle::VersionNumber("beta"), 0);
}

class SeasonPassQueue : public testsupport::EngineTest {
protected:
    // The base SetUp runs first because the driver and dataDir are used right after it. The queue
    // and the continuation are static and outlive a test, so they are emptied once the manager
    // exists, leaving only what the test queues itself.
    void SetUp() override {
        EngineTest::SetUp();
        internet.Place(*driver);
        hostDir = dataDir + "-host";
        fs::create_directories(hostDir);
        manager = Make<DownloadBundle>("DownloadBundle");
        DownloadBundle::dicNeedDown.clear();
        DownloadBundle::actions = nullptr;
    }
    // Clears the static state again so that no later test can call a continuation whose captured
    // locals are gone. The error_code overload keeps a failed directory removal from throwing.
    void TearDown() override {
        DownloadBundle::dicNeedDown.clear();
        DownloadBundle::actions = nullptr;
        EngineTest::TearDown();
        std::error_code ec;
        fs::remove_all(hostDir, ec);
    }
    // Queues season `id`; the app's version (below 270) takes the first address.
    void Queue(int id, const std::string& archiveBytes) {
        const std::string name = "seasonpass" + std::to_string(id);
        testsupport::WriteBytes(hostDir + "/old/" + name + ".zip", archiveBytes);
        // The map key and the item's id are the same number, and for 5 the item is recorded under
        // SeasonPassDownload5 as v5. Only the old address has a file behind it, so a fetch from
        // the new one would find nothing.
        DownloadBundle::dicNeedDown[id] = DownLoadItem{ id, name, "v" + std::to_string(id), "SeasonPassDownload" + std::to_string(id),
                                                        "file://" + hostDir + "/old/" + name + ".zip",
                                                        "file://" + hostDir + "/new/" + name + ".zip", 0 };
    }
    testsupport::InternetSwitch internet;
    std::string hostDir;
    DownloadBundle* manager = nullptr;
};

TEST_F(SeasonPassQueue, FetchesItemsInTurnThenRunsTheEarlierContinuation) {
    // Checked first because the archives exist only under the address used below 270; with a newer
    // app version the waits below could not succeed.
    ASSERT_LT(DownloadBundle::VersionNumber(engine::Application::version()), 270);
    Queue(3, SeasonArchive("seasonpass3"));
    Queue(4, SeasonArchive("seasonpass4"));
    int earlier = 0;
    // Set before the download starts, and counted rather than flagged, so the test proves that it
    // runs exactly once for two items and not once per item.
    DownloadBundle::actions = [&] { ++earlier; };
    manager->CanAutoDownloadBundle();
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return DownloadBundle::dicNeedDown.empty(); }));
    EXPECT_EQ(engine::Prefs::GetString("SeasonPassDownload3"), "v3");
    EXPECT_EQ(engine::Prefs::GetString("SeasonPassDownload4"), "v4");
    EXPECT_EQ(earlier, 1);
    EXPECT_FALSE(DownloadBundle::itemDownloading.has_value());
}

TEST_F(SeasonPassQueue, ABrokenArchiveStaysQueuedUnrecordedAndIsRetried) {
    // SetUp leaves this static counter alone, so a test that depends on the number of refusals
    // must reset it itself.
    DownloadBundle::failuresInARow = 0;
    // The fetch itself succeeds here, but the bytes are no archive, so the refusal comes from
    // opening the bundle.
    Queue(5, "<html>not found</html>");
    manager->CanAutoDownloadBundle();
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return manager->isError; }));
    EXPECT_FALSE(engine::Prefs::HasKey("SeasonPassDownload5"));
    EXPECT_TRUE(DownloadBundle::dicNeedDown.contains(5));

    // Overwrites the file at the address already queued, so the retry needs no new entry in the
    // queue.
    testsupport::WriteBytes(hostDir + "/old/seasonpass5.zip", SeasonArchive("seasonpass5"));
    RunFor(DownloadBundle::RetryDelaySeconds + 0.1);
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return DownloadBundle::dicNeedDown.empty(); }));
    EXPECT_EQ(engine::Prefs::GetString("SeasonPassDownload5"), "v5");
}

// An archive refused again and again is fetched later each time, and not again this session after
// the third refusal, instead of being fetched many times a second.
TEST_F(SeasonPassQueue, AnArchiveRefusedAgainIsFetchedLessOftenThenLeftAlone) {
    DownloadBundle::failuresInARow = 0;
    Queue(6, "<html>not found</html>");
    manager->CanAutoDownloadBundle();
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return manager->isError; }));
    ASSERT_TRUE(DownloadBundle::dicNeedDown.contains(6));
    // The second try comes 5 s after the first refusal, the third 10 s after the second.
    RunFor(DownloadBundle::RetryDelaySeconds + 0.5);
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return manager->isError; }));
    EXPECT_EQ(DownloadBundle::failuresInARow, 2);
    // After the second refusal the wait is 10 s. This run covers only 5.5 s of it, so the count
    // must still be 2; the next run brings the total to 11 s and lets the third try happen.
    RunFor(DownloadBundle::RetryDelaySeconds + 0.5);
    EXPECT_EQ(DownloadBundle::failuresInARow, 2) << "the third try waits twice as long";
    RunFor(DownloadBundle::RetryDelaySeconds + 0.5);
    // Leaving the queue does not mean success here: the third refusal also removes the item, which
    // is why the missing record is checked next.
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return !DownloadBundle::dicNeedDown.contains(6); }));
    EXPECT_FALSE(engine::Prefs::HasKey("SeasonPassDownload6"));
    EXPECT_FALSE(DownloadBundle::itemDownloading.has_value());
    EXPECT_TRUE(Logged("seasonpass6 was refused 3 times", engine::LogLevel::Warning));
}

TEST_F(SeasonPassQueue, LookupFindsAnAssetOnlyUnderItsOwnKind) {
    Queue(6, SeasonArchive("seasonpass6"));
    manager->CanAutoDownloadBundle();
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return DownloadBundle::dicNeedDown.empty(); }));
    auto bundle = DownloadBundle::LoadBundle("seasonpass6");
    ASSERT_NE(bundle, nullptr);
    std::string found;
    EXPECT_TRUE(DownloadBundle::LoadFile(*bundle, nullptr, TypeFileAsset::Sprite, found, "banner"));
    EXPECT_EQ(found, "seasonpass6/banner");
    // Panel exists in the bundle, but as a template. The failed lookup must also empty `found`,
    // which still held seasonpass6/banner from the call before.
    EXPECT_FALSE(DownloadBundle::LoadFile(*bundle, nullptr, TypeFileAsset::Sprite, found, "Panel"));
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(DownloadBundle::LoadFile(*bundle, nullptr, TypeFileAsset::ObjectTemplate, found, "Panel"));
    // A bundle that was never fetched gives null and an Info line in the log, not an error.
    EXPECT_EQ(DownloadBundle::LoadBundle("seasonpass99"), nullptr);
    EXPECT_TRUE(Logged("is not on disk yet; it will be downloaded", engine::LogLevel::Info));
    bundle->Unload(true);
}

}  // namespace
