// The start-up chain against a content host in a temporary folder (and a loopback web server where
// a slow host is needed): every failing remote step goes on to the hand-over on the database the
// game already has, and a newer database is downloaded, swapped in and recorded once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "boot/BootController.h"
#include "boot/DataController.h"
#include "core/util/ListUrl.h"
#include "core/state/GameSetting.h"
#include "data/database/ConnectDBCore.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/Consent.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/SupportChat.h"
#include "support/BundleFixture.h"
#include "support/EngineTest.h"
#include "support/InternetSwitch.h"
#include "support/LoopbackServer.h"
#include "support/ZipFixture.h"

namespace fs = std::filesystem;

namespace {

// The recorded database version is kept under a name that includes the application's version, so
// another application version starts without a record.
const std::string VersionKey = "VersionDB" + engine::Application::version();
// Used in two ways: as a path below the temporary host folder, and as a route on the loopback
// server.
const char* const VersionPath = "/files/Grillmoor/Android/ver280/gmoor.json";
const char* const ArchivePath = "/files/Grillmoor/Android/ver280/Database.zip";

// The "new" marker in the Food table lets a test tell from the loaded text alone whether this
// archive was installed.
std::string NewArchive() {
    return testsupport::MakeZip({ { "Database/Food.json", "[{\"ID\":1,\"marker\":\"new\"}]" },
                                  { "Database/Language.json", "[]" } });
}

// Counts over the whole test, not per start: after a second Boot the events of the first are still
// included.
int Events(const std::string& name) {
    int n = 0;
    for (const auto& e : engine::Analytics::Recent()) n += e.name == name;
    return n;
}

// Keeps the host's files in a folder beside the game's data folder, so checks on what the game
// leaves on disk never see what the host offers.
class BootChain : public testsupport::EngineTest {
protected:
    // A file address stands in for the web host, and half-second time-outs keep the failing cases
    // short. Both time-outs are static and set again for each test, so a test may raise one
    // without affecting the next.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        hostDir = dataDir + "-host";
        fs::create_directories(hostDir + "/files/Grillmoor/Android/ver280");
        ListUrl::SetHost("file://" + hostDir);
        BootController::VersionFileTimeOut = 0.5f;
        BootController::DatabaseTimeOut = 0.5f;
    }
    // The engine goes down before the host folder is removed. The error_code overload keeps a
    // failed removal from throwing.
    void TearDown() override {
        EngineTest::TearDown();
        std::error_code ec;
        fs::remove_all(hostDir, ec);
    }
    // The path starts with a slash and is appended to the host folder. The assertion leaves only
    // this helper; the calling test carries on.
    void Host(const char* path, const std::string& bytes) {
        ASSERT_TRUE(engine::Files::WriteTextAtomic(hostDir + path, bytes));
    }
    // A database downloaded on an earlier start, still in use.
    void InstallPrevious() {
        fs::create_directories(ConnectDBCore::DownloadedDatabaseFolder());
        ASSERT_TRUE(engine::Files::WriteTextAtomic(ConnectDBCore::DownloadedDatabaseFolder() + "/Food.json",
                                                   "[{\"ID\":1,\"marker\":\"previous\"}]"));
        // The record and the table belong together: version 5 goes with the marker "previous", and
        // the failure tests check that both survive.
        engine::Prefs::SetString(VersionKey, "5");
    }
    // A second call makes another controller and points boot at it; the earlier one has to be
    // switched off by the caller.
    BootController* Boot() {
        boot = Make<BootController>("Boot");
        return boot;
    }
    // Stops at the first hand-over or when the limit in real seconds is reached. A test that wants
    // to rule out a second hand-over must run on afterwards.
    bool RunToHandOver(double realSeconds = 20.0) {
        return testsupport::PumpUntil(*driver, [] { return DataController::startGameCalls() > 0; }, realSeconds);
    }
    std::string FoodTable() { return ConnectDBCore::LoadFileJson("Food"); }

    std::string hostDir;
    BootController* boot = nullptr;
};

