// The world switch: a built-in or current world loads its map scene without a request; any other
// world's map bundle is downloaded and recorded first, and a broken one is never recorded.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "core/util/ListUrl.h"
#include "boot/LoadingController.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"
#include "data/database/MapData.h"
#include "support/BundleFixture.h"
#include "support/EngineTest.h"
#include "support/InternetSwitch.h"
#include "support/LoopbackServer.h"

namespace fs = std::filesystem;

namespace {

class WorldSwitch : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        internet.Place(*driver);
        hostDir = dataDir + "-host";
        fs::create_directories(hostDir + "/files/Grillmoor/Android/Bundle/New2022");
        ListUrl::SetHost("file://" + hostDir);
        ListUrl::SetUrl(0);
        // Any small template stands in for the map scenes, which are not this test's concern.
        for (int world : { 1, 3 }) engine::SceneManager::RegisterScene(world, "SceneMap" + std::to_string(world), "DownloadData");
        MapData& row = MapData::map[3];
        row.ResStart = 8;
        row.keyDown = "GM_Map3Installed";
        row.ResEnd = 10;
        engine::Prefs::SetString("versionDownMap3", "v3");
        engine::Prefs::SetString("versionDownRes8", "r8");
        engine::GameObject* overlay = engine::Prefabs::Instantiate("Boot/LoadingMap");
        ASSERT_NE(overlay, nullptr);
        overlay->SetActive(true);
        loader = overlay->GetComponent<LoadingController>();
        Frame();
    }
    void TearDown() override {
        MapData::map.clear();
        EngineTest::TearDown();
        std::error_code ec;
        fs::remove_all(hostDir, ec);
    }
    void HostMap3(const std::string& bytes) {
        testsupport::WriteBytes(hostDir + "/files/Grillmoor/Android/Bundle/New2022/map3.zip", bytes);
    }
    bool ReachesScene(const std::string& name, double realSeconds = 15.0) {
        return testsupport::PumpUntil(*driver, [&] { return engine::SceneManager::GetActiveScene()->name() == name; },
                                      realSeconds);
    }
    testsupport::InternetSwitch internet;
    std::string hostDir;
    LoadingController* loader = nullptr;
};

TEST_F(WorldSwitch, WorldOneLoadsItsMapWithoutARequest) {
    loader->Download(1);
    loader->LoadScene("SceneMap1");  // a second request on the same overlay changes nothing
    EXPECT_EQ(engine::Http::Running(), 0);
    ASSERT_TRUE(ReachesScene("SceneMap1"));
    EXPECT_FALSE(engine::Files::Exists(dataDir + "/map1.zip"));
}

TEST_F(WorldSwitch, AWorldWithoutItsBundleDownloadsRecordsAndThenLoads) {
    HostMap3(testsupport::MakeZip({ { "map3", testsupport::MakeBundle("{}") } }));
    loader->Download(3);
    ASSERT_TRUE(ReachesScene("SceneMap3"));
    EXPECT_EQ(engine::Prefs::GetString("GM_Map3Installed"), "v3");
    EXPECT_EQ(engine::Prefs::GetString("QD_BundleRes8_140"), "r8");
    EXPECT_TRUE(engine::Files::Exists(dataDir + "/map3"));
}

TEST_F(WorldSwitch, ACurrentBundleLoadsWithoutARequestAndAStaleOneIsFetched) {
    engine::Prefs::SetString("GM_Map3Installed", "v3");
    EXPECT_TRUE(LoadingController::IsBundleCurrent(3));
    engine::Prefs::SetString("GM_Map3Installed", "v3 ");
    EXPECT_FALSE(LoadingController::IsBundleCurrent(3));
    engine::Prefs::SetString("GM_Map3Installed", "v3");
    loader->Download(3);
    EXPECT_EQ(engine::Http::Running(), 0);
    ASSERT_TRUE(ReachesScene("SceneMap3"));
    EXPECT_FALSE(engine::Files::Exists(dataDir + "/map3.zip"));
}

TEST_F(WorldSwitch, ABrokenArchiveIsNeverRecordedAndTheSwitchStays) {
    HostMap3("<html>gateway error</html>");
    loader->Download(3);
    const std::string before = engine::SceneManager::GetActiveScene()->name();
    // Online, each failure retries after 0.3 s; none of them may record or switch.
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return LoadingController::isError; }));
    RunFor(2);
    EXPECT_FALSE(engine::Prefs::HasKey("GM_Map3Installed"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), before);
    EXPECT_FALSE(engine::Files::Exists(dataDir + "/map3"));
}

// A host that serves an archive that will not open is asked again later each time, not every few
// frames, and once it serves a sound one the switch goes through.
TEST_F(WorldSwitch, ARefusedArchiveIsFetchedLessOftenUntilASoundOneArrives) {
    testsupport::LoopbackServer host;
    std::atomic<int> gets{0};
    std::atomic<bool> sound{false};
    const std::string good = testsupport::MakeZip({ { "map3", testsupport::MakeBundle("{}") } });
    host.server.Get("/files/Grillmoor/Android/Bundle/New2022/map3.zip", [&](const httplib::Request& req, httplib::Response& res) {
        if (req.method != "HEAD") ++gets;
        res.set_content(sound ? good : std::string("<html>gateway error</html>"), "application/zip");
    });
    host.Start();
    ListUrl::SetHost(host.Url(""));
    ListUrl::SetUrl(0);
    loader->Download(3);
    RunFor(20);
    // The retries wait 0, 1, 2, 4 and 8 s after the fetches that failed, each after the 0.3 s check.
    EXPECT_GE(gets, 5) << "a failed fetch is tried again";
    EXPECT_LE(gets, 7) << "but not in a loop";
    EXPECT_TRUE(Logged("failed 5 times in a row; trying again in 8 s", engine::LogLevel::Warning));
    EXPECT_FALSE(engine::Prefs::HasKey("GM_Map3Installed"));
    sound = true;
    ASSERT_TRUE(ReachesScene("SceneMap3", 60.0));
    EXPECT_EQ(engine::Prefs::GetString("GM_Map3Installed"), "v3");
    host.Stop();
}

TEST_F(WorldSwitch, AWorldOutsideTheMapTableStartsNoRequest) {
    internet.Set(false);
    loader->Download(7);
    RunFor(1);
    EXPECT_EQ(engine::Http::Running(), 0);
    EXPECT_TRUE(Logged("not in the map table", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("show no internet", engine::LogLevel::Info));
}

}  // namespace
