// The app-wide controller: the new-day reset by the local calendar, the reachability probe, the
// profile-picture cache and the full-star hand-over to the map.
#include <gtest/gtest.h>

#include <httplib.h>

#include <any>
#include <cctype>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "boot/GameController.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "core/util/Md5Utils.h"
#include "data/store/DataLoginUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "map/UIMapHandle.h"
#include "support/EngineTest.h"
#include "support/FakeGameServer.h"
#include "support/LoopbackServer.h"

namespace {

// The two times are on different clocks: stored is local time in zone while utcNow is UTC, so a
// row with another zone can't be judged by comparing the two strings as they stand.
struct DayCase {
    const char* zone;
    const char* stored;  // local time, as the game writes it; empty: nothing stored
    const char* utcNow;
    bool reset;
};

class NewDay : public testsupport::EngineTest, public ::testing::WithParamInterface<DayCase> {
protected:
    void TearDown() override {
        // The zone is set on the static Clock and not on the fixture, so a row such as +07:00 has
        // to be taken back here, before the base class tears down.
        engine::Clock::SetTimeZone("");
        EngineTest::TearDown();
    }
};

// Zone, time and stored value are all set before the controller is made, because the day check is
// expected to be finished when Make returns: no frame runs before the first expectation.
TEST_P(NewDay, ResetsTheDailyCountersOnALaterLocalDateOrAfterAWholeDay) {
    const DayCase& c = GetParam();
    engine::Clock::SetTimeZone(c.zone);
    SetUtcNow(c.utcNow);
    // An empty stored text leaves the key absent instead of storing an empty string, which gives
    // the first-start row.
    if (*c.stored) engine::Prefs::SetString(GameController::LastResetKey, c.stored);
    engine::Prefs::SetInt("ADS_HEART", 3);  // one of the daily counters

    Make<GameController>("GameController");

    // A reset deletes the counter's key and does not set it to zero, so the key's presence is what
    // tells; the 3 itself is never looked at.
    EXPECT_EQ(!engine::Prefs::HasKey("ADS_HEART"), c.reset) << c.stored << " -> " << c.utcNow << " " << c.zone;
    const std::string now = GameSetting::ConvertTimeToString(engine::Clock::Now());
    const bool rewritten = engine::Prefs::GetString(GameController::LastResetKey) == now;
    // The stored time moves to now on a reset and on a first start. Otherwise the old text stays:
    // after the row stored at 08:00 and started at 20:00 the same day, the key still says 08:00.
    EXPECT_EQ(rewritten, c.reset || !*c.stored);
}

// Two hours pass in the +07:00 row, from 23:00 to 01:00 local, and it resets because the date
// changed. In the -05:00 row 03:00 UTC is 22:00 on 31 December, 14 hours after the stored time but
// on the same date, so it does not. The March to April row has equal day numbers and fails if only
// those are compared.
INSTANTIATE_TEST_SUITE_P(
    Calendar, NewDay,
    ::testing::Values(
        DayCase{"UTC", "", "2026/12/26 10:00:00", false},                     // first start: remembered only
        DayCase{"UTC", "2026/12/31 23:00:00", "2027/01/01 08:00:00", true},   // the year turns
        DayCase{"UTC", "2026/12/30 10:00:00", "2026/12/31 09:00:00", true},   // next day, under 24 h
        DayCase{"UTC", "2026/12/31 08:00:00", "2026/12/31 20:00:00", false},  // same day
        DayCase{"UTC", "2026/03/05 10:00:00", "2026/04/05 09:00:00", true},   // same day of the month
        DayCase{"UTC", "2026/12/31 12:00:00", "2026/12/30 12:00:00", false},  // stored in the future
        DayCase{"UTC", "yesterday", "2026/12/31 12:00:00", false},            // unreadable
        // 18:00 UTC is already 1 January at +07:00: the local date is what counts.
        DayCase{"+07:00", "2026/12/31 23:00:00", "2026/12/31 18:00:00", true},
        DayCase{"-05:00", "2026/12/31 08:00:00", "2027/01/01 03:00:00", false}));

class NewDayInput : public testsupport::EngineTest {};

// An unreadable time is treated differently from a missing one: the missing one is replaced by the
// current time, while this text stays in the store and is quoted in the warning.
TEST_F(NewDayInput, AnUnreadableStoredTimeIsNamedInTheLogAndKept) {
    engine::Prefs::SetString(GameController::LastResetKey, "31.12.2026");
    Make<GameController>("GameController");
    EXPECT_TRUE(Logged("LAST_TIME_LOGIN_1 '31.12.2026' is not a time", engine::LogLevel::Warning));
    EXPECT_EQ(engine::Prefs::GetString(GameController::LastResetKey), "31.12.2026");
}

// Serves a few fixed pages over real HTTP on the loopback address, for as long as the object
// lives.
class PageServer {
public:
    PageServer() {
        server.Get("/up", [](const httplib::Request&, httplib::Response& res) { res.set_content("online", "text/plain"); });
        server.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
        // At 200 characters this page is longer than the 80 that the probe keeps.
        server.Get("/long", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(200, 'x'), "text/plain");
        });
        // Binding happens on this thread first, so port is known before the listening thread
        // starts and before a test builds an address from it. The system picks a free port.
        port = server.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until stop is called, hence the separate thread. The wait that
        // follows keeps the constructor from returning before the server runs, so the first
        // request finds it listening.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~PageServer() {
        // stop makes the listening call return, and only then can join finish. Leaving out the
        // join would end the program, because a std::thread may not be destroyed while joinable.
        server.stop();
        thread.join();
    }
    // The path must begin with a slash, as nothing is put between it and the port.
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