TEST_F(BootChain, SameVersionDownloadsNothingAndHandsOverOnce) {
    Host(VersionPath, "{\"db\":\"1\"}");
    // The archive is on offer, so the missing download is a decision based on the version and not
    // a failure to find one.
    Host(ArchivePath, NewArchive());
    Boot();
    ASSERT_TRUE(RunToHandOver());
    // Time for a repeated hand-over to show itself before the calls are counted.
    RunFor(3);
    EXPECT_EQ(DataController::startGameCalls(), 1);
    EXPECT_EQ(Events("StartDownloadDB"), 0);
    // Nothing was downloaded, so no version may be recorded either.
    EXPECT_FALSE(engine::Prefs::HasKey(VersionKey));
    EXPECT_EQ(boot->strDBVersion, "1");
    EXPECT_TRUE(engine::Files::Exists(dataDir + "/VersionDB"));
}

// The hand-over sets the support chat up once, from the settings, and never logs its key.
// The version file the game ships on its own host is a live game's: it downloads nothing and turns
// on the features that wait for it, the piggy bank and the social-network login.
TEST_F(BootChain, TheShippedVersionFileTurnsTheFeaturesOn) {
    std::string shipped;
    ASSERT_TRUE(engine::Files::ReadText(std::string(GRILLMOOR_BUILD_HOST) + VersionPath, shipped));
    Host(VersionPath, shipped);
    // The setting is static; clearing it makes sure that the 1 below comes from the shipped file.
    GameSetting::OpenLoginFb = 0;
    Boot();
    ASSERT_TRUE(RunToHandOver());
    EXPECT_EQ(Events("StartDownloadDB"), 0) << "the shipped file names the built-in database";
    EXPECT_EQ(engine::Prefs::GetInt("OpenPiggy", 0), 1);
    EXPECT_EQ(GameSetting::OpenLoginFb, 1);
    EXPECT_EQ(engine::Prefs::GetInt("ModeExtra", 0), 2);
    EXPECT_EQ(engine::Prefs::GetInt("Polycy_remote", 0), 0) << "no policy popup before the first level";
}

TEST_F(BootChain, TheHandOverStartsTheSupportChatFromTheSettingsOnce) {
    // Capture starts before the boot, so the search through the log at the end covers the whole
    // start.
    engine::Log::StartCapture(true);
    ASSERT_TRUE(engine::Files::WriteTextAtomic(
        engine::RemoteConfig::FilePath(),
        "{\"support_chat_app_key\":\"k-7f3a9\",\"support_chat_domain\":\"help.example.org\","
        "\"support_chat_app_id\":\"grill_app\"}"));
    Host(VersionPath, "{\"db\":\"1\"}");
    Boot();
    ASSERT_TRUE(RunToHandOver());
    // Calls the hand-over step a second time by hand; the count of initializations must stay at
    // one.
    boot->OnNextScene();
    RunFor(1);
    EXPECT_EQ(engine::SupportChat::initializations(), 1);
    EXPECT_TRUE(engine::SupportChat::hadAppKey());
    EXPECT_EQ(engine::SupportChat::domain(), "help.example.org");
    EXPECT_EQ(engine::SupportChat::appId(), "grill_app");
    EXPECT_TRUE(Logged("support chat ready", engine::LogLevel::Info));
    for (const auto& line : engine::Log::Captured()) EXPECT_EQ(line.text.find("k-7f3a9"), std::string::npos) << line.text;
}

TEST_F(BootChain, WithoutItsSettingsTheSupportChatStaysOffAndTheGameStarts) {
    Host(VersionPath, "{\"db\":\"1\"}");
    Boot();
    ASSERT_TRUE(RunToHandOver());
    EXPECT_FALSE(engine::SupportChat::IsInitialized());
}

