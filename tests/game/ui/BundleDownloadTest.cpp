// The bundle download popups against a content host folder and a loopback server: a bundle is
// recorded as installed only once it opened, a broken archive ends on the retry view, and a download
// that sends nothing in the start-up scene is abandoned and reported.
#include <gtest/gtest.h>

#include <filesystem>

#include "boot/BootController.h"
#include "boot/DataController.h"
#include "map/DownloadBundleMap.h"
#include "map/DownloadBundleRestaurant.h"
#include "map/DownloadHandle.h"
#include "boot/DownloadSceneDownload.h"
#include "core/util/ListUrl.h"
#include "map/PrefsKeyDownload.h"
#include "core/state/GameSetting.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/BundleFixture.h"
#include "support/EngineTest.h"
#include "support/InternetSwitch.h"
#include "support/LoopbackServer.h"

namespace fs = std::filesystem;

namespace {

// The archive the host serves: one bundle file `name` inside, as the packer makes it.
std::string BundleArchive(const std::string& name) {
    // The entry is named after the bundle, which is also the name it has under dataDir once
    // installed, as with dataDir/res5.
    return testsupport::MakeZip({ { name, testsupport::MakeBundle("{\"sprites\":{\"bg\":{\"size\":[8,8],\"color\":\"#112233\"}}}") } });
}

// The percent is cut off, not rounded: 0.456 is 45.6 percent and shows as 45%, and 0.999 still
// shows 99%, so 100% appears only when the download is complete.
TEST(DownloadProgress, ShowsTheWholePercentNeverRoundedUp) {
    struct Case { float progress; const char* text; };
    for (const Case& c : { Case{ 0.f, "0%" }, Case{ 0.456f, "45%" }, Case{ 0.999f, "99%" }, Case{ 1.f, "100%" } })
        EXPECT_EQ(DownloadHandle::PercentText(c.progress), c.text) << c.progress;
}

class BundleDownload : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        internet.Place(*driver);
        // The host folder lies beside the data folder, not inside it, so a file found under
        // dataDir was put there by an install or by the test itself.
        hostDir = dataDir + "-host";
        fs::create_directories(hostDir);
        ListUrl::SetHost("file://" + hostDir);
        // SetUrl fills the Url fields from the host, so it has to follow SetHost.
        ListUrl::SetUrl(0);
        canvas = Object("Canvas", nullptr, true);
        auto* c = canvas->AddComponent<engine::Canvas>();
        c->referenceResolution = { 1920, 1080 };
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Http::SetHoldHeadlessClock(true);  // as the next test expects it: the program's own setting
        // With an error_code, remove_all reports a failure there and does not throw out of the
        // teardown.
        std::error_code ec;
        fs::remove_all(hostDir, ec);
    }
    // Runs one frame after creating the popup, so it has started before a test calls it. The
    // pointer is raw and a finished download destroys the popup, so a test that looks at it
    // afterwards needs a Handle.
    DownloadBundleRestaurant* RestaurantPopup() {
        engine::GameObject* popup =
            engine::Prefabs::Instantiate("Prefabs/DownloadBundleRest", canvas ? canvas->transform() : nullptr);
        Frame();
        return popup ? popup->GetComponent<DownloadBundleRestaurant>() : nullptr;
    }
    testsupport::InternetSwitch internet;
    std::string hostDir;
    engine::GameObject* canvas = nullptr;
};

TEST_F(BundleDownload, RestaurantBundleIsRecordedOnlyOnceItOpens) {
    // This is the version on offer. After the install the same "v7" must stand under
    // QD_BundleRes5, the key that marks the bundle as installed.
    engine::Prefs::SetString("versionDownRes5", "v7");
    testsupport::WriteBytes(hostDir + "/res5.zip", BundleArchive("res5"));
    // The Handle turns false once the popup is destroyed, which the last check of this test relies
    // on.
    engine::Handle<DownloadBundleRestaurant> popup(RestaurantPopup());
    ASSERT_TRUE(popup);
    popup->StartDownloadRes(5, "file://" + hostDir + "/res5.zip");
    // The key is the signal waited for, and the bundle file must already be in place by the time
    // it appears.
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return engine::Prefs::HasKey(PrefsKeyDownload::QD_BundleRes5); }));
    EXPECT_EQ(engine::Prefs::GetString(PrefsKeyDownload::QD_BundleRes5), "v7");
    EXPECT_TRUE(engine::Files::Exists(dataDir + "/res5"));
    RunFor(0.1);
    EXPECT_FALSE(popup) << "a finished download closes its popup";
}

