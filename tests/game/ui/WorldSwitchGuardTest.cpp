// A world switch asked for again while the first is still fetching the world's bundle starts nothing
// more: the archive is measured and fetched once, and the world's map opens.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "boot/LoadingController.h"
#include "core/ui/UIController.h"
#include "core/util/ListUrl.h"
#include "data/database/MapData.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/BundleFixture.h"
#include "support/EngineTest.h"
#include "support/InternetSwitch.h"
#include "support/LoopbackServer.h"

namespace {

// Runs a world switch against a loopback server that counts size requests and downloads apart.
// SetUp serves a zip holding map3, describes world 3 in the shared map table and builds a canvas
// whose UIController is tied to a loading overlay. The download handler counts the request and
// then blocks, so the test can ask a second time while the first switch is still in progress, then
// release the host and read the counts.
class WorldSwitchGuard : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        internet.Place(*driver);
        // Frames go on while the host is asked, as in a window, so the player can tap meanwhile.
        engine::Http::SetHoldHeadlessClock(false);
        archive = testsupport::MakeZip({ { "map3", testsupport::MakeBundle("{}") } });
        // httplib answers HEAD requests through Get routes too, so the handler has to tell the two
        // apart by method.
        host.server.Get("/files/Grillmoor/Android/Bundle/New2022/map3.zip",
                        [this](const httplib::Request& req, httplib::Response& res) {
                            if (req.method == "HEAD") {
                                ++heads;
                            } else {
                                ++gets;
                                // The archive stays on its way until the test has asked again.
                                host.Hold();
                            }
                            res.set_content(archive, "application/zip");
                        });
        host.Start();
        ListUrl::SetHost(host.Url(""));
        ListUrl::SetUrl(0);
        for (int world : { 1, 3 }) engine::SceneManager::RegisterScene(world, "SceneMap" + std::to_string(world), "DownloadData");
        MapData& row = MapData::map[3];
        // The table's operator[] creates row 3 if it is absent. Its keyDown names the preference
        // that the test finds set to the expected version, v3, after the switch.
        row.ResStart = 8;
        row.ResEnd = 10;
        row.keyDown = "GM_Map3Installed";
        engine::Prefs::SetString("versionDownMap3", "v3");

        engine::GameObject* map = Object("Map");
        // The overlay is built before the canvas because the canvas description needs its actual
        // name for the loadingMap path.
        engine::GameObject* overlay = engine::Prefabs::Instantiate("Boot/LoadingMap", map->transform());
        ASSERT_NE(overlay, nullptr);
        nlohmann::json node = {
            {"name", "Canvas"},
            {"rect", {{"size", {1920, 1080}}}},
            {"components", nlohmann::json::array({{{"type", "Canvas"}, {"referenceResolution", {1920, 1080}}}})},
            {"children", nlohmann::json::array({{{"name", "Popups"}, {"rect", {{"anchor", "stretch"}}}}})},
            {"behaviours", nlohmann::json::array({{{"type", "UIController"}, {"statusGame", 1}, {"parent", "Popups"},
                                                    {"loadingMap", "Map/" + overlay->name()}}})}};
        engine::GameObject* canvas = engine::Prefabs::Build(node, nullptr, nullptr, "test:Canvas");
        ASSERT_NE(canvas, nullptr);
        ui = canvas->GetComponent<UIController>();
        Frame();
        ASSERT_NE(ui->_loadingMap.get(), nullptr);
    }
    void TearDown() override {
        // The handler uses this fixture's archive and counters, so the server stops before they
        // are destroyed. The clock setting and the map table are static and would otherwise carry
        // over into later tests.
        host.Stop();
        engine::Http::SetHoldHeadlessClock(true);
        MapData::map.clear();
        EngineTest::TearDown();
    }
    testsupport::InternetSwitch internet;
    testsupport::LoopbackServer host;
    std::string archive;
    // Atomic because the server's threads increment them while the test thread reads them.
    std::atomic<int> heads{0}, gets{0};
    UIController* ui = nullptr;
};

TEST_F(WorldSwitchGuard, ASecondAskWhileTheBundleIsFetchedStartsNoSecondFetch) {
    ui->LoadingMap(3);
    // The counter rises just before the handler blocks, so a value of 1 means the download has
    // begun and cannot complete until Release.
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return gets == 1; }));
    EXPECT_FALSE(ui->_loadingMap->CheckLoading()) << "the switch is under way";
    // The player taps the next-world button again while the archive is on its way.
    ui->LoadingMap(3);
    // Gives a second fetch time to reach the server while the first is still held; it would raise
    // gets to 2.
    RunFor(0.5);
    EXPECT_TRUE(Logged("a world switch is under way", engine::LogLevel::Info));
    host.Release();
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return engine::SceneManager::GetActiveScene()->name() == "SceneMap3"; }, 15.0));
    EXPECT_EQ(heads, 1) << "the archive's size was asked for once";
    EXPECT_EQ(gets, 1) << "the archive was fetched once";
    EXPECT_EQ(engine::Prefs::GetString("GM_Map3Installed"), "v3");
}

}  // namespace