TEST_F(BootChain, NewerVersionIsDownloadedSwappedInAndRecordedThenNotFetchedAgain) {
    InstallPrevious();
    // Version 6 differs from the recorded 5 and so calls for a download. The extra field shows
    // that other settings in the file do not get in the way.
    Host(VersionPath, "{\"db\":\"6\",\"TimeDelayCus\":\"2.5\"}");
    Host(ArchivePath, NewArchive());
    Boot();
    ASSERT_TRUE(RunToHandOver());
    EXPECT_EQ(engine::Prefs::GetString(VersionKey), "6");
    EXPECT_EQ(engine::Prefs::GetString("PATH_DATABASE" + engine::Application::version()), dataDir + "/Database.zip");
    // The marker proves that the table now being read is the downloaded one and not the previous
    // one.
    EXPECT_NE(FoodTable().find("new"), std::string::npos);
    EXPECT_TRUE(engine::Files::Exists(ConnectDBCore::DownloadedDatabaseFolder() + "/Language.json"));
    // The staging folder must be gone once its contents have been swapped in.
    EXPECT_FALSE(fs::exists(dataDir + "/Database.staging"));
    EXPECT_EQ(Events("StartDownloadDB"), 1);

    // The next start finds the version recorded and fetches nothing.
    boot->gameObject()->SetActive(false);
    Boot();
    RunFor(3);
    EXPECT_EQ(Events("StartDownloadDB"), 1);
    // Both starts finished reading the version file, but only the first went on to download, so
    // this count is 2 while the downloads stay at 1.
    EXPECT_EQ(Events("EndLoadVersionDB"), 2);
}

// One failing remote step per row; each ends on the database in use, with nothing recorded.
struct BrokenStep {
    const char* name;
    const char* versionFile;  // null: none on the host
    const char* archive;      // null: none; "valid", "truncated", "badtable" or the bytes themselves
};

// Joins the boot fixture with a table row, so every row gets its own fresh folders and engine.
class BootChainFailures : public BootChain, public ::testing::WithParamInterface<BrokenStep> {};

TEST_P(BootChainFailures, GoOnToTheHandOverOnTheDatabaseInUse) {
    const BrokenStep& step = GetParam();
    // The previous database is what each failure must fall back to; its marker and version tell it
    // from the built-in one.
    InstallPrevious();
    if (step.versionFile) Host(VersionPath, step.versionFile);
    if (step.archive) {
        std::string a = step.archive;
        // A zip keeps its directory at the end, so the first half of one has file data but no
        // index to read it by.
        if (a == "truncated") a = NewArchive().substr(0, NewArchive().size() / 2);
        else if (a == "badtable")
            a = testsupport::MakeZip({ { "Database/Food.json", "[{\"ID\":1}]" }, { "Database/Shop.json", "[{\"ID\":" } });
        // Text that is not one of the two keywords is served as it stands, as with the error page.
        // In the "badtable" archive the zip itself is sound and only Shop.json breaks off, so the
        // tables must be parsed before the swap, and the good Food.json must not be installed on
        // its own.
        Host(ArchivePath, a);
    }
    Boot();
    ASSERT_TRUE(RunToHandOver()) << step.name;
    // Runs on after the hand-over, so a late step that started the game twice or recorded a
    // version would still be caught.
    RunFor(2);
    EXPECT_EQ(DataController::startGameCalls(), 1) << step.name;
    EXPECT_EQ(engine::Prefs::GetString(VersionKey), "5") << step.name;
    EXPECT_NE(FoodTable().find("previous"), std::string::npos) << step.name;
    EXPECT_FALSE(fs::exists(dataDir + "/Database.staging")) << step.name;
    EXPECT_FALSE(fs::exists(dataDir + "/Database.zip")) << step.name << ": a refused archive stays on disk";
}