class Probe : public testsupport::EngineTest {
protected:
    // As a member it is up before SetUp runs and stops after TearDown.
    PageServer pages;
};

TEST_F(Probe, ReadsTheFirstEightyCharactersOfAReachablePage) {
    const std::string shortPage = GameController::GetHtmlFroumUri(pages.Url("/up"));
    // The result has a fixed length whatever the page holds: "online" takes indexes 0 to 5, and
    // index 6 is already null padding. Its size therefore says nothing about the length of the
    // page.
    ASSERT_EQ(shortPage.size(), 80u);
    EXPECT_EQ(shortPage.substr(0, 6), "online");
    EXPECT_EQ(shortPage[6], '\0');
    EXPECT_EQ(GameController::GetHtmlFroumUri(pages.Url("/long")), std::string(80, 'x'));
}

TEST_F(Probe, CountsAsOnlineOnlyForAReachablePageWithABody) {
    // The offline rows fail at different points. No handler knows /missing, so the server answers
    // 404; /empty is answered with success but has no body; port 1 is expected to refuse the
    // connection; the last two give no usable address.
    struct { std::string url; bool online; } cases[] = {
        {pages.Url("/up"), true},
        {pages.Url("/missing"), false},  // 404
        {pages.Url("/empty"), false},
        {"http://127.0.0.1:1/up", false},  // refused
        {"", false},                        // no address set
        {"not an address", false},
    };
    for (const auto& c : cases) {
        // The address is static and read by the check, so it has to be set before each call.
        GameController::probeUrl = c.url;
        EXPECT_EQ(GameController::CheckInterNet(), c.online) << c.url;
    }
}

// Downloads are answered by a counting lambda that replies before it returns, so most tests can
// check the image and the cache file straight after the call, without running a frame.
class Avatars : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        image = Make<engine::Image>("Avatar", nullptr);
        // The memory cache is static and outlives a test. A picture left in it could be served
        // without a download and upset the counts.
        GameController::dictUserProfileAvatars.clear();
        body = Png(24, 16);
        // ok and body are read at the time of the call, so a test changes what the next download
        // returns by assigning them.
        GameController::pictureFetcher = [this](const std::string& url, GameController::PictureReply reply) {
            ++downloads;
            lastUrl = url;
            reply(ok, body);
        };
    }
    void TearDown() override {
        // The lambda holds a pointer to this fixture, so the static fetcher must let go of it
        // before the fixture is destroyed.
        GameController::pictureFetcher = nullptr;
        EngineTest::TearDown();
    }
    // The name depends on the address alone and ends in .jpg whatever the bytes are; the pictures
    // served here are PNG. The sprite name is the same path without the data directory and the
    // ending.
    std::string CacheFile(const std::string& url) const {
        return dataDir + "/user_datas/" + Md5Utils::CreateMD5Hash(url) + ".jpg";
    }
    std::string Png(int w, int h) {
        // The cast comes first so that the product is computed in size_t and not in int.
        const engine::PicturePtr plain = engine::Pictures::FromRgba(w, h, std::vector<uint8_t>(size_t(w) * h * 4, 200));
        std::string error, bytes;
        // These are EXPECT checks because the fatal ASSERT forms can't be used in a function that
        // returns a value.
        EXPECT_TRUE(engine::Pictures::SavePng(*plain, dataDir + "/made.png", error)) << error;
        EXPECT_TRUE(engine::Files::ReadText(dataDir + "/made.png", bytes));
        return bytes;
    }
    // The decoded picture on the image is the one served.
    void ExpectShown() const {
        // A failing ASSERT leaves only this helper, which keeps the next lines from reading a null
        // picture; the calling test carries on. The unequal sides, 24 and 16, would show a swap.
        ASSERT_NE(image->picture(), nullptr);
        EXPECT_EQ(image->picture()->width, 24);
        EXPECT_EQ(image->picture()->height, 16);
    }

    engine::Image* image = nullptr;
    int downloads = 0;
    std::string lastUrl;
    bool ok = true;
    std::string body;
};