// Each case runs the full round: a bad archive fails, the old bundle is still there, and the retry
// button then installs a good archive from the same address.
TEST_F(BundleDownload, BrokenArchivesEndOnTheRetryViewAndKeepTheInstalledBundle) {
    struct Case { const char* name; std::string bytes; };
    const std::string good = BundleArchive("res6");
    const Case cases[] = {
        { "an error page", "<html>503</html>" },
        { "an archive cut short", good.substr(0, good.size() / 2) },
        { "an archive whose bundle does not open", testsupport::MakeZip({ { "res6", "not a bundle" } }) },
        { "an archive that also carries a credential store",
          testsupport::MakeZip({ { "res6", testsupport::MakeBundle("{}") }, { "credentials.bin", testsupport::MakeBundle("{}") } }) },
    };
    // The text is only a marker. Had a failed install touched the file, the comparison below would
    // see other bytes.
    testsupport::WriteBytes(dataDir + "/res6", "installed before");
    for (const Case& c : cases) {
        testsupport::WriteBytes(hostDir + "/res6.zip", c.bytes);
        DownloadBundleRestaurant* popup = RestaurantPopup();
        ASSERT_NE(popup, nullptr);
        popup->StartDownloadRes(6, "file://" + hostDir + "/res6.zip");
        // A failed popup stays open on its retry view, so reading the raw pointer on every pass is
        // valid here.
        ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return popup->isFailed(); })) << c.name;
        EXPECT_FALSE(engine::Prefs::HasKey(PrefsKeyDownload::QD_BundleRes6)) << c.name;
        EXPECT_TRUE(engine::GameObject::Find("Canvas/DownloadBundleRest/ConnectError")->activeSelf()) << c.name;
        std::string kept;
        engine::Files::ReadText(dataDir + "/res6", kept);
        EXPECT_EQ(kept, "installed before") << c.name;

        // The retry button fetches again; with a good archive on the host it installs.
        testsupport::WriteBytes(hostDir + "/res6.zip", good);
        ASSERT_TRUE(driver->Tap("Canvas/DownloadBundleRest/ConnectError/BtnReload")) << c.name;
        ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return engine::Prefs::HasKey(PrefsKeyDownload::QD_BundleRes6); }))
            << c.name;
        // The retry has just recorded and installed the good bundle. Both are put back, or the
        // next case would find the key already set and the marker gone.
        engine::Prefs::DeleteKey(PrefsKeyDownload::QD_BundleRes6);
        testsupport::WriteBytes(dataDir + "/res6", "installed before");
        // Gives the finished popup time to close, so the object paths in the next pass find the
        // new popup and not this one.
        RunFor(0.1);
    }
}