// The first four rows fail at the version file and never reach a download; the last four have a
// good version file and fail at the archive.
INSTANTIATE_TEST_SUITE_P(Steps, BootChainFailures, ::testing::Values(
    BrokenStep{ "no version file", nullptr, nullptr },
    BrokenStep{ "version file is not JSON", "<html>offline</html>", nullptr },
    BrokenStep{ "version file cut short", "{\"db\":\"6\",\"bundlemap2\":", nullptr },
    BrokenStep{ "version file is a list", "[\"6\"]", nullptr },
    BrokenStep{ "no archive", "{\"db\":\"6\"}", nullptr },
    BrokenStep{ "archive is an error page", "{\"db\":\"6\"}", "<html>502 bad gateway</html>" },
    BrokenStep{ "archive cut short", "{\"db\":\"6\"}", "truncated" },
    BrokenStep{ "archive with a table that does not parse", "{\"db\":\"6\"}", "badtable" }),
    [](const ::testing::TestParamInfo<BrokenStep>& info) {
        std::string n = info.param.name;
        // Test names may hold only letters, digits and underscores, so "no version file" becomes
        // "no_version_file". The cast is needed because isalnum is undefined for negative char
        // values.
        for (char& c : n) if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(BootChain, RemoteConfigurationThatNeverAnswersIsGivenUpAfterFifteenSeconds) {
    // Silent means that no answer comes at all, unlike a failure, so only the chain's own limit
    // can end the wait.
    engine::RemoteConfig::SetSilent(true);
    Host(VersionPath, "{\"db\":\"1\"}");
    Boot();
    // Just short of the limit the version file must not have been read yet, which shows that the
    // chain really waits for the configuration first.
    RunFor(14);
    EXPECT_EQ(Events("EndLoadVersionDB"), 0);
    ASSERT_TRUE(RunToHandOver());
    EXPECT_EQ(Events("EndLoadVersionDB"), 1);
    EXPECT_TRUE(Logged("FirstStartGame timeout", engine::LogLevel::Info));
}

TEST_F(BootChain, LateRemoteAnswerDoesNotRunTheChainAgain) {
    // The delay of 20 s lies beyond the 15 s give-up, so the answer arrives when the chain has
    // already moved on.
    engine::RemoteConfig::SetAnswerDelay(20.0);
    ASSERT_TRUE(engine::Files::WriteTextAtomic(engine::RemoteConfig::FilePath(),
                                               "{\"StateABTest" + BootController::CurrentVersion() + "\":\"ON\"}"));
    Host(VersionPath, "{\"db\":\"1\"}");
    // With an archive in place, a chain wrongly run again by the late answer would have something
    // to download.
    Host(ArchivePath, NewArchive());
    Boot();
    ASSERT_TRUE(RunToHandOver());
    RunFor(10);  // the answer comes 20 s after the request, well after the give-up
    EXPECT_EQ(Events("EndLoadVersionDB"), 1);
    EXPECT_EQ(Events("StartDownloadDB"), 0);
    EXPECT_EQ(DataController::startGameCalls(), 1);
    EXPECT_TRUE(Logged("answered after its give-up", engine::LogLevel::Warning));
}

TEST_F(BootChain, FailingRemoteConfigurationKeepsTheStoredRemoteVersion) {
    // This time an answer does come, but it is a failure; the remote version stored by an earlier
    // start must then stay in force.
    engine::RemoteConfig::SetFailing(true);
    engine::Prefs::SetString("VersionDBRemote" + BootController::CurrentVersion(), "r3");
    Host(VersionPath, "{\"db\":\"1\"}");
    Boot();
    ASSERT_TRUE(RunToHandOver());
    EXPECT_EQ(GameSetting::versionDBRemove, "r3");
    EXPECT_EQ(Events("StartDownloadDB"), 0);
}

TEST_F(BootChain, AbTestWithANewRemoteVersionDownloadsFromTheRemoteAddress) {
    const std::string ver = BootController::CurrentVersion();
    // The usual archive path is left empty, so finding the "new" marker later proves that the
    // address from the configuration was used.
    Host("/elsewhere.zip", NewArchive());
    ASSERT_TRUE(engine::Files::WriteTextAtomic(
        engine::RemoteConfig::FilePath(), "{\"StateABTest" + ver + "\":\"ON\",\"DB_URL_" + ver + "\":\"file://" +
                                              hostDir + "/elsewhere.zip\",\"VersionDB" + ver + "\":\"r4\"}"));
    Host(VersionPath, "{\"db\":\"1\"}");
    Boot();
    ASSERT_TRUE(RunToHandOver());
    // Two records are kept side by side: the remote version under its own name and the version
    // file's number under VersionKey.
    EXPECT_EQ(engine::Prefs::GetString("VersionDBRemote" + ver), "r4");
    EXPECT_EQ(engine::Prefs::GetString(VersionKey), "1");
    EXPECT_NE(FoodTable().find("new"), std::string::npos);
}

TEST_F(BootChain, VersionFileSlowerThanItsTimeOutGoesOn) {
    testsupport::InternetSwitch internet;
    internet.Place(*driver);
    testsupport::LoopbackServer web;
    // The handler holds the reply back, so the half-second limit runs out while the connection is
    // open.
    web.server.Get(VersionPath, [&](const httplib::Request&, httplib::Response& res) {
        web.Hold();
        res.set_content("{\"db\":\"9\"}", "application/json");
    });
    web.Start();
    // Replaces the file address from SetUp, and comes after Start so that the address is that of a
    // running server.
    ListUrl::SetHost(web.Url(""));
    InstallPrevious();
    Boot();
    ASSERT_TRUE(RunToHandOver());
    // The event belongs to a version file that was read, so a time-out leaves it at zero even
    // though the game starts.
    EXPECT_EQ(Events("EndLoadVersionDB"), 0);
    EXPECT_EQ(engine::Prefs::GetString(VersionKey), "5");
}

TEST_F(BootChain, StalledArchiveDownloadEndsInTheHandOver) {
    testsupport::InternetSwitch internet;
    internet.Place(*driver);
    testsupport::LoopbackServer web;
    web.server.Get(VersionPath, [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"db\":\"9\"}", "application/json");
    });
    web.server.Get(ArchivePath, [&](const httplib::Request&, httplib::Response& res) {
        // Announces one mebibyte, sends only the four bytes that open a zip, then stalls. The
        // download has visibly begun, so the time-out must also cover a body that stops midway.
        res.set_content_provider(1 << 20, "application/zip", [&](size_t offset, size_t, httplib::DataSink& sink) {
            if (offset == 0) sink.write("PK\x03\x04", 4);
            else web.Hold();
            return true;
        });
    });
    web.Start();
    ListUrl::SetHost(web.Url(""));
    InstallPrevious();
    Boot();
    ASSERT_TRUE(RunToHandOver());
    EXPECT_EQ(Events("StartDownloadDB"), 1);
    EXPECT_EQ(engine::Prefs::GetString(VersionKey), "5");
    EXPECT_NE(FoodTable().find("previous"), std::string::npos);
    // The few bytes that did arrive must not be left behind as an archive.
    EXPECT_FALSE(engine::Files::Exists(dataDir + "/Database.zip"));
}

// A host that sends junk far past any real archive is cut off while it streams, and nothing of it
// stays on disk.
TEST_F(BootChain, AnArchivePastItsCapIsCutOffAsItArrivesAndLeavesNothing) {
    testsupport::InternetSwitch internet;
    internet.Place(*driver);
    // Raised far above the fixture's half second, so that the size cap and not the time-out ends
    // the download.
    BootController::DatabaseTimeOut = 30.f;
    testsupport::LoopbackServer web;
    // 64 << 20 is 67,108,864 bytes, the length the host announces and would send in full if nobody
    // hung up.
    constexpr size_t Junk = 64u << 20;
    // Atomic because the server's thread writes it while the test runs on another.
    std::atomic<size_t> served{0};
    web.server.Get(VersionPath, [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"db\":\"9\"}", "application/json");
    });
    web.server.Get(ArchivePath, [&](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(Junk, "application/zip", [&](size_t offset, size_t length, httplib::DataSink& sink) {
            const std::string chunk(std::min<size_t>(length, 1 << 20), 'x');
            // The write fails once the client has closed the connection; returning false then ends
            // the reply, and served keeps the amount sent until that point.
            if (!sink.write(chunk.data(), chunk.size())) return false;
            served = offset + chunk.size();
            return true;
        });
    });
    web.Start();
    ListUrl::SetHost(web.Url(""));
    InstallPrevious();
    engine::Log::StartCapture(true);
    Boot();
    // More real time than the default, since the raised time-out alone may take 30 s.
    ASSERT_TRUE(RunToHandOver(60));
    EXPECT_EQ(engine::Prefs::GetString(VersionKey), "5");
    EXPECT_NE(FoodTable().find("previous"), std::string::npos);
    EXPECT_FALSE(fs::exists(dataDir + "/Database.zip"));
    EXPECT_FALSE(fs::exists(dataDir + "/Database.zip.part"));
    EXPECT_TRUE(Logged("larger than", engine::LogLevel::Warning));
    // The server is stopped before served is read, so no handler can still be adding to it.
    web.Stop();
    EXPECT_LT(served.load(), Junk) << "the whole body was taken";
}