TEST_F(Avatars, ADownloadedPictureIsShownCachedOnDiskAndServedFromMemoryAfterwards) {
    const std::string url = "https://pictures.example/me.jpg";
    int loaded = 0;
    GameController::LoadFaceBookOrGoogleAvatar(url, [&](const std::string&) { ++loaded; }, image);
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(loaded, 1);
    const std::string sprite = "user_datas/" + Md5Utils::CreateMD5Hash(url);
    EXPECT_EQ(image->sprite(), sprite);
    ExpectShown();
    std::string cached;
    ASSERT_TRUE(engine::Files::ReadText(CacheFile(url), cached));
    // The cache keeps the served bytes unchanged and does not encode the picture again.
    EXPECT_EQ(cached, body);

    image->SetSprite("");
    EXPECT_EQ(image->picture(), nullptr);  // another sprite replaces the picture
    GameController::LoadFaceBookOrGoogleAvatar(url, [&](const std::string&) { ++loaded; }, image);
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(loaded, 1);  // only a download tells
    EXPECT_EQ(image->sprite(), sprite);
    ExpectShown();
}

TEST_F(Avatars, APictureCachedOnDiskInAnEarlierRunIsNotDownloadedAgain) {
    const std::string url = "https://pictures.example/old.jpg";
    // No download has run in this test yet, so the cache directory has to be made before the file
    // can be written.
    engine::Files::CreateDirectories(dataDir + "/user_datas");
    ASSERT_TRUE(engine::Files::WriteTextAtomic(CacheFile(url), body));
    GameController::LoadFaceBookOrGoogleAvatar(url, nullptr, image);
    EXPECT_EQ(downloads, 0);
    EXPECT_EQ(image->sprite(), "user_datas/" + Md5Utils::CreateMD5Hash(url));
    ExpectShown();

    // A cached file that no longer decodes is not shown; a fresh download replaces it.
    const std::string other = "https://pictures.example/cut.jpg";
    // A PNG's signature and header chunk take 33 bytes, so 40 bytes keep a valid beginning but no
    // pixel data. The file exists and looks like a picture, yet only decoding it shows that it is
    // useless.
    ASSERT_TRUE(engine::Files::WriteTextAtomic(CacheFile(other), body.substr(0, 40)));
    GameController::LoadFaceBookOrGoogleAvatar(other, nullptr, image);
    EXPECT_EQ(downloads, 1);
    ExpectShown();
    std::string cached;
    ASSERT_TRUE(engine::Files::ReadText(CacheFile(other), cached));
    EXPECT_EQ(cached, body);
}

// Bytes that start like a picture but do not decode within the limits leave the image as it was.
TEST_F(Avatars, ADownloadThatDoesNotDecodeKeepsThePlaceholderAndCachesNothing) {
    std::string huge = Png(8, 8);
    // A PNG keeps width and height as four bytes each, high byte first, at offsets 16 and 20. The
    // explicit length 4 is needed because the text starts with null bytes, which would otherwise
    // end it at once.
    for (int at : {16, 20}) huge.replace(at, 4, std::string("\x00\x00\x13\x88", 4));  // 5000 x 5000
    const struct { const char* name; std::string bytes; } cases[] = {
        {"jpeg header only", std::string("\xFF\xD8\xFF\xE0 picture bytes", 18)},
        {"cut-off png", Png(24, 16).substr(0, 60)},
        {"beyond the size limit", huge},
    };
    const engine::PicturePtr before = engine::Pictures::FromRgba(1, 1, {1, 2, 3, 4});
    for (const auto& c : cases) {
        // Each case has its own address, so nothing cached for one row could answer the next.
        const std::string url = std::string("https://pictures.example/") + c.name;
        image->SetSprite("Setting/avatar_1");
        // The picture goes on after the sprite, since setting another sprite removes the picture.
        image->SetPicture(before);
        body = c.bytes;
        int loaded = 0;
        GameController::LoadFaceBookOrGoogleAvatar(url, [&](const std::string&) { ++loaded; }, image);
        EXPECT_EQ(image->sprite(), "Setting/avatar_1") << c.name;
        EXPECT_EQ(image->picture(), before) << c.name;
        EXPECT_EQ(loaded, 0) << c.name;
        EXPECT_FALSE(engine::Files::Exists(CacheFile(url))) << c.name;
    }
    EXPECT_TRUE(Logged("is not a picture", engine::LogLevel::Warning));
}