TEST_F(BundleDownload, SecondStartWhileOneRunsMakesNoSecondRequestAndCloseClearsTheStartedFlag) {
    // TearDown switches this back on for the tests that follow.
    engine::Http::SetHoldHeadlessClock(false);  // what a window sees while the download hangs
    testsupport::LoopbackServer web;
    web.server.Get("/res7.zip", [&](const httplib::Request&, httplib::Response& res) {
        // The handler holds before it answers, which keeps the request running through the checks
        // below.
        web.Hold();
        res.set_content("late", "application/zip");
    });
    web.Start();
    DownloadBundleRestaurant* popup = RestaurantPopup();
    ASSERT_NE(popup, nullptr);
    popup->StartDownloadRes(7, web.Url("/res7.zip"));
    // The second start goes straight to DownloadFile and not through StartDownloadRes, so the
    // refusal has to work at that level too.
    popup->DownloadFile(web.Url("/res7.zip"), "res7.zip", "again", nullptr, nullptr, nullptr, false);
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return engine::Http::Running() == 1; }));
    // The count is already 1 from the first request. These 0.2 seconds give a second one the time
    // to show up if it had been started.
    RunFor(0.2);
    EXPECT_EQ(engine::Http::Running(), 1);
    // False means a download is under way and true means a new one may start, so closing the popup
    // must turn it back to true.
    EXPECT_FALSE(DownloadHandle::CheckStateDownload());
    ASSERT_TRUE(driver->Tap("Canvas/DownloadBundleRest/BtnClose"));
    EXPECT_TRUE(DownloadHandle::CheckStateDownload());
    // Closing also ends the request itself, but the count may drop some frames later, so it is
    // pumped for and not read at once.
    EXPECT_TRUE(testsupport::PumpUntil(*driver, [] { return engine::Http::Running() == 0; }));
}

// An archive installs only its own bundles: one that also carries a file named as the player's
// progress, keys or database, or another restaurant's bundle, is refused whole and changes nothing.
TEST_F(BundleDownload, ArchivesCarryingOtherFilesThanTheirOwnBundlesInstallNothing) {
    // This bundle opens properly, so only the name of the extra entry can be the reason an archive
    // is refused.
    const std::string bundle = testsupport::MakeBundle("{\"sprites\":{\"bg\":{\"size\":[8,8],\"color\":\"#445566\"}}}");
    engine::Prefs::SetString("ProgressMarker", "kept");
    engine::Prefs::Save();
    testsupport::WriteBytes(dataDir + "/credentials.bin", "sealed keys");
    testsupport::WriteBytes(dataDir + "/res5", "restaurant 5 as installed");
    auto bytes = [](const std::string& path) {
        std::string text;
        engine::Files::ReadText(path, text);
        return text;
    };
    for (const char* entry : { "prefs.db", "prefs.db-wal", "credentials.bin", "Database", "res5" }) {
        const std::string target = dataDir + "/" + entry;
        // A target that does not exist is written as "(none)", so the comparison after the install
        // covers both rules: a present file keeps its bytes, and an absent one stays absent.
        const std::string before = fs::is_regular_file(target) ? bytes(target) : "(none)";
        // The archive's own bundle comes first. An installer that wrote entries as it read them
        // would leave res6 behind before it met the second name, which the last check in the loop
        // catches.
        testsupport::WriteBytes(dataDir + "/res6.zip", testsupport::MakeZip({ { "res6", bundle }, { entry, bundle } }));
        engine::Log::StartCapture(true);
        // The installer is called directly on a file already in the data folder, with no popup or
        // download involved.
        EXPECT_FALSE(DownloadHandle::InstallBundleArchive(dataDir + "/res6.zip")) << entry;
        // The log must name the refused entry in quotes.
        EXPECT_TRUE(Logged(std::string("\"") + entry + "\"")) << entry;
        EXPECT_EQ(fs::is_regular_file(target) ? bytes(target) : "(none)", before) << entry;
        EXPECT_FALSE(fs::exists(dataDir + "/res6")) << entry << ": the archive's own bundle went in all the same";
    }
    EXPECT_EQ(engine::Prefs::GetString("ProgressMarker"), "kept");
}