// What an earlier run left (a part cut off by a kill, an archive it refused) goes when the next
// download starts, even one that then fails.
TEST_F(BootChain, LeftoversOfAnEarlierDownloadAreClearedWhenTheNextStarts) {
    InstallPrevious();
    // Two kinds of leftover: an unfinished part and a whole file that was refused.
    testsupport::WriteBytes(dataDir + "/Database.zip.part", std::string(4096, 'p'));
    testsupport::WriteBytes(dataDir + "/Database.zip", "refused before");
    Host(VersionPath, "{\"db\":\"6\"}");  // and no archive on the host
    Boot();
    ASSERT_TRUE(RunToHandOver());
    // Confirms that a download was really begun, as the clearing is tied to that and not to the
    // start of the game.
    EXPECT_EQ(Events("StartDownloadDB"), 1);
    EXPECT_FALSE(fs::exists(dataDir + "/Database.zip.part"));
    EXPECT_FALSE(fs::exists(dataDir + "/Database.zip"));
    EXPECT_EQ(engine::Prefs::GetString(VersionKey), "5");
}

// Consent is asked when the version file wants it and it was never given; the chain does not wait.
struct ConsentCase { const char* name; const char* versionFile; bool given; int forms; };
// Gives each consent row its own boot, so forms shown and the stored answer start from nothing.
class BootChainConsent : public BootChain, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(BootChainConsent, AsksOnlyWhenWantedAndNotYetGiven) {
    const ConsentCase& c = GetParam();
    if (c.given) engine::Prefs::SetInt("ShowGDPR", 1);
    Host(VersionPath, c.versionFile);
    Boot();
    ASSERT_TRUE(RunToHandOver());
    EXPECT_EQ(engine::Consent::formsShown(), c.forms);
    // The condition covers both operands: the mark is 1 if a form was shown now or consent was
    // given before, and 0 only in the switched-off row.
    EXPECT_EQ(engine::Prefs::GetInt("ShowGDPR", 0), c.forms || c.given ? 1 : 0);
}

// Consent counts as wanted when the version file has no "gdpr" field; only an explicit "0"
// switches it off here. The names go straight into the test names, so they must keep to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Switch, BootChainConsent, ::testing::Values(
    ConsentCase{ "wanted", "{\"db\":\"1\"}", false, 1 },
    ConsentCase{ "switched_off", "{\"db\":\"1\",\"gdpr\":\"0\"}", false, 0 },
    ConsentCase{ "already_given", "{\"db\":\"1\"}", true, 0 }),
    [](const ::testing::TestParamInfo<ConsentCase>& info) { return std::string(info.param.name); });

// The policy setting is stored and the popup is attempted, but the popup's failure to open is only
// logged. The hand-over must still come, or a first start would hang on a popup nobody can see.
TEST_F(BootChain, PolicyFirstRunWithoutItsPopupStillStartsTheGame) {
    Host(VersionPath, "{\"db\":\"1\",\"Polycy_remote\":\"1\"}");
    Boot();
    ASSERT_TRUE(RunToHandOver());
    EXPECT_EQ(engine::Prefs::GetInt("Polycy_remote"), 1);
    EXPECT_TRUE(Logged("policy popup could not open"));
}

}  // namespace