TEST_F(Avatars, AFailedOrNonPictureDownloadLeavesThePictureAndCachesNothing) {
    const std::string url = "https://pictures.example/broken.jpg";
    image->SetSprite("Setting/avatar_1");
    // The body is still a valid picture here, so it is the failure flag alone that must keep it
    // out.
    ok = false;
    GameController::LoadFaceBookOrGoogleAvatar(url, nullptr, image);
    ok = true;
    body = "<html>not found</html>";
    GameController::LoadFaceBookOrGoogleAvatar(url, nullptr, image);
    // Two downloads for one address show that a failure is not remembered: the next call asks
    // again.
    EXPECT_EQ(downloads, 2);
    EXPECT_EQ(image->sprite(), "Setting/avatar_1");
    EXPECT_FALSE(engine::Files::Exists(CacheFile(url)));
    EXPECT_TRUE(Logged("is not a picture", engine::LogLevel::Warning));
}

TEST_F(Avatars, WithoutAFetcherTheWebClientDownloadsButNeverReadsALocalFile) {
    GameController::pictureFetcher = nullptr;
    testsupport::LoopbackServer web;
    web.server.Get("/me.jpg", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "image/jpeg");
    });
    web.Start();
    const std::string url = web.Url("/me.jpg");
    GameController::LoadFaceBookOrGoogleAvatar(url, nullptr, image);
    const std::string sprite = "user_datas/" + Md5Utils::CreateMD5Hash(url);
    // The web client answers later, not within the call, so frames are run until the sprite
    // changes.
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return image->sprite() == sprite; }));
    EXPECT_TRUE(engine::Files::Exists(CacheFile(url)));
    ExpectShown();

    // A server that names a file on this machine gets nothing read from it.
    const std::string local = dataDir + "/secret.jpg";
    // The file holds a picture that decodes, so if it were read it would be shown and cached, and
    // the checks below would fail.
    ASSERT_TRUE(engine::Files::WriteTextAtomic(local, body));
    image->SetSprite("Setting/avatar_1");
    GameController::LoadFaceBookOrGoogleAvatar("file://" + local, nullptr, image);
    // There is no event to wait for when nothing should happen, so half a second is given for a
    // wrong load to turn up.
    RunFor(0.5);
    EXPECT_EQ(image->sprite(), "Setting/avatar_1");
    EXPECT_FALSE(engine::Files::Exists(CacheFile("file://" + local)));
}

class FullStar : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        controller = Make<GameController>("GameController");
        // FullStarCounter is declared further down; that works because member function bodies are
        // compiled once the whole class is known.
        counter = Make<FullStarCounter>("Counter");
    }
    // The map scene as far as the hand-over needs it: its driver, canvas and popup controller.
    void OpenMap() {
        engine::GameObject* canvas = Object("Canvas", nullptr, true);
        engine::GameObject* popups = Object("Popups", canvas, true);
        auto* ui = canvas->AddComponent<UIController>();
        // New popups are to go below this object, which is why the test looks for
        // Canvas/Popups/FullStar.
        ui->_parent = engine::Handle<engine::Transform>(popups->transform());
        Make<UIMapHandle>("Map");
    }

    class FullStarCounter : public engine::Behaviour {
    public:
        std::vector<int> restaurants;
        void Awake() override { EventDispatcher::Instance().AddListener<EventName::InitFullStar>(EVENT_HANDLER(On)); }
        // The dispatcher is shared and outlives the component, so the listener added in Awake has
        // to be removed here, or a later event would call a destroyed object.
        void OnDestroy() override { EventDispatcher::Instance().RemoveListener<EventName::InitFullStar>(EVENT_HANDLER(On)); }
        void On(int id) { restaurants.push_back(id); }
    };

    GameController* controller = nullptr;
    FullStarCounter* counter = nullptr;
};