TEST_F(BundleDownload, WorldTwoArchiveRecordsTheMapAndItsFirstRestaurant) {
    // These two versions are what the install must record: "m2" under BundleMap2 and "r5" under
    // QD_BundleRes5.
    GameSetting::versionBundleMap2 = "m2";
    GameSetting::versionBundleRes5 = "r5";
    fs::create_directories(hostDir + "/files/Grillmoor/Android/Bundle/New2022");
    testsupport::WriteBytes(hostDir + "/files/Grillmoor/Android/Bundle/New2022/map2.zip",
                            testsupport::MakeZip({ { "map2", testsupport::MakeBundle("{}") },
                                                   { "res5", testsupport::MakeBundle("{}") } }));
    engine::GameObject* object = engine::Prefabs::Instantiate("Prefabs/DownloadBundle", canvas->transform());
    ASSERT_NE(object, nullptr);
    Frame();
    auto* popup = object->GetComponent<DownloadBundleMap>();
    popup->StartDownloadMap2("test", true);
    popup->StartDownloadMap2("test", true);  // refused while the first runs
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return engine::Prefs::HasKey(PrefsKeyDownload::BundleMap2); }));
    EXPECT_EQ(engine::Prefs::GetString(PrefsKeyDownload::BundleMap2), "m2");
    EXPECT_EQ(engine::Prefs::GetString(PrefsKeyDownload::QD_BundleRes5), "r5");
    EXPECT_TRUE(engine::Files::Exists(dataDir + "/res5"));
    EXPECT_TRUE(Logged("Case 1: Start downloadmap2", engine::LogLevel::Info));
}

TEST_F(BundleDownload, NothingReceivedInTheStartUpSceneIsAbandonedAndReported) {
    engine::Http::SetHoldHeadlessClock(false);  // what a window sees while the download hangs
    Make<BootController>("Boot");  // what makes this the start-up scene
    testsupport::LoopbackServer web;
    // The handler holds and sets no content, so the popup receives nothing while the request is
    // open.
    web.server.Get("/res8.zip", [&](const httplib::Request&, httplib::Response&) { web.Hold(); });
    web.Start();
    DownloadBundleRestaurant* popup = RestaurantPopup();
    ASSERT_NE(popup, nullptr);
    popup->StartDownloadRes(8, web.Url("/res8.zip"));
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return engine::Http::Running() == 1; }));
    // The counter is static and may already have counted other tests' calls, so only the
    // difference is compared.
    const int before = DataController::disconnectCalls();
    // Half a second beyond the stall check is enough for it to run once, and exactly one report is
    // expected.
    RunFor(DownloadHandle::StallCheckSeconds + 0.5);
    EXPECT_EQ(DataController::disconnectCalls(), before + 1);
    // Abandoning has to clear the popup's running download as well as end the request, which the
    // next line waits for.
    EXPECT_FALSE(popup->CorotineDownload);
    EXPECT_TRUE(testsupport::PumpUntil(*driver, [] { return engine::Http::Running() == 0; }));
}

}  // namespace

namespace {

// Runs the download screen of the start-up chain against the same host folder and canvas as the
// popup tests.
class StartupBundleScreen : public BundleDownload {
protected:
    DownloadSceneDownload* Screen(int index) {
        // The start-up chain beside the screen waits on its remote configuration, so it hands over nothing here.
        engine::RemoteConfig::SetSilent(true);
        // The index is static and is read when the screen starts its download, so it must be set
        // before SetActive(true) below.
        DownloadSceneDownload::IndexDownload = index;
        engine::GameObject* chain = engine::Prefabs::Instantiate("Boot/BootChain", canvas->transform());
        EXPECT_NE(chain, nullptr);
        Frame();
        auto* screen = chain->transform()->Find("DownloadSceneDownload")->gameObject();
        screen->SetActive(true);
        return screen->GetComponent<DownloadSceneDownload>();
    }
};

TEST_F(StartupBundleScreen, WorldTwoIsFetchedRecordedAndTheGameStartsASecondLater) {
    GameSetting::versionBundleMap2 = "m2";
    GameSetting::versionBundleRes5 = "r5";
    testsupport::WriteBytes(hostDir + "/files/Grillmoor/Android/Bundle/New2022/map2.zip",
                            testsupport::MakeZip({ { "map2", testsupport::MakeBundle("{}") } }));
    ASSERT_NE(Screen(1), nullptr);
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return engine::Prefs::HasKey(PrefsKeyDownload::BundleMap2); }));
    // Restaurant 5's version is recorded together with the map's, although this archive holds map2
    // alone.
    EXPECT_EQ(engine::Prefs::GetString(PrefsKeyDownload::QD_BundleRes5), "r5");
    const int started = DataController::startGameCalls();
    // The start is due one second after the install: at 0.8 seconds the count must not have moved,
    // and at 0.8 + 0.4 = 1.2 seconds it must have risen by one.
    RunFor(0.8);
    EXPECT_EQ(DataController::startGameCalls(), started);
    RunFor(0.4);
    EXPECT_EQ(DataController::startGameCalls(), started + 1);
}