TEST_F(FullStar, ARewardEarnedAwayFromTheMapIsShownOnceTheMapIsThere) {
    controller->ShowFullStar(3);
    RunFor(2.0);
    EXPECT_TRUE(counter->restaurants.empty());
    // Without a map the reward is neither shown nor lost: the pair keeps the pending flag and
    // restaurant 3.
    EXPECT_EQ(controller->ShowingFullStar, std::make_pair(true, 3));

    controller->LoadCanvas();  // a scene change restarts the wait
    OpenMap();
    RunFor(0.5);
    EXPECT_EQ(counter->restaurants, std::vector<int>{3});
    EXPECT_NE(engine::GameObject::Find("Canvas/Popups/FullStar"), nullptr);
    // The longer second wait would reveal a hand-over that repeats while the map stays open.
    RunFor(2.0);
    EXPECT_EQ(counter->restaurants.size(), 1u);
}

TEST_F(FullStar, NothingIsHandedOverWhenNoRewardIsPending) {
    OpenMap();
    // The wait is started with the map present but without ShowFullStar, so only the pending flag
    // can hold the event back.
    controller->LoadCanvas();
    RunFor(1.0);
    EXPECT_TRUE(counter->restaurants.empty());
}

struct ProfileCase {
    const char* what;
    int userId;
    int loginType;
    const char* command;  // the login that is sent, or "" for none
    const char* reply;
    bool stored;
};

class ProfileAtStart : public testsupport::EngineTest, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(ProfileAtStart, StoresTheServersProfileOfThePlayer) {
    const ProfileCase& c = GetParam();
    // The server exists before the controller is made, so the login sent at the start has someone
    // to answer it.
    testsupport::FakeGameServer server;
    DataLoginUtils::SetSyncUserId(c.userId);
    DataLoginUtils::SetSyncLoginType(c.loginType);
    if (*c.command) server.Reply(c.command, c.reply);
    // Two entries make both results visible by size: a stored profile leaves one, a refused one
    // leaves both. The row with user id 0 also starts with two, 77 and 0.
    GameSetting::DicProfile = std::map<int, ChangeProfileParam>{{77, {}}, {c.userId, {}}};  // another and a stale one

    Make<GameController>("GameController");
    RunFor(0.2);

    // Adding up both commands catches a login sent by the wrong route as well as one sent twice.
    const int sent = server.Count("user_login_by_device_id") + server.Count("user_login_by_cloud_username");
    EXPECT_EQ(sent, *c.command ? 1 : 0) << c.what;
    if (*c.command) {
        EXPECT_EQ(server.Count(c.command), 1) << c.what;
    }
    // The map is optional, so it must be known to exist before the lines below look into it.
    ASSERT_TRUE(GameSetting::DicProfile) << c.what;
    if (c.stored) {
        EXPECT_EQ(GameSetting::DicProfile->size(), 1u) << c.what;  // a known id clears the whole map
        EXPECT_EQ(GameSetting::DicProfile->at(c.userId).fullname, "Kim") << c.what;
        EXPECT_EQ(GameSetting::DicProfile->at(c.userId).avatar_id, 4) << c.what;
    } else {
        EXPECT_EQ(GameSetting::DicProfile->size(), 2u) << c.what;
    }
}

constexpr const char* GoodProfile =
    R"({"status":"0","data":{"avatar_id":4,"avatar_url":"","fullname":"Kim","avatar_frame":1}})";

// The status counts for the social login only: "3" leaves the map alone there, while the device
// login stores the profile all the same. In the unparsable row the status is good, but text in
// place of the avatar number rejects the whole profile.
INSTANTIATE_TEST_SUITE_P(
    Logins, ProfileAtStart,
    ::testing::Values(ProfileCase{"device login", 12, 0, "user_login_by_device_id", GoodProfile, true},
                      ProfileCase{"social login", 12, 1, "user_login_by_cloud_username", GoodProfile, true},
                      ProfileCase{"social login refused", 12, 1, "user_login_by_cloud_username",
                                  R"({"status":"3","data":{"fullname":"Kim"}})", false},
                      ProfileCase{"device login, refused status still read", 12, 0, "user_login_by_device_id",
                                  R"({"status":"3","data":{"avatar_id":4,"fullname":"Kim"}})", true},
                      ProfileCase{"unparsable profile", 12, 0, "user_login_by_device_id",
                                  R"({"status":"0","data":{"avatar_id":"four"}})", false},
                      ProfileCase{"never logged in", 0, -1, "", "", false}),
    [](const ::testing::TestParamInfo<ProfileCase>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "social login refused"
        // becomes social_login_refused. The cast matters because isalnum is undefined for negative
        // char values.
        for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

}  // namespace