TEST_F(StartupBundleScreen, AnUnknownWorldOrAFailedDownloadGoesToTheStartUpController) {
    const int before = DataController::disconnectCalls();
    DownloadSceneDownload* screen = Screen(9);
    ASSERT_NE(screen, nullptr);
    // World 9 is unknown, and the report is already counted when Screen returns, with no frame run
    // after the activation.
    EXPECT_EQ(DataController::disconnectCalls(), before + 1);
    EXPECT_EQ(screen->txtProgress->text(), DownloadHandle::WaitingText());

    DownloadSceneDownload::IndexDownload = 1;  // no map2.zip on the host
    // Reload reads IndexDownload again, so the same screen now tries world two and fails on the
    // empty host, which makes the second report.
    screen->Reload();
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return DataController::disconnectCalls() == before + 2; }));
    EXPECT_FALSE(engine::Prefs::HasKey(PrefsKeyDownload::BundleMap2));

    // Index 0 adds no report: after half a second the count still stands at before + 2.
    DownloadSceneDownload::IndexDownload = 0;
    screen->Reload();
    RunFor(0.5);
    EXPECT_EQ(DataController::disconnectCalls(), before + 2);
}

// A megabyte is 1048576 bytes here, so 1572864 gives 1.5 and 524288 gives 0.50. The running text
// keeps two decimals, while the text for a known size prints 1.5 without padding.
TEST(DownloadTexts, CountMegabytes) {
    EXPECT_NE(DownloadHandle::SizeKnownText(1572864).find("... 0/1.5MB"), std::string::npos);
    EXPECT_NE(DownloadHandle::DownloadingText(524288, 1572864).find("... 0.50/1.50MB"), std::string::npos);
    EXPECT_NE(DownloadHandle::SizeKnownText(-1).find("/-9.5367431640625e-07MB"), std::string::npos);
}

}  // namespace

namespace {

TEST(ListUrlAddresses, SetUrlCopiesTheServerSetWhateverItsFlag) {
    // The host ends in a slash here and the fixtures set it without one. The expected addresses
    // have a single slash after it.
    ListUrl::SetHost("https://files.example/");
    for (int flag : { 0, 1 }) {
        // Emptied on each pass, so the second flag has to fill the address again and cannot pass
        // on what the first one left.
        ListUrl::UrlBundleMap2.clear();
        ListUrl::SetUrl(flag);
        EXPECT_EQ(ListUrl::UrlBundleMap2, "https://files.example/files/Grillmoor/Android/Bundle/New2022/map2.zip");
        EXPECT_EQ(ListUrl::UrlBundleMap2, ListUrl::UrlServer_Map2());
        EXPECT_EQ(ListUrl::UrlBundleRes11, ListUrl::UrlServer_Res(11));
        EXPECT_TRUE(ListUrl::UrlBundleDecorate3.empty());
    }
    EXPECT_EQ(ListUrl::UrlVersionDB(), "https://files.example/files/Grillmoor/Android/ver280/gmoor.json");
}

TEST(ListUrlAddresses, OnlyAFolderOrThisMachineCountsAsLocal) {
    struct Case { const char* host; bool local; };
    for (const Case& c : { Case{ "file:///srv/host", true }, Case{ "http://127.0.0.1:8080", true },
                           Case{ "http://localhost/", true }, Case{ "https://files.example", false },
                           Case{ "http://localhost.example", false }, Case{ "http://127.0.0.10", false } }) {
        ListUrl::SetHost(c.host);
        EXPECT_EQ(ListUrl::IsLocalHost(), c.local) << c.host;
    }
}

}  // namespace
